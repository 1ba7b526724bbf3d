// A lost battle: every creature of the party fainted. The chapter opens again
// at its start with the party healed, as often as it happens, and the menu's
// continue goes on in the chapter last stored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "StoryDriver.h"
#include "creatures/CurrentHealth.h"
#include "creatures/QuorvetStats.h"

namespace {

namespace fs = std::filesystem;

TEST(LostBattle, TheChapterOpensAgainWithThePartyHealedAndTheMenuContinuesThere) {
  const fs::path folder = fs::temp_directory_path() / ("quorvet-lost-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  storytest::Story s(folder, 5);
  s.open();
  // A weak creature in the third chapter's grass.
  Prefs::SetInt("Scene", 3);
  EncryptedPrefs::SetString("Slot1", "Quarox");
  EncryptedPrefs::SetInt("QuaroxLevel", 3);
  s.world().loadScene("Menu");
  ASSERT_TRUE(s.click("Canvas/RegularScreen/ContinueButton", 10));
  ASSERT_TRUE(s.runUntil([&] { return s.world().activeSceneName() == "Outside3"; }, 30));
  s.runFor(1.5);

  const int maxHealth = QuorvetStats::MaxHealth(std::string("Quarox"), 3);
  for (int loss = 0; loss < 2; ++loss) {
    SCOPED_TRACE(loss);
    s.teleport(s.object("Route4/Grass")->position());
    ASSERT_TRUE(s.waitForBattle()) << storytest::lastLines(s.world());
    ASSERT_TRUE(s.fightOut()) << storytest::lastLines(s.world());
    // Back in the world at the chapter's start, the party healed.
    EXPECT_FALSE(s.inBattle());
    EXPECT_TRUE(s.hub()->FP->enabled());
    EXPECT_LT(glm::length(s.player().position()), 0.5f);
    EXPECT_EQ(EncryptedPrefs::GetFloat("QuaroxHealth"), static_cast<float>(maxHealth));
    EXPECT_EQ(s.world().activeSceneName(), "Outside3");
  }
  EXPECT_TRUE(storytest::problems(s.world()).empty()) << ::testing::PrintToString(storytest::problems(s.world()));

  // Quit; the menu's continue goes on in the chapter last stored.
  s.close();
  s.open();
  s.world().loadScene("Menu");
  ASSERT_TRUE(s.click("Canvas/RegularScreen/ContinueButton", 10));
  ASSERT_TRUE(s.runUntil([&] { return s.world().activeSceneName() == "Outside3"; }, 30));
  EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "Quarox");
  s.close();
  fs::remove_all(folder);
}

}  // namespace
