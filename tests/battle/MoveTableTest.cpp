/*
 * Checks the move table of each battle side: lookup by exact name, the power, element and sound of
 * a row, the show it picks for a species, and what a hit does with the result. A case goes through
 * side() to one table, finds a row by name and reads it; a null row means that the side does not
 * list the name. The later tests pass one power and one element variable through several applyHit
 * calls, because an unlisted move leaves both as the move before it set them. The last test ties
 * the name constants to the table rows.
 */
#include "battle/MoveTable.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/DamageRule.h"
#include "battle/Moves.h"
#include "engine/core/Random.h"

namespace {

using QT = QuorvetType;

const MoveTable& side(BattleSide s) { return MoveTable::of(s); }
constexpr BattleSide P = BattleSide::Player;
constexpr BattleSide E = BattleSide::Enemy;

// The enemy's three extra rows agree with the names that the tests below find on that side only:
// Water Pulse, Shock Charge and Swift.
TEST(MoveTable, SidesListTheirNames) {
  EXPECT_EQ(MoveTable::player().rows().size(), 41u);
  EXPECT_EQ(MoveTable::enemy().rows().size(), 44u);
  // The check runs one way: a player move must be an enemy move too, but not the reverse.
  for (const MoveRow& r : MoveTable::player().rows()) EXPECT_NE(MoveTable::enemy().find(r.name), nullptr) << r.name;
}

TEST(MoveTable, UnlistedNames) {
  struct Case {
    BattleSide side;
    std::string name;
  };
  // Names must match exactly, so a lower-case first letter ("tackle"), a trailing space ("Tackle
  // ") or a missing space ("Solarbeam") finds nothing.
  const Case cases[] = {
      {P, "Solarbeam"},    {E, "Solarbeam"}, {P, "Astonish"}, {E, "Astonish"}, {P, "Earthquake"},
      {P, ""},             {E, ""},          {P, "tackle"},   {P, "Tackle "},  {P, "Water Pulse"},
      {P, "Swift"},        {P, "Shock Charge"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(side(c.side).find(c.name), nullptr) << (c.side == P ? "player: " : "enemy: ") << '"' << c.name << '"';
  // These two lookups show that the nulls above come from the side or the spelling: Water Pulse is
  // missing for the player only, and the row is spelled "Solar Beam".
  EXPECT_NE(MoveTable::enemy().find("Water Pulse"), nullptr);
  EXPECT_NE(MoveTable::player().find("Solar Beam"), nullptr);
}

TEST(MoveTable, PowerElementAndSoundWhereTheSidesDiffer) {
  struct Case {
    BattleSide side;
    std::string name;
    int power;
    QT element;
    MoveSound sound;
  };
  // One name can carry different values on each side, so a row must come from the attacker's own
  // table. Sludge, for example, is 65 Physic for the player but 50 Poison for the enemy, and Super
  // Fang differs only in its sound.
  const Case cases[] = {
      {P, "Sludge", 65, QT::Physic, MoveSound::Hit1},       {E, "Sludge", 50, QT::Poison, MoveSound::Hit1},
      {P, "Confusion", 50, QT::Physic, MoveSound::Hit1},    {E, "Confusion", 40, QT::Physic, MoveSound::Hit1},
      {P, "Rapid Spin", 20, QT::Normal, MoveSound::Hit1},   {E, "Rapid Spin", 30, QT::Normal, MoveSound::Hit1},
      {P, "Super Fang", 80, QT::Normal, MoveSound::Bite},   {E, "Super Fang", 80, QT::Normal, MoveSound::Hit1},
      {P, "Bite", 60, QT::Dark, MoveSound::Bite},           {E, "Bite", 60, QT::Dark, MoveSound::None},
      {E, "Shock Charge", 60, QT::Electric, MoveSound::Hit1}, {E, "Swift", 65, QT::Normal, MoveSound::Hit1},
      {E, "Water Pulse", 20, QT::Water, MoveSound::Bubble},  {P, "Solar Beam", 120, QT::Grass, MoveSound::None},
      {P, "Skull Bash", 130, QT::Normal, MoveSound::Punch},  {E, "Ember", 40, QT::Fire, MoveSound::Fire},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.side == P ? "player " : "enemy ") + c.name);
    const MoveRow* r = side(c.side).find(c.name);
    // The assertions end the whole test at the first missing row or hit, because both are
    // dereferenced right after; cases further down are then not run.
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->hit);
    EXPECT_EQ(r->hit->power, c.power);
    EXPECT_EQ(r->hit->element, c.element);
    EXPECT_EQ(r->sound, c.sound);
    EXPECT_FALSE(r->escape);
  }
}

