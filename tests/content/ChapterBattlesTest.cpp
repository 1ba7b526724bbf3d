// Every battle a chapter can bring can be fought: each encounter zone's
// species has a wild-side and a player-side set-up (a caught creature can
// fight), each trainer's creature (the rival's counter-picks included) a
// trainer-side one, and some attack type a player's creature can use hurts
// every trainer creature, since a trainer battle can be neither run from nor
// ended by a ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/ElementChart.h"
#include "battle/MoveTable.h"
#include "battle/Trainer.h"
#include "battle/WildQuorvetTrigger.h"
#include "battle/species/MoveSets.h"
#include "battle/species/TurnSlots.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/CreatureSetup.h"
#include "world/Player_Story.h"

namespace chapterbattles {

using species_setup::Side;

const char* const kChapters[] = {"Outside", "Outside2", "Outside3", "Outside4"};

// The moves a player-side creature of the species can hold: the turn
// engine's fixed list, or its move set's defaults and the moves it learns
// into a slot (slots 1 and 2 only where the engine copies two).
std::vector<std::string> playerMoves(std::string_view species) {
  std::vector<std::string> out;
  for (const species::TurnSlotsRow& r : species::turnSlots()) {
    if (r.species != species) continue;
    const species::SlotFill& fill = r.player;
    if (fill.kind == species::Fill::Fixed) {
      for (const char* m : fill.moves)
        if (m) out.emplace_back(m);
    } else if (fill.kind != species::Fill::Unlisted) {
      const int slots = fill.kind == species::Fill::FirstTwoClassSlots ? 2 : 4;
      if (const species::MoveSetRow* set = species::moveSet(species)) {
        for (int n = 0; n < slots; ++n)
          if (set->defaults[static_cast<size_t>(n)]) out.emplace_back(set->defaults[static_cast<size_t>(n)]);
        for (const species::LearntMove& m : set->learnt)
          if (m.level != 0 && m.slot >= 1 && m.slot <= slots) out.emplace_back(m.move);
      }
    }
  }
  return out;
}

// The attack types of every move a player-side creature can use.
std::set<QuorvetType> playerAttackTypes() {
  std::set<QuorvetType> out;
  for (const species_setup::SideRow& r : species_setup::rows(Side::Player))
    for (const std::string& move : playerMoves(r.species))
      if (const MoveRow* row = MoveTable::player().find(move); row && row->hit) out.insert(row->hit->element);
  return out;
}

bool hurtBySome(const species_setup::SideRow& defender, const std::set<QuorvetType>& attacks) {
  for (QuorvetType t : attacks) {
    const float e = defender.type2 == QuorvetType::None ? ElementChart::single(t, defender.type1)
                                                        : ElementChart::dual(t, defender.type1, defender.type2);
    if (e > 0) return true;
  }
  return false;
}

void checkTrainerCreature(const std::string& at, const std::string& species, const std::set<QuorvetType>& attacks,
                          std::set<std::string>& out) {
  const species_setup::SideRow* row = species_setup::find(Side::Trainer, species);
  if (!row)
    out.insert(at + " fields \"" + species + "\", which has no trainer-side set-up");
  else if (!hurtBySome(*row, attacks))
    out.insert(at + " fields \"" + species + "\", which no attack type of the player's creatures can hurt");
}

// One line per fault of the loaded chapter, each naming the object and the species.
std::vector<std::string> battleFaults(engine::World& world, const std::string& chapter) {
  const std::set<QuorvetType> attacks = playerAttackTypes();
  std::set<std::string> out;
  for (engine::Object* o : world.objects()) {
    const std::string at = chapter + ": " + o->path();
    if (auto* zone = o->getComponent<WildQuorvetTrigger>()) {
      if (zone->PossibleQuorvet.empty()) out.insert(at + ": an encounter zone that lists no species");
      for (const std::string& species : zone->PossibleQuorvet) {
        if (!species_setup::find(Side::Wild, species))
          out.insert(at + " brings \"" + species + "\", which has no wild-side set-up");
        if (!species_setup::find(Side::Player, species))
          out.insert(at + " brings \"" + species + "\", which has no player-side set-up once caught");
      }
    }
    if (auto* trainer = o->getComponent<Trainer>()) {
      for (const std::string* slot : {&trainer->EnemySlot1, &trainer->EnemySlot2, &trainer->EnemySlot3,
                                      &trainer->EnemySlot4, &trainer->EnemySlot5, &trainer->EnemySlot6})
        if (!slot->empty()) checkTrainerCreature(at, *slot, attacks, out);
      // The rival's first creature answers the player's lead: every lead's answer.
      if (trainer->p) {
        const std::string first = trainer->EnemySlot1, lead = trainer->p->Slot1;
        for (const species_setup::SideRow& r : species_setup::rows(Side::Player)) {
          trainer->p->Slot1 = std::string(r.species);
          trainer->CheckDastro();
          if (trainer->EnemySlot1 != first) checkTrainerCreature(at, trainer->EnemySlot1, attacks, out);
          trainer->EnemySlot1 = first;
        }
        trainer->p->Slot1 = lead;
      }
    }
  }
  return {out.begin(), out.end()};
}

std::unique_ptr<engine::World> chapterWorld(const std::string& chapter) {
  auto world = std::make_unique<engine::World>(testsupport::memoryStore());
  world->loadScene(chapter);
  world->runFrames(1);  // creation steps: each trainer finds the hub
  return world;
}

std::string lines(const std::vector<std::string>& faults) {
  std::string s;
  for (const std::string& f : faults) s += "\n  " + f;
  return s;
}

TEST(ChapterBattles, EveryZoneAndTrainerOfEveryChapterCanBeFought) {
  EXPECT_GT(playerAttackTypes().size(), 5u);
  for (const char* chapter : kChapters) {
    auto world = chapterWorld(chapter);
    int zones = 0, trainers = 0;
    for (engine::Object* o : world->objects()) {
      zones += o->getComponent<WildQuorvetTrigger>() != nullptr;
      trainers += o->getComponent<Trainer>() != nullptr;
    }
    EXPECT_GT(zones, 0) << chapter;
    EXPECT_GT(trainers, 0) << chapter;
    const auto faults = battleFaults(*world, chapter);
    EXPECT_TRUE(faults.empty()) << "content/scenes/" << chapter << ".json:" << lines(faults);
  }
}

// The check catches what it is for: Channeler Vey's Trasix as it stood
// (Physic alone, which no attack type hurts), a species no side can set up,
// and a zone species that a caught creature could not fight as.
TEST(ChapterBattles, TheCheckNamesAnUnbeatableOrUnknownCreature) {
  auto world = chapterWorld("Outside4");
  engine::Object* vey = world->find("ChannelerVey");
  ASSERT_NE(vey, nullptr);
  Trainer& trainer = *vey->getComponent<Trainer>();
  trainer.EnemySlot2 = "Trasix";
  trainer.EnemySlot3 = "Sevor";
  WildQuorvetTrigger* zone = nullptr;
  for (engine::Object* o : world->objects())
    if (!zone) zone = o->getComponent<WildQuorvetTrigger>();
  ASSERT_NE(zone, nullptr);
  zone->PossibleQuorvet.push_back("Kirkam");  // a trainer-only species
  const std::string zoneAt = "Outside4: " + zone->object().path();

  const auto faults = battleFaults(*world, "Outside4");
  const std::string at = "Outside4: " + vey->path();
  std::vector<std::string> want{
      at + " fields \"Sevor\", which has no trainer-side set-up",
      at + " fields \"Trasix\", which no attack type of the player's creatures can hurt",
      zoneAt + " brings \"Kirkam\", which has no player-side set-up once caught",
      zoneAt + " brings \"Kirkam\", which has no wild-side set-up",
  };
  std::sort(want.begin(), want.end());
  EXPECT_EQ(faults, want) << lines(faults);
}

}  // namespace chapterbattles
