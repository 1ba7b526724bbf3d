// Encounter zones: the timer counts down in stays, each step draws index then
// level, blocks and repels hold the timer, and leaving clears the flag.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/MoveList_Story.h"
#include "battle/WildQuorvetTrigger.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/TestWorld.h"
#include "world/Player_Story.h"

using namespace engine;

namespace {

// Walks a tagged body through trigger boxes one physics step at a time and checks what each step
// does to the hub and the turn engine. A zone writes the species, biome, flag and timer to the
// hub, and the level to the turn engine. The step that enters a zone only raises the flag; later
// steps inside it draw and count. Tests place their zones first, then call begin(), then move the
// walker, because begin() overwrites the state that start-up left.
struct Zones : testsupport::WorldTest {
  Player_Story* hub = nullptr;
  MoveList_Story* turns = nullptr;
  Object* walker = nullptr;
  ScriptedRandom* draws = nullptr;

  void SetUp() override {
    draws = &testsupport::scriptedRandom(world);
    hub = world.createObject("Hub")->addComponent<Player_Story>();
    turns = world.createObject("Turns")->addComponent<MoveList_Story>();
    walker = testsupport::playerBody(world, "Walker");
  }

  // The box is 4 wide and centred on `at`, so it reaches 2 to each side: a zone at x = 0 covers -2
  // to 2.
  WildQuorvetTrigger* zone(const std::string& name, Vec3 at, std::vector<std::string> species, int lo, int hi,
                           BiomeType kind = BiomeType::Grass) {
    auto* z = testsupport::box(world, name, at, Vec3(4, 4, 4), true)->object().addComponent<WildQuorvetTrigger>();
    z->PossibleQuorvet = std::move(species);
    z->lowestPossibleLevel = lo;
    z->highestPossibleLevel = hi;
    z->bT = kind;
    return z;
  }

