// The battle text's echo in the log: every new line, and a line shown again
// after it was hidden, even when it reads as before.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "world/TextEcho.h"

namespace {

TEST(TextEcho, LogsNewLinesAndALineShownAgain) {
  engine::World world;
  engine::Object* line = world.createObject("BattleText");
  auto* text = line->addComponent<engine::Text>();
  auto* echo = world.createObject("Echo")->addComponent<TextEcho>();
  echo->text = text;
  echo->prefix = "Battle: ";
  auto echoed = [&] { return world.log().count(engine::LogLevel::Info, "Battle: You used Tackle"); };

  text->text = "You used Tackle";
  world.frame();
  world.frame();
  EXPECT_EQ(echoed(), 1);

  // The next battle: hidden at the end of the last, shown with the same line.
  line->hide();
  world.frame();
  EXPECT_EQ(echoed(), 1);
  line->show();
  world.frame();
  world.frame();
  EXPECT_EQ(echoed(), 2);

  text->text = "";  // a cleared line says nothing
  world.frame();
  EXPECT_EQ(world.log().count(engine::LogLevel::Info, "Battle: "), 2);
}

}  // namespace
