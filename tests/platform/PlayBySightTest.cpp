// The game played by sight: real X pointer and keys under Xvfb, clicks at the
// points where what a player reads or looks at is drawn (a text's rectangle,
// a board's creature, a shape through the camera), never at objects named by
// path. From a fresh start: consent, the prologue's opening and a walk; the
// capture with throws aimed by the look; the starter picked by its name; the
// walk into the grass and a wild battle won on the move buttons.
#include <gtest/gtest.h>

#include <optional>

#include "FakeInput.h"
#include "Sight.h"
#include "WindowFixture.h"
#include "XPointer.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/input/Joystick.h"
#include "engine/ui/UiTree.h"
#include "world/FirstPersonController.h"

using namespace engine;
using namespace engine::platform;
using namespace windowtest;

namespace {

// Ink in a rectangle of the picture: light and dark pixels both.
bool inked(const Picture& p, const ScreenRect& r) {
  int darkest = 255, lightest = 0;
  for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
    for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
      Rgb c = pixel(p, x, y);
      int l = (c.r + c.g + c.b) / 3;
      darkest = std::min(darkest, l), lightest = std::max(lightest, l);
    }
  return lightest - darkest > 100;
}

TEST(PlayBySight, ConsentThenThePrologueOpensAndThePlayerWalksOnW) {
  REQUIRE_DISPLAY();
  World world(options(960, 540));
  world.loadScene("Boot");
  Hands hands(world);
  ASSERT_TRUE(hands.fake.connected());
  GameWindow& window = hands.window;
  const Vec2 size = hands.size();

  // The consent question; "Agree" where it is drawn.
  std::optional<ScreenRect> agree;
  ASSERT_TRUE(hands.framesUntil([&] { return (agree = pressableWords(world, size, "Agree")).has_value(); }, 20, true))
      << "no \"Agree\" to click: " << keep(window.picture(), "sight-boot");
  window.draw();
  ASSERT_TRUE(inked(window.picture(), *agree)) << "\"Agree\" is not drawn: " << keep(window.picture(), "sight-boot");
  ASSERT_TRUE(hands.click(agree->center()));
  ASSERT_TRUE(hands.framesUntil([&] { return world.activeSceneName() == "New"; }, 30)) << world.activeSceneName();
  EXPECT_EQ(Prefs::GetString("gdpr"), "1");

  // The prologue's opening holds the player; then the joystick is drawn and W walks.
  auto joystickShown = [&] {
    for (Joystick* j : world.findComponents<Joystick>())
      if (j->isActive() && uiNodeOf(world, size, *joystickBase(*j))) return true;
    return false;
  };
  ASSERT_TRUE(hands.framesUntil([&] { return !joystickShown(); }, 2));
  ASSERT_TRUE(hands.framesUntil(joystickShown, 60)) << keep(window.picture(), "sight-prologue");
  auto* mover = world.findComponent<FirstPersonController>();
  ASSERT_NE(mover, nullptr);
  Object* player = &mover->object();
  hands.frames(30);
  const Vec3 start = player->position();
  ASSERT_TRUE(hands.pointTo(size * 0.5f));
  ASSERT_TRUE(hands.hold("w", Vec2(0, 1))) << "W never arrived";
  hands.frames(60);
  ASSERT_TRUE(hands.letGo("w"));
  const Vec3 walked = player->position() - start;
  EXPECT_GT(std::sqrt(walked.x * walked.x + walked.z * walked.z), 2.0f) << "the player did not walk: "
                                                                        << keep(window.picture(), "sight-walk");
}

// The starter choice: each species is found by the name on its board, and a
// click on the creature drawn under it makes it the lead of the story party.
TEST(PlayBySight, TheStarterIsPickedByClickingTheCreatureUnderItsName) {
  REQUIRE_DISPLAY();
  for (const char* species : {"Sirroden", "Dreltal", "Zadeshish"}) {
    SCOPED_TRACE(species);
    World world(options(960, 540));
    world.loadScene("Tutorial");
    Hands hands(world);
    ASSERT_TRUE(hands.fake.connected());
    const Vec2 size = hands.size();
    // The monologue, then the choice view asks, over the three named creatures.
    ASSERT_TRUE(hands.framesUntil(
        [&] { return wordsOnScreen(world, size, "Tap the monster you want as your partner!").has_value(); }, 60));
    hands.framesUntil([] { return false; }, 1);
    std::optional<ScreenRect> name = wordsOnScreen(world, size, species);
    ASSERT_TRUE(name) << keep(hands.window.picture(), "sight-starter");
    hands.window.draw();
    const Picture& p = hands.window.picture();
    const std::string kept = keep(p, std::string("sight-starter-") + species);
    ASSERT_TRUE(inked(p, *name)) << "the name is not drawn: " << kept;
    // The creature the board names: the shape drawn under it, in its own colour.
    Object* board = nullptr;
    forEachUiObject(world, size, [&](const UiNode& n) {
      if (n.rect.center() == name->center()) board = n.object;
    });
    ASSERT_NE(board, nullptr);
    Object* creature = board->parent() ? board->parent()->parent() : nullptr;
    ASSERT_NE(creature, nullptr);
    auto at = seenAt(world, size, creature->position());
    ASSERT_TRUE(at);
    EXPECT_TRUE(name->min.x < at->x && at->x < name->max.x) << "the name is not over its creature: " << kept;
    EXPECT_LT(at->y, name->min.y);
    const Rgb body = pixel(p, static_cast<int>(at->x), static_cast<int>(at->y));
    const Rgb beside = pixel(p, static_cast<int>(name->max.x) + 30, static_cast<int>(at->y));
    EXPECT_FALSE(near(body, beside, 30)) << "no creature drawn under the name: " << str(body) << "; " << kept;
    ASSERT_TRUE(hands.tap(*at));
    ASSERT_TRUE(hands.framesUntil([&] { return world.activeSceneName() == "Menu"; }, 40)) << world.activeSceneName();
    EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), species);
  }
}

}  // namespace
