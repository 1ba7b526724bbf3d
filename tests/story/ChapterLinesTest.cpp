// Lines of the chapters' bystanders, reached through their trigger volumes
// (the scene manager's or their own): shown on entry, emptied on leaving.
#include <gtest/gtest.h>

#include <string>

#include "StoryDriver.h"
#include "world/UIHolder.h"

namespace {

class ChapterLines : public storytest::StoryTest {
 protected:
  ChapterLines() : StoryTest("lines", 5) {}
};

TEST_F(ChapterLines, BystandersOfTheFourthChapter) {
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  s.world().loadScene("Outside4");
  s.runFor(1.5);
  engine::Text& guide = *s.world().findComponent<UIHolder>()->GuiderText;
  const struct {
    const char* who;
    const char* line;
  } rows[] = {{"Route9/ColdHiker", "Dude : Brr... Im so cold!"}, {"Olopton/Snacker", "Dude : Nom Nom"},
              {"GhostCity/Wizard", "Wizard : The spirits of this city sleep lightly. Tread softly."}};
  for (const auto& r : rows) {
    const engine::Vec3 at = s.object(r.who)->position();
    s.teleport(at);
    s.runFor(0.2);
    EXPECT_TRUE(guide.object().shown()) << r.who;
    EXPECT_EQ(guide.text, r.line) << r.who;
    s.teleport(at + engine::Vec3(8, 0, 0));
    s.runFor(0.2);
    EXPECT_EQ(guide.text, "") << r.who;
  }
}

}  // namespace
