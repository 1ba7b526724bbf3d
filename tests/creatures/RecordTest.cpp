#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "CreatureWorld.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Quorvet.h"

using namespace engine;
using creaturetest::GrowProbe;

namespace {

struct Record : creaturetest::CreatureWorld {
  // A player-side model; its health component is attached first, so its
  // enable relies on the record's creation having run before it.
  Quorvet* model(const std::string& species, bool withGrow = true) {
    Object* o = hidden(species);
    auto* h = o->addComponent<CurrentHealth>();
    h->mine = true;
    auto* q = o->addComponent<Quorvet>();
    if (withGrow) o->addComponent<GrowProbe>();
    o->show();
    return q;
  }
  std::vector<int>& grown(Quorvet* q) { return q->object().getComponent<GrowProbe>()->levels; }
};

TEST_F(Record, NeverOwnedSpeciesStartsAtLevelFiveWithItsStats) {
  Quorvet* q = model("Zadeshish");
  EXPECT_EQ(q->thisName, "Zadeshish");
  EXPECT_EQ(q->Level, 5);
  EXPECT_EQ(EncryptedPrefs::GetInt("ZadeshishLevel"), 5);
  EXPECT_EQ(q->curXP, 0);
  EXPECT_EQ(q->maxXP, 44);
  EXPECT_EQ(q->Attack, 9);
  EXPECT_EQ(q->Defense, 9);
  EXPECT_EQ(q->maxHealth, 19);
  EXPECT_FALSE(q->LeveledUp());
  auto* h = q->object().getComponent<CurrentHealth>();
  EXPECT_EQ(h->maxHealth, 19);
  EXPECT_EQ(h->currentHealth, 19);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), 19);
}

TEST_F(Record, StoredLevelAndExperienceAreLoaded) {
  EncryptedPrefs::SetInt("ThutolLevel", 37);
  EncryptedPrefs::SetFloat("ThutolCURXP", 1234.5f);
  Quorvet* q = model("Thutol");
  EXPECT_EQ(q->LevelReturn(), 37);
  EXPECT_EQ(q->curXP, 1234.5f);
  EXPECT_EQ(q->maxXP, 4219);
  EXPECT_EQ(q->Attack, 116);
  EXPECT_EQ(q->maxHealth, 84);
}

TEST_F(Record, LevelUpDropsTheSurplusAndSendsGrow) {
  EncryptedPrefs::SetInt("ZadeshishLevel", 5);
  EncryptedPrefs::SetFloat("ZadeshishCURXP", 40);
  Quorvet* q = model("Zadeshish");
  q->AddXP(10);
  EXPECT_EQ(q->Level, 6);
  EXPECT_EQ(EncryptedPrefs::GetInt("ZadeshishLevel"), 6);
  EXPECT_EQ(q->curXP, 0);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishCURXP"), 0);
  EXPECT_EQ(q->maxXP, 57);
  EXPECT_TRUE(q->leveledUp);
  EXPECT_EQ(grown(q), std::vector<int>{6});
  EXPECT_EQ(q->Attack, 9);  // attack and defence wait for the next creation
  EXPECT_EQ(q->Defense, 9);
  // The maximum health is the new level's at once, here and on the health
  // component, as the heals and the next battle's bar read it; the current
  // health stays as it was.
  EXPECT_EQ(q->maxHealth, 21);
  auto* h = q->object().getComponent<CurrentHealth>();
  EXPECT_EQ(h->maxHealth, 21);
  EXPECT_EQ(h->currentHealth, 19);
}

TEST_F(Record, ThresholdIsReachedAtExactlyTheMissingAmount) {
  EncryptedPrefs::SetFloat("ZadeshishCURXP", 40);
  Quorvet* q = model("Zadeshish");
  q->AddXP(3.5f);
  EXPECT_EQ(q->Level, 5);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishCURXP"), 43.5f);
  EXPECT_TRUE(grown(q).empty());
  q->AddXP(0.5f);
  EXPECT_EQ(q->Level, 6);
}

TEST_F(Record, AtMostOneLevelUpPerAward) {
  Quorvet* q = model("Zadeshish");
  q->AddXP(1000);
  q->AddXP(1000);
  EXPECT_EQ(q->Level, 7);
  EXPECT_EQ(grown(q), (std::vector<int>{6, 7}));
  EXPECT_EQ(EncryptedPrefs::GetInt("ZadeshishLevel"), 7);
}

// Kept as it is on purpose: past the experience table (level 100 and up) the
// next level needs 0 experience, so every award, even one of 0, levels up.
TEST_F(Record, PastTheTableEveryAwardLevelsUp) {
  EncryptedPrefs::SetInt("ZadeshishLevel", 100);
  Quorvet* q = model("Zadeshish");
  EXPECT_EQ(q->maxXP, 50000);
  q->AddXP(50000);
  EXPECT_EQ(q->Level, 101);
  EXPECT_EQ(q->maxXP, 0);
  q->AddXP(0);
  EXPECT_EQ(q->Level, 102);
}

TEST_F(Record, ExperienceAndLevelOutliveASceneLoad) {
  auto scene = nlohmann::json{
      {"objects",
       {{{"name", "Sneda"}, {"components", {{{"class", "CurrentHealth"}, {"fields", {{"mine", true}}}}, {{"class", "Quorvet"}}}}}}}};
  world.registerScene("Arena", scene);
  world.loadScene("Arena");
  auto* q = world.findComponent<Quorvet>();
  q->AddXP(20);
  q->AddXP(40);  // 60 >= 44: level 6
  q->AddXP(25);
  world.loadScene("Arena");
  auto* again = world.findComponent<Quorvet>();
  ASSERT_NE(again, q);
  EXPECT_EQ(again->Level, 6);
  EXPECT_EQ(again->curXP, 25);
  EXPECT_EQ(again->maxXP, 57);
  EXPECT_EQ(again->Attack, 6 * 94 / 100 + 5);  // recomputed at the new level
}

TEST_F(Record, SpeciesWithoutARowKeepsTheScenesStats) {
  Object* o = hidden("Charmander");
  auto* h = o->addComponent<CurrentHealth>();
  h->maxHealth = 3;
  auto* q = o->addComponent<Quorvet>();
  q->Attack = 4;
  o->show();
  EXPECT_EQ(q->Level, 5);
  EXPECT_EQ(q->Attack, 4);
  EXPECT_EQ(q->maxHealth, 0);
  EXPECT_EQ(h->maxHealth, 3);
  EXPECT_EQ(warnings("CharmanderStats"), 1);
  q->AddXP(100);  // no move-set component: "Grow" has no receiver, and needs none
  EXPECT_EQ(q->Level, 6);
  EXPECT_EQ(warnings("\"Grow\""), 0);
  EXPECT_EQ(h->maxHealth, 3);  // no row: a level-up leaves the maximum alone
}

}  // namespace