TEST(MoveTable, Shows) {
  struct Case {
    BattleSide side;
    std::string move, species;
    std::string state;  // empty: no state
    bool tackle;
  };
  // The state and the tackle flag are independent: the enemy Sirroden's Metal Claw has both, the
  // player's has the state alone. Where no state is listed for the species, the cases expect the
  // plain tackle. Species names are case-sensitive too, so "flunol" gets that fallback while
  // "Flunol" has its own state.
  const Case cases[] = {
      {E, "Metal Claw", "Sirroden", "sirroden_metalclaw", true},
      {P, "Metal Claw", "Sirroden", "sirroden_metalclaw", false},
      {E, "Metal Claw", "Plisigox", "plisigox_metalclaw", false},
      {P, "Metal Claw", "Plisigox", "", true},
      {E, "Ember", "Mindomin", "mindomin_ember", true},
      {P, "Ember", "Mindomin", "mindomin_ember", false},
      {E, "Ember", "Plisigox", "plisigox_ember", false},
      {P, "Scratch", "Mindomin", "mindomin_scratch", false},
      {E, "Scratch", "Mindomin", "", true},
      {E, "Scratch", "Sirroden", "sirroden_scratch", true},
      {E, "Scratch", "Flunol", "flunol_scratch", false},
      {P, "Rollout", "Snalir", "snaliir_rollout", true},
      {E, "Rollout", "Snalir", "e_snaliir_rollout", true},
      {E, "Rollout", "Boxabi", "e_boxabi_rollout", true},
      {P, "Rollout", "Trarni", "", true},
      {P, "Aerial Ace", "Zivash", "zivash_aerialace", false},
      {E, "Aerial Ace", "Zivash", "", true},
      {E, "Karate Chop", "Trarni", "", true},
      {E, "Karate Chop", "Zoram", "zoram_karatechop", false},
      {P, "Rock Throw", "Gribak", "gribak_rockthrow", true},
      {P, "Thunderbolt", "Bishax", "bishax_thunderbolt", true},
      {P, "Tackle", "Flunol", "flunol_tackle", false},
      {P, "Tackle", "flunol", "", true},
      {E, "Water Pulse", "Baxal", "baxal_waterpulse", false},
      {E, "Water Pulse", "Zazok", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.side == P ? "player " : "enemy ") + c.species + " " + c.move);
    const MoveRow* r = side(c.side).find(c.move);
    ASSERT_NE(r, nullptr);
    MoveShow show = r->showFor(c.species);
    EXPECT_EQ(std::string(show.state.value_or("")), c.state);
    // The comparison above turns a missing state into an empty text, so a state that is present
    // but empty would pass there; this line tells the two apart.
    EXPECT_EQ(show.state.has_value(), !c.state.empty());
    EXPECT_EQ(show.tackle, c.tackle);
  }
  EXPECT_TRUE(MoveTable::enemy().find("Water Pulse")->fogPulse);
}

TEST(MoveTable, TeleportEscapesWithoutHitOrShow) {
  for (BattleSide s : {P, E}) {
    const MoveRow* r = side(s).find("Teleport");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->escape);
    EXPECT_FALSE(r->hit);
    EXPECT_EQ(r->sound, MoveSound::None);
    MoveShow show = r->showFor("Zadeshish");
    // With no state and no tackle flag, a caller has nothing to play for Teleport.
    EXPECT_FALSE(show.state || show.tackle);
  }
}

