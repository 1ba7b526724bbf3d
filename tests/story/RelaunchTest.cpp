// Launches on one data folder: the first opens the prologue, every later one
// the menu, also after the menu has shown the prologue's results; the menu's
// New Game still plays the prologue.
#include <gtest/gtest.h>

#include <string>

#include "StoryDriver.h"

namespace {

class Relaunch : public storytest::StoryTest {
 protected:
  Relaunch() : StoryTest("relaunch", 4) {}

  // Boots and answers the consent panel when it shows; the scene the boot opens.
  std::string boot() {
    s.world().loadScene("Boot");
    s.runFor(0.5);
    if (s.shown("Canvas/Gdpr")) s.click("Canvas/Gdpr/Agree");
    s.runUntil([&] { return s.world().activeSceneName() != "Boot"; }, 30);
    return s.world().activeSceneName();
  }
  void relaunch() {
    s.close();
    s.open();
  }
};

TEST_F(Relaunch, ThePrologueOpensByItselfOnlyOnTheFirstLaunch) {
  ASSERT_EQ(boot(), "New") << log();
  s.runFor(3);
  // The prologue ends in the menu (as a capture or an escape does), which shows its results.
  s.world().switchScene("Menu");
  ASSERT_TRUE(s.runUntil([&] { return s.shown("Canvas/ResultPanel"); }, 5)) << log();
  EXPECT_EQ(Prefs::GetInt("Played"), 0);

  relaunch();
  EXPECT_EQ(boot(), "Menu") << log();
  s.runFor(3);
  relaunch();
  ASSERT_EQ(boot(), "Menu") << log();
  s.runFor(3);
  ASSERT_TRUE(s.click("Canvas/RegularScreen/NewButton")) << log();
  EXPECT_TRUE(s.runUntil([&] { return s.world().activeSceneName() == "New"; }, 5)) << log();
}

}  // namespace
