// The party between battles in the first chapter, from its scene file: a
// level-up, the centre's heal and the next battle agree on the creature's
// maximum health.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "StoryDriver.h"
#include "creatures/QuorvetStats.h"

namespace {

namespace fs = std::filesystem;
using storytest::Story;

class PartyCare : public ::testing::Test {
 protected:
  fs::path folder = fs::temp_directory_path() / ("quorvet-care-" + std::to_string(::getpid()));
  Story s{folder, 3};

  void SetUp() override {
    fs::remove_all(folder);
    s.open();
  }
  void TearDown() override {
    s.close();
    fs::remove_all(folder);
  }
  std::string log() { return storytest::lastLines(s.world()); }
  void openChapter() {
    s.world().loadScene("Outside");
    s.runFor(1.5);  // the chapter opens from black
  }
  void battleInStarterGrass() {
    s.teleport(s.object("Tessomb/StarterGrass")->position());
    ASSERT_TRUE(s.waitForBattle()) << log();
  }
  static float maxHealth(const std::string& species, int level) {
    return static_cast<float>(QuorvetStats::MaxHealth(species, level));
  }
};

// A creature one point short of its next level wins, is healed at the centre
// and fights again in the same visit of the chapter: the bar starts at the
// healed health out of the new level's maximum, so the bar and the stored
// health fall together and it faints only when both are gone.
TEST_F(PartyCare, ALevelUpRaisesTheMaximumHealthTheNextBattleShows) {
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetInt("ZadeshishLevel", 5);
  EncryptedPrefs::SetFloat("ZadeshishCURXP", 43);
  openChapter();
  battleInStarterGrass();
  ASSERT_TRUE(s.fightOut()) << log();
  ASSERT_EQ(s.level("Zadeshish"), 6) << log();

  s.hub()->RestoreAll();  // the centre's heal
  ASSERT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), maxHealth("Zadeshish", 6));

  battleInStarterGrass();
  const Stat& bars = s.hub()->ML->Stat_;
  EXPECT_EQ(bars.maxVal, maxHealth("Zadeshish", 6));
  EXPECT_EQ(bars.currentVal, maxHealth("Zadeshish", 6));
  EXPECT_EQ(s.hub()->E->cH->currentHealth, bars.currentVal);
  ASSERT_TRUE(s.fightOut()) << log();
  const float left = EncryptedPrefs::GetFloat("ZadeshishHealth");
  EXPECT_TRUE(left > 0 || left == CurrentHealth::FaintedHealth) << left;
  EXPECT_TRUE(storytest::problems(s.world()).empty()) << ::testing::PrintToString(storytest::problems(s.world()));
}

}  // namespace
