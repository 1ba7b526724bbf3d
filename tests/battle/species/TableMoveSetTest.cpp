// Species move sets: stored slots and defaults, learning on "Grow", the
// enemy's moves by level, and when each class runs its set-up.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/MoveList_Story.h"
#include "battle/species/TableMoveSet.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Prefs.h"
#include "engine/core/World.h"
#include "world/Player_Story.h"

using namespace engine;

namespace {

// Shows creature models and checks which moves land in which of three places: the stored
// preferences, the species' class-wide slots (one set per side) and the turn engine's enemy slots.
// A model's set-up loads its stored moves, fills gaps with the species' defaults and stores those;
// "Grow" and ReplaceMove then change slots and store them. Enemy models may instead write moves
// chosen by level. Most set-ups run when the model is shown, some just before its first frame, so
// the helpers build a model hidden, fill in its fields and then show it.
struct MoveSets : ::testing::Test {
  World world;
  // Must stay declared after `world`, because members are initialised in declaration order and
  // this one uses it.
  MoveList_Story* turns = world.createObject("Turns")->addComponent<MoveList_Story>();

  // A creature model named `name` carrying the species' move set, shown at once.
  TableMoveSet* model(const std::string& species, const std::string& name) {
    // Created hidden so that the set-up waits for show(), when the move set is already in place.
    Object* o = world.createObject(name, nullptr, false);
    auto* s = static_cast<TableMoveSet*>(o->addComponent(TableMoveSet::classOf(species)));
    o->show();
    return s;
  }
  // An enemy model with its stat record at `level`; shown when `show`.
  TableMoveSet* enemyModel(const std::string& species, const std::string& name, int level, bool show = true) {
    Object* o = world.createObject(name, nullptr, false);
    // The level has to be there before the model is shown, since the set-up may read it at once.
    o->addComponent<EnemyQuorvet>()->Level = level;
    auto* s = static_cast<TableMoveSet*>(o->addComponent(TableMoveSet::classOf(species)));
    s->enemy = true;
    if (show) o->show();
    return s;
  }
  // The species' class-wide slots of the player's side, or of the enemy's.
  MoveSlots& moves(const std::string& species, bool enemySide = false) {
    // Gives a reference to the live slots, so a later model of the same species and side changes
    // what it shows.
    return TableMoveSet::slotsOf(world, species, enemySide);
  }
  std::array<std::string, 4> slotsOf(const std::string& species, bool enemySide = false) {
    const MoveSlots& m = moves(species, enemySide);
    return {m.Move1, m.Move2, m.Move3, m.Move4};
  }
  // "x" is no move any set-up writes, so it tells a slot left alone from one that was cleared to
  // "".
  void markEnemySlots() {
    turns->EnemyMove1 = turns->EnemyMove2 = turns->EnemyMove3 = turns->EnemyMove4 = "x";
  }
  std::array<std::string, 4> enemySlots() const {
    return {turns->EnemyMove1, turns->EnemyMove2, turns->EnemyMove3, turns->EnemyMove4};
  }
};

using Slots = std::array<std::string, 4>;

TEST_F(MoveSets, EmptyStoreGivesTheDefaultsAndStoresOnlyDefaultedSlots) {
  model("Zadeshish", "Zadeshish");
  model("Rizim", "Rizim");
  model("Plisigox", "Plisigox");
  model("Kondi", "Kondi");
  EXPECT_EQ(slotsOf("Zadeshish"), (Slots{"Tackle", "", "", ""}));
  EXPECT_EQ(slotsOf("Rizim"), (Slots{"Tackle", "Vine Whip", "Razor Leaf", ""}));
  EXPECT_EQ(slotsOf("Plisigox"), (Slots{"Scratch", "Ember", "Metal Claw", "Flamethrower"}));
  EXPECT_EQ(slotsOf("Kondi"), (Slots{"Bite", "Astonish", "", ""}));

  // The key is the object's name, the species in brackets, then the slot.
  EXPECT_EQ(Prefs::GetString("Rizim (Rizim)Move1"), "Tackle");
  EXPECT_EQ(Prefs::GetString("Rizim (Rizim)Move3"), "Razor Leaf");
  // Slot 4 has no default here, so no key is written, not even an empty one.
  EXPECT_FALSE(Prefs::HasKey("Rizim (Rizim)Move4"));
  EXPECT_FALSE(Prefs::HasKey("Zadeshish (Zadeshish)Move2"));
}

TEST_F(MoveSets, StoredMovesWinOverDefaultsAndSlotsWithoutDefaultKeepWhatWasRead) {
  Prefs::SetString("Zadeshish (Zadeshish)Move1", "Pound");
  Prefs::SetString("Zadeshish (Zadeshish)Move2", "Vine Whip");
  model("Zadeshish", "Zadeshish");
  // Slot 2 has no default, yet the stored move is kept; slot 1's default "Tackle" gives way to
  // "Pound".
  EXPECT_EQ(slotsOf("Zadeshish"), (Slots{"Pound", "Vine Whip", "", ""}));
  EXPECT_EQ(Prefs::GetString("Zadeshish (Zadeshish)Move1"), "Pound");
}

TEST_F(MoveSets, KeysFollowTheObjectNameAndTheLastLoadedInstanceDecides) {
  Prefs::SetString("Other (Zadeshish)Move1", "Slam");
  model("Zadeshish", "Zadeshish");
  // "Slam" is stored under another object's name, so this model does not see it and takes the
  // default.
  EXPECT_EQ(moves("Zadeshish").Move1, "Tackle");
  model("Zadeshish", "Other");
  EXPECT_EQ(moves("Zadeshish").Move1, "Slam");
  // Each class keeps its own slots.
  model("Boxabi", "Boxabi");
  EXPECT_EQ(moves("Boxabi").Move1, "Pound");
  EXPECT_EQ(moves("Zadeshish").Move1, "Slam");
}

TEST_F(MoveSets, GrowLearnsOnlyAtTheLearningLevelAndStoresAtOnce) {
  struct Case {
    int level;
    int slot;
    const char* move;
  };
  auto* bishax = model("Bishax", "Bishax");
  for (Case c : {Case{11, 2, "Attack"}, Case{20, 3, "Slam"}, Case{26, 4, "Thunderbolt"}}) {
    const std::string key = "Bishax (Bishax)Move" + std::to_string(c.slot);
    // One level below and one above: for 11 these are 10 and 12. The level must match exactly, so
    // a creature that skips it does not learn the move later.
    for (int off : {-1, 1}) {
      world.send(&bishax->object(), "Grow", c.level + off);
      EXPECT_EQ(slotsOf("Bishax")[c.slot - 1], "") << c.level + off;
      EXPECT_FALSE(Prefs::HasKey(key));
    }
    world.send(&bishax->object(), "Grow", c.level);
    EXPECT_EQ(Prefs::GetString(key), c.move);
  }
  EXPECT_EQ(slotsOf("Bishax"), (Slots{"Tackle", "Attack", "Slam", "Thunderbolt"}));

  // A learnt move replaces what the slot held and survives the next load.
  Prefs::SetString("Zoram (Zoram)Move2", "Pound");
  auto* zoram = model("Zoram", "Zoram");
  world.send(&zoram->object(), "Grow", 6);
  EXPECT_EQ(moves("Zoram").Move2, "Low Kick");
  // A second model of the same name loads again from the store, which would bring back "Pound" had
  // learning not stored the new move.
  model("Zoram", "Zoram");
  EXPECT_EQ(moves("Zoram").Move2, "Low Kick");
}

TEST_F(MoveSets, OfferedMovesOnlySetExtraMoveAndReplaceMoveTakesSlotsOneToFour) {
  auto* plisigox = model("Plisigox", "Plisigox");
  // At this level the move is only offered: it goes to ExtraMove and the four full slots stay. The
  // next offer overwrites it.
  world.send(&plisigox->object(), "Grow", 36);
  EXPECT_EQ(moves("Plisigox").ExtraMove, "Wing Attack");
  world.send(&plisigox->object(), "Grow", 44);
  EXPECT_EQ(moves("Plisigox").ExtraMove, "Slash");
  EXPECT_EQ(slotsOf("Plisigox"), (Slots{"Scratch", "Ember", "Metal Claw", "Flamethrower"}));

  // Slots are numbered from 1, so 0 and 5 fall outside and change nothing.
  plisigox->ReplaceMove(0, "Slash");
  plisigox->ReplaceMove(5, "Slash");
  EXPECT_EQ(slotsOf("Plisigox"), (Slots{"Scratch", "Ember", "Metal Claw", "Flamethrower"}));
  plisigox->ReplaceMove(2, "Slash");
  EXPECT_EQ(moves("Plisigox").Move2, "Slash");
  EXPECT_EQ(Prefs::GetString("Plisigox (Plisigox)Move2"), "Slash");

  auto* drozembom = model("Drozembom", "Drozembom");
  world.send(&drozembom->object(), "Grow", 53);
  EXPECT_EQ(moves("Drozembom").ExtraMove, "Hydro Pump");
  EXPECT_EQ(moves("Drozembom").Move4, "Rapid Spin");
}

TEST_F(MoveSets, EnemySirrodenSetsTheEnginesSlotsByItsLevelBand) {
  struct Case {
    int level;
    Slots want;
  };
  // Outside the bands 2 to 4 and 6 to 17 nothing is written at all, whereas inside a band the
  // unused slots are cleared to "".
  const Slots untouched{"x", "x", "x", "x"};
  for (Case c : {Case{1, untouched}, Case{2, {"Scratch", "", "", ""}}, Case{4, {"Scratch", "", "", ""}},
                 Case{5, untouched}, Case{6, {"Scratch", "Ember", "Metal Claw", ""}},
                 Case{17, {"Scratch", "Ember", "Metal Claw", ""}}, Case{18, untouched}}) {
    // Marked again for each level, since the engine's slots keep what the previous model wrote.
    markEnemySlots();
    enemyModel("Sirroden", "e_sirroden", c.level);
    EXPECT_EQ(enemySlots(), c.want) << "level " << c.level;
  }
  // The enemy branch neither loads nor stores the player's slots.
  EXPECT_EQ(moves("Sirroden").Move1, "");
  EXPECT_FALSE(Prefs::HasKey("e_sirroden (Sirroden)Move1"));
}

TEST_F(MoveSets, EnemySetUpRunsOncePerModelAndScene) {
  auto* sirroden = enemyModel("Sirroden", "e_sirroden", 4);
  EXPECT_EQ(turns->EnemyMove1, "Scratch");
  markEnemySlots();
  // Level 10 lies in the band 6 to 17, so a second set-up would write three moves over the marks.
  sirroden->EP->Level = 10;
  sirroden->object().hide();
  sirroden->object().show();
  EXPECT_EQ(enemySlots(), (Slots{"x", "x", "x", "x"}));
}

TEST_F(MoveSets, EnemyMindominAndDrozembomWriteTheirOwnClassSlots) {
  markEnemySlots();
  enemyModel("Mindomin", "e_mindomin", 10);  // outside 16 to 33: only the load
  // The defaults are loaded into the enemy side's class slots, not into the engine's.
  EXPECT_EQ(slotsOf("Mindomin", true), (Slots{"Scratch", "Ember", "Metal Claw", ""}));
  EXPECT_EQ(Prefs::GetString("e_mindomin (Mindomin)Move1"), "Scratch");

  // In the band 16 to 33 slots 1 to 3 are set; slot 4 keeps the loaded move.
  Prefs::SetString("m (Mindomin)Move4", "Flamethrower");
  // Loaded into slot 1 first, then replaced there by the band's "Scratch"; the stored value stays
  // "Pound".
  Prefs::SetString("m (Mindomin)Move1", "Pound");
  enemyModel("Mindomin", "m", 20);
  EXPECT_EQ(slotsOf("Mindomin", true), (Slots{"Scratch", "Ember", "Metal Claw", "Flamethrower"}));
  EXPECT_EQ(Prefs::GetString("m (Mindomin)Move1"), "Pound");  // stored before the enemy set-up

  // This species takes the same four moves whatever the level.
  for (int level : {1, 30, 99}) {
    enemyModel("Drozembom", "e_drozembom", level);
    EXPECT_EQ(slotsOf("Drozembom", true), (Slots{"Skull Bash", "Bubble", "Hydro Pump", "Water Gun"}));
  }
  // Still the marks from the start: both species write class slots and leave the engine's alone.
  EXPECT_EQ(enemySlots(), (Slots{"x", "x", "x", "x"}));
  // None of it reaches the player's side.
  EXPECT_EQ(slotsOf("Mindomin"), (Slots{"", "", "", ""}));
  EXPECT_EQ(slotsOf("Drozembom"), (Slots{"", "", "", ""}));
}

// An enemy model of a species loads its own keys into the enemy side's slots
// only: the player's creature that learnt a move keeps it, whichever model
// of the species is shown last, and the turn engine copies each side's own.
TEST_F(MoveSets, AnEnemyModelsLoadLeavesThePlayersLearntMoves) {
  Prefs::SetString("Kriri (Kriri)Move2", "Attack");
  model("Kriri", "Kriri");
  // e_Kriri carries Kriri's move set and an enemy stat record, without `enemy`.
  Object* foe = world.createObject("e_Kriri", nullptr, false);
  // The stat record alone puts this model on the enemy side.
  foe->addComponent<EnemyQuorvet>()->Level = 6;
  foe->addComponent(TableMoveSet::classOf("Kriri"));
  foe->show();
  EXPECT_EQ(slotsOf("Kriri"), (Slots{"Tackle", "Attack", "", ""}));
  EXPECT_EQ(slotsOf("Kriri", true), (Slots{"Tackle", "", "", ""}));
  EXPECT_EQ(Prefs::GetString("e_Kriri (Kriri)Move1"), "Tackle");
  EXPECT_EQ(Prefs::GetString("Kriri (Kriri)Move2"), "Attack");

  auto* hub = world.createObject("Hub", nullptr, false)->addComponent<Player_Story>();
  hub->currentQuorvet = "Kriri";
  // Linked by hand, as the hub stays hidden and serves only to name the player's current creature.
  turns->p = hub;
  turns->CurrentEnemyQuorvet = "Kriri";
  turns->MoveChecker();
  turns->EnemyMoveChecker();
  EXPECT_EQ((Slots{turns->Move1, turns->Move2, turns->Move3, turns->Move4}), (Slots{"Tackle", "Attack", "", ""}));
  EXPECT_EQ(enemySlots(), (Slots{"Tackle", "", "", ""}));
}

TEST_F(MoveSets, LevelFromTheEngineOrTheRecordAndStartTimeClassesWaitForTheirFirstFrame) {
  // Zazok and Gribak read the engine's enemy level, not a record.
  turns->EnemyLevel = 12;
  enemyModel("Zazok", "e_zazok", 3);
  EXPECT_EQ(enemySlots(), (Slots{"Tackle", "Gust", "", ""}));
  turns->EnemyLevel = 3;
  enemyModel("Gribak", "e_gribak", 12);
  EXPECT_EQ(enemySlots(), (Slots{"Tackle", "", "", ""}));

  // Mostil runs just before its first frame and reads the record's level then.
  markEnemySlots();
  auto* mostil = enemyModel("Mostil", "e_mostil", 3);
  // Already shown, but the marks remain until the first frame.
  EXPECT_EQ(enemySlots(), (Slots{"x", "x", "x", "x"}));
  // Raised from 3 to 21 between showing and the first frame; the three moves that follow belong to
  // the later value.
  mostil->getComponent<EnemyQuorvet>()->Level = 21;
  world.frame();
  EXPECT_EQ(enemySlots(), (Slots{"Tackle", "Attack", "Poison Sting", ""}));

  model("Mostil", "Mostil");
  // The player's side waits for the frame in the same way.
  EXPECT_EQ(moves("Mostil").Move1, "");
  world.frame();
  EXPECT_EQ(moves("Mostil").Move1, "Tackle");
  EXPECT_EQ(Prefs::GetString("Mostil (Mostil)Move1"), "Tackle");
}

TEST_F(MoveSets, FadikLogsItsDebugLineOnlyOutsideItsBand) {
  turns->EnemyLevel = 21;
  enemyModel("Fadik", "e_fadik", 9);
  world.frame();
  // The band is judged by the engine's level, 21, while the line prints the record's level, 9.
  EXPECT_EQ(world.log().count(LogLevel::Info, "wasnt right agfe, : 9"), 1);
  turns->EnemyLevel = 20;
  enemyModel("Fadik", "e_fadik2", 9);
  world.frame();
  EXPECT_EQ(enemySlots(), (Slots{"Tackle", "Water Gun", "", ""}));
  // Still one, so the second model, at engine level 20, logged nothing.
  EXPECT_EQ(world.log().count(LogLevel::Info, "wasnt right agfe"), 1);
}

TEST_F(MoveSets, GikisRefillsThePlayersSlotsOnlyWhenItsFirstDefaultApplies) {
  auto* hub = world.createObject("Hub", nullptr, false)->addComponent<Player_Story>();
  hub->currentQuorvet = "Gikis";
  turns->p = hub;
  // The empty store has to come first, because that pass stores the default under the very key the
  // second pass fills with "Bite".
  for (bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "slot 1 stored" : "empty store");
    if (stored) Prefs::SetString("Gikis (Gikis)Move1", "Bite");
    turns->Move1 = turns->Move2 = turns->Move3 = turns->Move4 = "x";
    model("Gikis", "Gikis");
    const Slots engine{turns->Move1, turns->Move2, turns->Move3, turns->Move4};
    // When the default applies, all four engine slots are copied anew, which clears the marks in
    // the slots that hold no move.
    EXPECT_EQ(engine, (stored ? Slots{"x", "x", "x", "x"} : Slots{"Tackle", "", "", ""}));
  }
}