// applyHit writes power and element only for a row that has a hit. After Ember sets 40 and Fire, a
// null row and Teleport's row without a hit both leave 40 and Fire in place.
TEST(MoveTable, UnlistedNamesKeepThePreviousPowerAndElement) {
  int base = 0;
  QT hitType = QT::None;
  const MoveTable& t = MoveTable::player();
  EXPECT_FALSE(MoveTable::applyHit(t.find("Astonish"), base, hitType));
  EXPECT_EQ(base, 0);
  EXPECT_EQ(hitType, QT::None);

  EXPECT_TRUE(MoveTable::applyHit(t.find("Ember"), base, hitType));
  for (std::string_view name : {Moves::SolarBeam, std::string_view("Teleport"), std::string_view("Swift")}) {
    MoveTable::applyHit(t.find(name), base, hitType);
    EXPECT_EQ(base, 40) << name;
    EXPECT_EQ(hitType, QT::Fire) << name;
  }
}

TEST(MoveTable, FirstUnlistedMoveHitsOnlyDualDefenders) {
  // The lookup finds no row, so the hit below is computed with power 0 and element None, as for a
  // battle whose first move is unlisted.
  int base = 0;
  QT hitType = QT::None;
  MoveTable::applyHit(MoveTable::player().find("Solarbeam"), base, hitType);
  HitStats stats{30, 25, 12, base};
  engine::ScriptedRandom r;
  // The two hits share these eight rolls, and the pending count of 0 at the end shows that
  // together they used them all up.
  for (int i = 0; i < 8; ++i) r.pushFloat(DamageRule::MinRoll);
  EXPECT_FALSE(DamageRule::hit(stats, hitType, QT::Normal, QT::None, r).effect);
  HitResult dual = DamageRule::hit(stats, hitType, QT::Water, QT::Poison, r);
  EXPECT_TRUE(dual.effect);
  EXPECT_EQ(dual.damage, 2.0f);  // base 2 x 0.85 = 1.7
  EXPECT_EQ(r.pending(), 0u);
}

// Solar Beam is not the only exception: Shock Charge and Swift are skipped in the player pass as
// well, since only the enemy lists them.
TEST(MoveTable, EveryMoveConstantButSolarBeamIsAPlayerMove) {
  const std::string_view constants[] = {
      Moves::Tackle,      Moves::Bite,        Moves::Scratch,     Moves::LowKick,   Moves::KarateChop,
      Moves::Ember,       Moves::MetalClaw,   Moves::WingAttack,  Moves::Slash,     Moves::Attack,
      Moves::Flamethrower, Moves::VineWhip,   Moves::RazorLeaf,   Moves::Bubble,    Moves::WaterGun,
      Moves::RapidSpin,   Moves::SkullBash,   Moves::HydroPump,   Moves::PoisonSting, Moves::Teleport,
      Moves::RockThrow,   Moves::Gust,        Moves::Slam,        Moves::Thunderbolt, Moves::Pound,
      Moves::AerialAce,   Moves::Rollout,     Moves::BodySlam,    Moves::PoisonFang, Moves::Lick,
      Moves::NightShade,  Moves::Headbutt,    Moves::BoneClub,    Moves::TakeDown,  Moves::Confusion,
      Moves::Acid,        Moves::PoisonGas,   Moves::Sludge,      Moves::Absorb,    Moves::ShockCharge,
      Moves::Swift,
  };
  for (std::string_view name : constants) EXPECT_NE(MoveTable::enemy().find(name), nullptr) << name;
  for (std::string_view name : constants) {
    if (name != Moves::ShockCharge && name != Moves::Swift) {
      EXPECT_NE(MoveTable::player().find(name), nullptr) << name;
    }
  }
  // The constant has no space while the table row has one, so looking up the constant finds no
  // row. If the two were made equal, Solar Beam would set 120 and Grass, and the test that expects
  // Ember's 40 and Fire to remain would fail.
  EXPECT_EQ(Moves::SolarBeam, "Solarbeam");
  EXPECT_EQ(Moves::LowKick, "Low Kick");
}

}  // namespace
