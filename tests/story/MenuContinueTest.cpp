// From the menu to the first chapter: continue on a fresh save goes through
// the loading screen and lands in "Outside".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "creatures/Prefs.h"
#include "engine/store/MemoryStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "frontend/MenuManager.h"
#include "tests/support/TestWorld.h"

namespace {

// The warnings and errors so far, one a line.
std::string problems(engine::World& world) {
  std::string out;
  for (const engine::LogLine& l : world.log().lines())
    if (l.level != engine::LogLevel::Info) out += engine::toString(l.level) + (": " + l.text) + "\n";
  return out;
}

TEST(MenuContinue, ContinueOnAFreshSaveReachesTheFirstChapter) {
  engine::World world{testsupport::memoryStore()};
  world.loadScene("Menu");
  world.runFor(3);  // past the fade-in; the intro show is still going
  ASSERT_EQ(world.activeSceneName(), "Menu");

  engine::Object* canvas = world.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  engine::Object* button = canvas->child("RegularScreen/ContinueButton");
  ASSERT_NE(button, nullptr);
  button->getComponent<engine::Button>()->click();

  // Fade out, clean-up and fade back in take 2 s, then the background load.
  const double end = world.time() + 30;
  while (world.activeSceneName() != "Outside" && world.time() < end) world.frame();
  ASSERT_EQ(world.activeSceneName(), "Outside") << problems(world);
  EXPECT_EQ(world.findComponent<MenuManager>(), nullptr);
  EXPECT_EQ(Prefs::GetInt("Scene"), 0);
  world.runFor(2);
  EXPECT_EQ(world.activeSceneName(), "Outside");
}

}  // namespace
