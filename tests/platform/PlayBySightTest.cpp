// The game played by sight: real X pointer and keys under Xvfb, clicks at the
// points where what a player reads or looks at is drawn (a text's rectangle,
// a board's creature, a shape through the camera), never at objects named by
// path. From a fresh start: consent, the prologue's opening and a walk; the
// capture with throws aimed by the look; the starter picked by its name; the
// walk into the grass and a wild battle won on the move buttons.
#include <gtest/gtest.h>

#include <optional>

#include "FakeInput.h"
#include "OutsideWorld.h"
#include "Sight.h"
#include "WindowFixture.h"
#include "XPointer.h"
#include "battle/MoveList_Story.h"
#include "battle/WildQuorvetTrigger.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "creatures/Quorvet.h"
#include "engine/physics/BoxCollider.h"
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

// The on-screen joystick is drawn: the player may walk.
bool joystickDrawn(World& world, const Vec2& size) {
  for (Joystick* j : world.findComponents<Joystick>())
    if (j->isActive() && uiNodeOf(world, size, *joystickBase(*j))) return true;
  return false;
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
  auto joystickShown = [&] { return joystickDrawn(world, size); };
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

// Whether a point stands inside a trigger volume's box, `margin` in from its sides (on the ground plan).
bool inside(const Object& volume, const Vec3& p, float margin) {
  const BoxCollider* box = volume.getComponent<BoxCollider>();
  if (!box) return false;
  const Vec3 local = glm::inverse(volume.rotation()) * (p - volume.position()) - box->center;
  const Vec3 half = box->size * volume.lossyScale() * 0.5f - Vec3(margin);
  return std::abs(local.x) <= half.x && std::abs(local.z) <= half.z;
}

// The first chapter with a starter: the player turns to the nearest patch of
// grass, walks into it on W, stands there until the wild battle comes, and
// wins it on the first move's button, found by the move's name written on it.
TEST(PlayBySight, IntoTheGrassOnWAndAWildBattleWonOnTheMovesButton) {
  REQUIRE_DISPLAY();
  Outside game(960, 540);
  World& world = game.world;
  Hands hands(world);
  ASSERT_TRUE(hands.fake.connected());
  const Vec2 size = hands.size();
  Object& player = game.hub->object();
  hands.frames(30);

  // The nearest encounter zone, and its patch of grass drawn on the ground.
  Object* zone = nullptr;
  for (WildQuorvetTrigger* z : world.findComponents<WildQuorvetTrigger>())
    if (!zone || glm::length(z->object().position() - player.position()) <
                     glm::length(zone->position() - player.position()))
      zone = &z->object();
  ASSERT_NE(zone, nullptr);
  ASSERT_TRUE(hands.turnToward(zone->position())) << keep(hands.window.picture(), "sight-grass-turn");
  ASSERT_TRUE(seenAt(world, size, zone->position() + Vec3(0, -0.6f, 0))) << "the grass is not before the player";
  ASSERT_TRUE(hands.pointTo(size * 0.5f));
  ASSERT_TRUE(hands.hold("w", Vec2(0, 1))) << "W never arrived";
  const bool reached = hands.framesUntil([&] { return inside(*zone, player.position(), 1.5f); }, 20, true);
  ASSERT_TRUE(hands.letGo("w"));
  ASSERT_TRUE(reached) << "the player never got into the grass: " << keep(hands.window.picture(), "sight-grass");
  hands.frames(5);
  EXPECT_TRUE(inside(*zone, player.position(), 0)) << "the player walked through the grass";

  // Standing in the grass brings the battle.
  ASSERT_TRUE(hands.framesUntil([&] { return game.panelShown() && game.faded(); }, 30)) << "no battle";
  Quorvet* mine = game.hub->currentQuorvetGO ? game.hub->currentQuorvetGO->getComponent<Quorvet>() : nullptr;
  ASSERT_NE(mine, nullptr);
  const float xp = mine->curXP;
  const int level = mine->Level;
  CurrentHealth* enemy = game.enemy() ? game.enemy()->getComponent<CurrentHealth>() : nullptr;
  ASSERT_NE(enemy, nullptr);

  // Each turn: the first move's name where it is written, clicked there.
  const std::string move = game.hub->bp->move1Txt->text;
  ASSERT_FALSE(move.empty());
  int turns = 0;
  while (game.hub->inBattle && enemy->currentHealth > 0) {
    ASSERT_LT(turns, 20) << "the battle never ended";
    std::optional<ScreenRect> button;
    ASSERT_TRUE(hands.framesUntil([&] { return (button = pressableWords(world, size, move)).has_value(); }, 10, true))
        << "no \"" << move << "\" to press: " << keep(hands.window.picture(), "sight-battle");
    const float before = enemy->currentHealth;
    if (turns == 0) {
      hands.window.draw();
      keep(hands.window.picture(), "sight-battle");
    }
    ASSERT_TRUE(hands.click(button->center()));
    ++turns;
    hands.frames(2);
    EXPECT_LT(enemy->currentHealth, before) << "the move did nothing";
    // The enemy's turn, and the turn back (or the battle's end).
    hands.framesUntil([&] { return !game.hub->inBattle || enemy->currentHealth <= 0; }, 1);
    hands.framesUntil([&] { return !game.hub->inBattle || pressableWords(world, size, move).has_value(); }, 8);
  }
  EXPECT_LE(enemy->currentHealth, 0) << turns;
  // Back in the world: the joystick drawn again, the player free to walk.
  ASSERT_TRUE(hands.framesUntil(
      [&] { return !game.hub->inBattle && game.faded() && game.hub->FP->enabled() && joystickDrawn(world, size); },
      30, true))
      << keep(hands.window.picture(), "sight-battle-end");
  EXPECT_FALSE(game.panelShown());
  EXPECT_TRUE(mine->Level > level || mine->curXP > xp) << "no experience for the win";
  EXPECT_FALSE(Player_Story::storedFainted(mine->object().name()));
  EXPECT_TRUE(inside(*zone, player.position(), 0));
}

}  // namespace