  // The first physics step starts the components; the hub's own start-up is then overridden with a known state.
  void begin() {
    steps(1);
    hub->canEncounter = true;
    hub->wildQuorvetBattle = false;
    hub->encounterTime = 7;
    hub->RepelTime = 0;
  }
};

TEST_F(Zones, EnterFlagsThenEachStayDrawsIndexThenLevelAndCounts) {
  zone("Cave", Vec3(0, 0, 0), {"Zazok", "Gikis", "Mostil"}, 3, 6, BiomeType::Cave);
  begin();
  walker->setPosition(Vec3(0, 0, 0));
  steps(1);  // enter only
  EXPECT_TRUE(hub->wildQuorvetBattle);
  EXPECT_EQ(draws->calls(), 0);
  EXPECT_FLOAT_EQ(hub->encounterTime, 7.0f);

  draws->pushInt(1);  // index in [0, 3)
  draws->pushInt(5);  // level in [3, 6)
  steps(1);
  // Two draws per counted step, and their order matters: swapped, the 5 would be taken as an index
  // into three species.
  EXPECT_EQ(draws->calls(), 2);
  EXPECT_EQ(hub->currentWildQuorvet, "Gikis");
  EXPECT_EQ(turns->EnemyLevel, 5);
  EXPECT_EQ(hub->currentBiome, BiomeType::Cave);
  EXPECT_FLOAT_EQ(hub->encounterTime, 7.0f - 0.02f);

  draws->pushInt(2);
  draws->pushInt(3);
  steps(1);
  EXPECT_EQ(hub->currentWildQuorvet, "Mostil");  // the last draw wins
  EXPECT_EQ(turns->EnemyLevel, 3);
  EXPECT_FLOAT_EQ(hub->encounterTime, 7.0f - 0.04f);

  walker->setPosition(Vec3(100, 0, 0));
  steps(1);
  EXPECT_FALSE(hub->wildQuorvetBattle);
  EXPECT_FLOAT_EQ(hub->encounterTime, 7.0f - 0.04f);  // not reset on leaving
  // Nothing is left in the queue, so the leaving step took no draw either.
  EXPECT_EQ(draws->pending(), 0u);
}

TEST_F(Zones, BlockedOrRepelledStepsHoldTheTimerAndDrawNothing) {
  zone("Grass", Vec3(0, 0, 0), {"Zazok"}, 2, 4);
  begin();
  walker->setPosition(Vec3(0, 0, 0));
  steps(1);

  // Starts at 3 so that the result shows what holding means: the timer goes back to 7 and does not
  // freeze at 3.
  hub->encounterTime = 3;
  hub->canEncounter = false;
  hub->RepelTime = 1;
  steps(3);
  EXPECT_FLOAT_EQ(hub->encounterTime, 7.0f);
  EXPECT_FLOAT_EQ(hub->RepelTime, 1.0f);  // a block does not spend the repel

  hub->canEncounter = true;
  hub->encounterTime = 3;
  steps(5);
  EXPECT_FLOAT_EQ(hub->encounterTime, 7.0f);
  // Five repelled steps spend 0.02 each, so 1.0 falls to 0.9.
  EXPECT_NEAR(hub->RepelTime, 1.0f - 5 * 0.02f, 1e-6f);
  EXPECT_EQ(draws->calls(), 0);
  EXPECT_EQ(hub->currentWildQuorvet, "");
}

TEST_F(Zones, ObjectsNotTaggedPlayerAreIgnored) {
  zone("Grass", Vec3(0, 0, 0), {"Zazok"}, 2, 4);
  begin();
  // Differs from the expected tag only in case, so the match must be case-sensitive.
  walker->setTag("player");
  walker->setPosition(Vec3(0, 0, 0));
  steps(4);
  EXPECT_FALSE(hub->wildQuorvetBattle);
  EXPECT_FLOAT_EQ(hub->encounterTime, 7.0f);
  EXPECT_EQ(draws->calls(), 0);
}

TEST_F(Zones, LevelsSpanTheLowerBoundUpToButNotTheUpper) {
  struct Case {
    int lo, hi;
    std::set<int> levels;
  };
  // The upper bound is left out, except that equal bounds such as 7 and 7 still give 7.
  const Case cases[] = {{3, 6, {3, 4, 5}}, {7, 7, {7}}};
  // A seeded generator takes over from the scripted one, so this test queues no values.
  world.setRandom(std::make_unique<GeneratorRandom>(17));
  auto* z = zone("Grass", Vec3(0, 0, 0), {"Zazok", "Gikis"}, 0, 0);
  begin();
  walker->setPosition(Vec3(0, 0, 0));
  steps(1);
  for (const Case& c : cases) {
    // Changed on the running zone, which works because the bounds are read at each draw.
    z->lowestPossibleLevel = c.lo;
    z->highestPossibleLevel = c.hi;
    std::set<int> levels;
    std::set<std::string> species;
    for (int i = 0; i < 200; ++i) {
      // Both cases make 400 steps, or 8 s, which would use up the 7 s timer without this reset.
      hub->encounterTime = 7;
      steps(1);
      levels.insert(turns->EnemyLevel);
      species.insert(hub->currentWildQuorvet);
    }
    EXPECT_EQ(levels, c.levels) << c.lo << ".." << c.hi;
    EXPECT_EQ(species, (std::set<std::string>{"Zazok", "Gikis"}));
  }
  z->PossibleQuorvet = {"Quarox"};
  for (int i = 0; i < 20; ++i) {
    steps(1);
    EXPECT_EQ(hub->currentWildQuorvet, "Quarox");
  }
}

TEST_F(Zones, TimerCarriesAcrossZonesAndOverlapsCountTwice) {
  zone("West", Vec3(0, 0, 0), {"Zazok"}, 2, 3);
  zone("East", Vec3(3, 0, 0), {"Gikis"}, 2, 3);  // overlaps West for 1 < x < 2
  begin();
  hub->encounterTime = 2;
  // Queues one index and level pair per expected count. Index 0 is the sole species, and 2 the
  // sole level in [2, 3).
  auto feed = [&](int counts) {
    for (int i = 0; i < counts; ++i) draws->pushInt(0), draws->pushInt(2);
  };

  walker->setPosition(Vec3(-1, 0, 0));  // West only
  // The entering step does not count, so only the two steps after it take 0.04 off.
  steps(1);
  feed(2);
  steps(2);
  EXPECT_NEAR(hub->encounterTime, 2.0f - 0.04f, 1e-5f);

  walker->setPosition(Vec3(1.5f, 0, 0));  // East enters, West stays
  feed(1);
  steps(1);
  EXPECT_TRUE(hub->wildQuorvetBattle);
  // Two steps inside two zones make four counts, or 0.08.
  feed(4);
  steps(2);
  EXPECT_NEAR(hub->encounterTime, 2.0f - 0.06f - 0.08f, 1e-5f);

  // Leaves West, stays in East. (The leave of a teleported collider may be
  // reported a step late, so this allows for one more West count.)
  walker->setPosition(Vec3(4, 0, 0));
  feed(3);
  steps(2);
  // West's leave clears the one shared flag although the walker still stands in East.
  EXPECT_FALSE(hub->wildQuorvetBattle);
  draws->pushInt(0), draws->pushInt(2);
  // Read afresh, since the steps before may have held two or three counts. A pair left over does
  // no harm because the pairs are identical.
  const float before = hub->encounterTime;
  steps(1);
  EXPECT_FALSE(hub->wildQuorvetBattle);  // until the next entry
  EXPECT_NEAR(hub->encounterTime, before - 0.02f, 1e-6f);  // East alone counts now
  walker->setPosition(Vec3(1.5f, 0, 0));
  feed(3);
  steps(1);
  EXPECT_TRUE(hub->wildQuorvetBattle);
}

TEST_F(Zones, AnEmptySpeciesListHoldsTheTimerAndWarns) {
  zone("Bare", Vec3(0, 0, 0), {}, 2, 4);
  begin();
  walker->setPosition(Vec3(0, 0, 0));
  hub->encounterTime = 1;
  steps(5);
  EXPECT_TRUE(hub->wildQuorvetBattle);
  EXPECT_FLOAT_EQ(hub->encounterTime, 7.0f);
  EXPECT_EQ(draws->calls(), 0);
  int warnings = 0;
  for (const auto& line : world.log().lines())
    if (line.text.find("Bare (WildQuorvetTrigger)") != std::string::npos) ++warnings;
  // Five steps inside the zone give one warning, not one per step.
  EXPECT_EQ(warnings, 1);
}

}  // namespace