TEST_F(MoveSets, EachSpeciesNameTakesOnlyItsOwnMessagesAndFields) {
  // "Grow" finds no receiver on a species that learns nothing.
  EXPECT_EQ(world.send(&model("Quarox", "Quarox")->object(), "Grow", 9), 0);
  EXPECT_EQ(world.send(&model("Zadeshish", "Zadeshish")->object(), "Grow", 9), 1);
  // The lookup gives null for a field the species' class lacks, even though all of them share one
  // C++ type.
  EXPECT_EQ(TableMoveSet::classOf("Zadeshish").field("enemy"), nullptr);
  EXPECT_NE(TableMoveSet::classOf("Gribak").field("enemy"), nullptr);
  EXPECT_EQ(TableMoveSet::classOf("Gribak").method("Grow"), nullptr);
  // A move set that holds no moves stores nothing.
  model("Fovisil", "Fovisil");
  // Runs a frame so that a set-up waiting for it would have stored its keys by now.
  world.frame();
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Prefs::HasKey("Fovisil (Fovisil)Move" + std::to_string(n)));
  // An unknown species name throws rather than giving an empty class.
  EXPECT_THROW(TableMoveSet::classOf("Sevor"), std::invalid_argument);
}

TEST_F(MoveSets, MovesWithoutACatalogueRowAreStillPlainSlots) {
  auto* ploso = model("Ploso", "Ploso");
  world.send(&ploso->object(), "Grow", 45);
  // The slot holds the move's name as plain text, so learning it needs no matching row.
  EXPECT_EQ(moves("Ploso").Move4, "Earthquake");
}

}  // namespace
