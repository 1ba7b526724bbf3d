/*
 * Checks the species catalogue, which fills creature records in answer to messages named after the
 * species. A test sets a record's level, sends "<species>Stats" for a player's record or
 * "X<species>Stats" for an enemy's, and reads the numbers written back. The send count tells
 * whether a row answered. Other tests cover the lifetime of the catalogue's single instance across
 * scenes and worlds, the experience table, the direct health lookup and the fast-forward switch.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "CreatureWorld.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "creatures/QuorvetStats.h"

using namespace engine;

namespace {

// Records on a hidden object: no creation runs, so only the messages fill them.
struct Catalogue : creaturetest::CreatureWorld {
  Object* holder = hidden("holder");
  Quorvet* record = holder->addComponent<Quorvet>();
  EnemyQuorvet* enemy = holder->addComponent<EnemyQuorvet>();
  CurrentHealth* health = holder->addComponent<CurrentHealth>();
  // Instance() makes the "Stats" object in the fixture's world when there is none yet, so this
  // must be initialized after the world, which the base class holds.
  Object* stats = &QuorvetStats::Instance()->object();

  // Returns how many receivers took the message: 1 when the species has a row, 0 when not. The
  // level must be set first because the row computes from it. The cast passes the record as a
  // plain Component, and the receiver checks the real type.
  int askPlayer(const std::string& species, int level) {
    record->Level = level;
    return world.send(stats, species + "Stats", static_cast<Component*>(record));
  }
  // The health component is attached before sending because an enemy row also writes the current
  // health.
  int askEnemy(const std::string& species, int level) {
    enemy->Level = level;
    enemy->CH.reset(health);
    return world.send(stats, "X" + species + "Stats", static_cast<Component*>(enemy));
  }
  int statsObjects() {
    int n = 0;
    for (Object* o : world.objects()) n += o->name() == "Stats";
    return n;
  }
};

TEST_F(Catalogue, RowsFollowTheFormulas) {
  struct Case {
    const char* species;
    int level;
    float attack, defense, health;
  };
  // Levels outside 1 to 100 are computed like the others, not clamped: Zadeshish gets 5, 5 and 10
  // at level 0, and negative values at -50.
  const Case cases[] = {
      {"Zadeshish", 1, 5, 5, 11},     {"Zadeshish", 5, 9, 9, 19},    {"Zadeshish", 37, 41, 41, 80},
      {"Zadeshish", 100, 103, 103, 200}, {"Thutol", 37, 116, 42, 84}, {"Mindomin", 99, 131, 119, 223},
      {"Plusak", 50, 10, 10, 310},    {"Flalon", 100, 265, 185, 322}, {"Sneda_m", 7, 12, 10, 23},
      {"Zadeshish", 0, 5, 5, 10},     {"Zadeshish", -50, -44, -44, -85},
  };
  for (const Case& c : cases) {
    // The record is reused, so an unanswered message would leave the previous case's numbers to be
    // compared; hence the stop.
    ASSERT_EQ(askPlayer(c.species, c.level), 1) << c.species;
    EXPECT_EQ(record->Attack, c.attack) << c.species << " at " << c.level;
    EXPECT_EQ(record->Defense, c.defense) << c.species << " at " << c.level;
    EXPECT_EQ(record->maxHealth, c.health) << c.species << " at " << c.level;
  }
}

TEST_F(Catalogue, EnemyRowsGiveThePlayerRowsValuesAndJulilHasNone) {
  ASSERT_EQ(QuorvetStats::Rows().size(), 154u);
  int enemyRows = 0;
  for (const SpeciesRow& row : QuorvetStats::Rows()) {
    const std::string name(row.species);
    for (int level : {1, 5, 37, 99, 100}) {
      ASSERT_EQ(askPlayer(name, level), 1) << name;
      // Julil has a player row but no enemy row, so its enemy message finds no receiver and there
      // is nothing to compare.
      if (name == "Julil") {
        EXPECT_EQ(askEnemy(name, level), 0);
        continue;
      }
      ASSERT_EQ(askEnemy(name, level), 1) << name;
      EXPECT_EQ(enemy->Attack, record->Attack) << name << " at " << level;
      EXPECT_EQ(enemy->Defense, record->Defense) << name << " at " << level;
      EXPECT_EQ(enemy->maxHealth, record->maxHealth) << name << " at " << level;
      // An enemy starts at full health: the row copies the maximum into the attached component.
      EXPECT_EQ(health->currentHealth, record->maxHealth) << name << " at " << level;
      // Counted at one of the five levels, so that a species adds one and not five.
      if (level == 1) ++enemyRows;
    }
  }
  EXPECT_EQ(enemyRows, 153);  // 154 + 153 = 307 names
}

TEST_F(Catalogue, NamesWithoutARowAreUnansweredAndChangeNothing) {
  askPlayer("Zadeshish", 5);
  // The six names fail in different ways: wrong case, no species, no species after the prefix, a
  // cut suffix, the missing enemy row and no suffix at all. Each leaves one warning, which the
  // count below relies on.
  for (const char* name : {"zadeshishStats", "Stats", "XStats", "ZadeshishStat", "XJulilStats", "Zadeshish"})
    EXPECT_EQ(world.send(stats, name, static_cast<Component*>(record)), 0) << name;
  EXPECT_EQ(record->Attack, 9);
  EXPECT_EQ(record->maxHealth, 19);
  EXPECT_EQ(warnings("missing receiver"), 6);
  // A record of the wrong side is refused, not misread.
  enemy->Level = 50;
  // The name has a row, so the send still counts 1 receiver. The refusal shows in the untouched
  // attack and the warning.
  EXPECT_EQ(world.send(stats, "ZadeshishStats", static_cast<Component*>(enemy)), 1);
  EXPECT_EQ(enemy->Attack, 0);
  EXPECT_EQ(warnings("argument mismatch"), 1);
}

TEST_F(Catalogue, InstanceMakesOneStatsObjectKeptAcrossScenes) {
  EXPECT_EQ(QuorvetStats::Instance(), QuorvetStats::Instance());
  EXPECT_EQ(statsObjects(), 1);
  // json::array is spelled out because nlohmann reads a brace list of pairs that begin with
  // strings as an object.
  world.registerScene("One", {{"objects", nlohmann::json::array({{{"name", "Thing"}}})}});
  world.registerScene("Two", {{"objects", nlohmann::json::array()}});
  QuorvetStats* first = QuorvetStats::Instance();
  world.loadScene("One");
  EXPECT_EQ(QuorvetStats::Instance(), first);
  world.loadScene("Two");
  world.frame();
  EXPECT_EQ(QuorvetStats::Instance(), first);
  EXPECT_EQ(statsObjects(), 1);
  QuorvetStats::Instance()->A();
  EXPECT_EQ(world.send(stats, "A"), 1);
}

// With a catalogue already in the scene, Instance() adopts the first one and makes no "Stats"
// object. The second is not removed as a duplicate, and both outlast the scene change.
TEST(CatalogueScene, InstanceTakesTheSceneCatalogueAndASecondOneAlsoLivesOn) {
  World world;
  auto catalogue = [](const char* name) {
    return nlohmann::json{{"name", name}, {"components", {{{"class", "QuorvetStats"}}}}};
  };
  world.registerScene("A", {{"objects", {catalogue("Catalogue"), catalogue("Second")}}});
  // Scene B is empty, so whatever is found after loading it was carried over from A.
  world.registerScene("B", {{"objects", nlohmann::json::array()}});
  world.loadScene("A");
  QuorvetStats* taken = QuorvetStats::Instance();
  EXPECT_EQ(taken->object().name(), "Catalogue");
  world.loadScene("B");
  EXPECT_EQ(QuorvetStats::Instance(), taken);
  EXPECT_NE(world.find("Second"), nullptr);
  EXPECT_EQ(world.find("Stats"), nullptr);
}

TEST(CatalogueWorlds, EachWorldStartsWithoutACatalogue) {
  // Compared only inside the block, since the object goes with its world.
  Object* firstObject;
  {
    World w;
    firstObject = &QuorvetStats::Instance()->object();
    EXPECT_EQ(w.find("Stats"), firstObject);
  }
  World w;
  EXPECT_EQ(w.find("Stats"), nullptr);
  // Must come after the find above, because this call creates the object whose absence was just
  // checked.
  EXPECT_EQ(&QuorvetStats::Instance()->world(), &w);
}

TEST(ExperienceTable, Edges) {
  // Levels outside 1 to 100 give 0, even at the ends of the int range. The low levels do not rise
  // steadily: 2 needs 48 and 3 needs 39.
  const std::pair<int, int> cases[] = {{1, 9},     {2, 48},     {3, 39},    {4, 39},     {5, 44},   {36, 3801},
                                       {37, 4219}, {38, 4447},  {99, 29701}, {100, 50000}, {0, 0},    {-1, 0},
                                       {101, 0},   {INT32_MIN, 0}, {INT32_MAX, 0}};
  // The rule checked below, worked once: 38 is 4447 - 4219 = 228 above 37, so 39 must be 234 above
  // 38. Level 100 stands outside that run.
  for (auto [level, xp] : cases) EXPECT_EQ(QuorvetStats::MaxXp(level), xp) << level;
  // From 37 to 99 each step is 6 more than the one before.
  for (int i = 38; i < 99; ++i)
    EXPECT_EQ(QuorvetStats::MaxXp(i + 1) - QuorvetStats::MaxXp(i), QuorvetStats::MaxXp(i) - QuorvetStats::MaxXp(i - 1) + 6)
        << i;
}

// MaxHealth computes without a record, so it is held against the message rows for all 154 species
// at 101 levels, 0 included. A change to one path alone fails here.
TEST_F(Catalogue, MaxHealthIsTheRowsMaximumHealthForEverySpeciesAndLevel) {
  for (const SpeciesRow& row : QuorvetStats::Rows())
    for (int level = 0; level <= 100; ++level) {
      askPlayer(std::string(row.species), level);
      ASSERT_EQ(static_cast<float>(QuorvetStats::MaxHealth(std::string(row.species), level)), record->maxHealth)
          << row.species << " at " << level;
    }
  EXPECT_EQ(QuorvetStats::MaxHealth("Sirroden", 5), 18);
  EXPECT_EQ(QuorvetStats::MaxHealth("Sirroden", 37), 75);
  // No species, an empty name and a name in the wrong case all give 0 instead of an error.
  EXPECT_EQ(QuorvetStats::MaxHealth(std::nullopt, 5), 0);
  EXPECT_EQ(QuorvetStats::MaxHealth("", 5), 0);
  EXPECT_EQ(QuorvetStats::MaxHealth("zadeshish", 5), 0);
}

TEST_F(Catalogue, FastForwardToggleSwitchesBetweenNormalAndDouble) {
  QuorvetStats::FastForwardToggle();
  EXPECT_EQ(world.timeScale(), 2.0f);
  EXPECT_EQ(world.send(stats, "FastForwardToggle"), 1);
  EXPECT_EQ(world.timeScale(), 1.0f);
  // Only normal speed switches to double. From the other speeds tried the toggle returns to 1, so
  // it also sets a world stopped at 0 running again.
  for (float other : {0.0f, 0.5f, 3.0f}) {
    world.setTimeScale(other);
    QuorvetStats::FastForwardToggle();
    EXPECT_EQ(world.timeScale(), 1.0f) << other;
  }
}

}  // namespace
