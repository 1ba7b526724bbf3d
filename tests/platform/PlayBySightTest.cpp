// The game played by sight: real X pointer and keys under Xvfb, clicks at the
// points where what a player reads or looks at is drawn (a text's rectangle,
// a board's creature, a shape through the camera), never at objects named by
// path. From a fresh start: consent, the prologue's opening and a walk; the
// capture with throws aimed by the look; the starter picked by its name; the
// walk into the grass and a wild battle won on the move buttons.
#include <gtest/gtest.h>

#include <functional>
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
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "episodes/prologue/NewAnim.h"
#include "episodes/prologue/NewAssets1.h"
#include "world/TriggerMessage.h"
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
  const Vec2 size = hands.size();

  // The consent question; "Agree" where it is drawn.
  std::optional<ScreenRect> agree;
  ASSERT_TRUE(hands.framesUntil([&] { return (agree = pressableWords(world, size, "Agree")).has_value(); }, 20))
      << "no \"Agree\" to click: " << keep(hands.look(), "sight-boot");
  ASSERT_TRUE(inked(hands.look(), *agree)) << "\"Agree\" is not drawn: " << keep(hands.look(), "sight-boot");
  ASSERT_TRUE(hands.click(agree->center()));
  ASSERT_TRUE(hands.framesUntil([&] { return world.activeSceneName() == "New"; }, 30)) << world.activeSceneName();
  EXPECT_EQ(Prefs::GetString("gdpr"), "1");

  // The prologue's opening holds the player; then the joystick is drawn and W walks.
  auto joystickShown = [&] { return joystickDrawn(world, size); };
  ASSERT_TRUE(hands.framesUntil([&] { return !joystickShown(); }, 2));
  ASSERT_TRUE(hands.framesUntil(joystickShown, 60)) << keep(hands.look(), "sight-prologue");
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
                                                                        << keep(hands.look(), "sight-walk");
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
    ASSERT_TRUE(name) << keep(hands.look(), "sight-starter");
    const Picture p = hands.look();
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
  ASSERT_TRUE(hands.turnToward(zone->position())) << keep(hands.look(), "sight-grass-turn");
  ASSERT_TRUE(seenAt(world, size, zone->position() + Vec3(0, -0.6f, 0))) << "the grass is not before the player";
  ASSERT_TRUE(hands.pointTo(size * 0.5f));
  ASSERT_TRUE(hands.hold("w", Vec2(0, 1))) << "W never arrived";
  const bool reached = hands.framesUntil([&] { return inside(*zone, player.position(), 1.5f); }, 20);
  ASSERT_TRUE(hands.letGo("w"));
  ASSERT_TRUE(reached) << "the player never got into the grass: " << keep(hands.look(), "sight-grass");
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
    ASSERT_TRUE(hands.framesUntil([&] { return (button = pressableWords(world, size, move)).has_value(); }, 10))
        << "no \"" << move << "\" to press: " << keep(hands.look(), "sight-battle");
    const float before = enemy->currentHealth;
    if (turns == 0) keep(hands.look(), "sight-battle");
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
      30))
      << keep(hands.look(), "sight-battle-end");
  EXPECT_FALSE(game.panelShown());
  EXPECT_TRUE(mine->Level > level || mine->curXP > xp) << "no experience for the win";
  EXPECT_FALSE(Player_Story::storedFainted(mine->object().name()));
  EXPECT_TRUE(inside(*zone, player.position(), 0));
}

// Draws the low end of every float range: each capture that is drawn for succeeds.
class LuckyRandom : public GeneratorRandom {
 public:
  LuckyRandom() : GeneratorRandom(7) {}
  float rangeFloat(float a, float) override { return a; }
};

// The prologue from its start, by sight: the player walks to each potion
// where it is drawn, then to Mary, follows her to the water, steps out of the
// blasts' marked area, reads the capture tutorial and clicks its buttons by
// their labels, and throws at the creature after turning to face it, until
// the ball catches it.
struct PrologueBySight {
  World world{options(960, 540)};
  Ref<NewAnim> director;
  std::optional<Hands> hands;
  Vec2 size;
  float dodgeSide = 1;

  PrologueBySight() {
    Prefs::SetString("gdpr", "1");
    world.setRandom(std::make_unique<LuckyRandom>());
    world.loadScene("New");
    director = world.findComponent<NewAnim>();
    hands.emplace(world);
    size = hands->size();
  }
  Object& player() { return *director->player; }
  bool free() { return director->fp->enabled() && joystickDrawn(world, size); }

  // Turns to a point and walks toward it on W until `done`, turning again
  // as the way bends; false when the seconds run out.
  template <class Done>
  bool walkTo(const std::function<Vec3()>& target, Done done, double seconds) {
    for (int round = 0; round < static_cast<int>(seconds * 3); ++round) {
      if (done()) return true;
      if (!hands->turnToward(target(), 12)) continue;
      if (!hands->pointTo(size * 0.5f) || !hands->hold("w", Vec2(0, 1))) return false;
      const bool reached = hands->framesUntil(done, 1.0 / 3);
      if (!hands->letGo("w")) return false;
      if (reached) return true;
    }
    return done();
  }

  // While the creature aims, nothing; once its blast flies, a side step on A
  // or D out of the marked area.
  bool aiming = false;
  void dodgeIfLaunched() {
    if (aiming && !director->vashtAttacking) {
      const char* key = dodgeSide > 0 ? "a" : "d";
      if (hands->pointTo(size * 0.5f) && hands->hold(key, Vec2(-dodgeSide, 0))) {
        hands->frames(75);
        hands->letGo(key);
      }
      dodgeSide = -dodgeSide;
    }
    aiming = director->vashtAttacking;
  }
  // Runs frames until `seen`, dodging every blast.
  template <class Seen>
  bool dodgingUntil(Seen seen, double seconds) {
    return hands->framesUntil(
        [&] {
          dodgeIfLaunched();
          return seen();
        },
        seconds);
  }
  // Clicks the button whose label reads `words`, once it can be pressed.
  bool press(const std::string& words, double seconds) {
    std::optional<ScreenRect> at;
    if (!dodgingUntil([&] { return (at = pressableWords(world, size, words)).has_value(); }, seconds)) return false;
    return hands->click(at->center());
  }
};

TEST(PlayBySight, ThePrologueByItsPotionsMaryAndTheWaterToACaptureWithThrowsThatLand) {
  REQUIRE_DISPLAY();
  PrologueBySight game;
  ASSERT_TRUE(game.hands->fake.connected());
  ASSERT_TRUE(game.director);
  NewAnim& d = *game.director;
  World& world = game.world;
  auto picture = [&](const char* name) { return keep(game.hands->look(), name); };
  ASSERT_TRUE(game.hands->framesUntil([&] { return d.pauseBttn && d.pauseBttn->shown() && game.free(); }, 90))
      << picture("sight-new-opening");

  // The three potions where they are drawn, on a way round the starter pen
  // (its volume opens the prologue's own starter choice, which cuts the
  // potion quest short), then Mary by her name over her.
  struct Stop {
    const char* potion;  // the pick-up volume's message; none: Mary
    Vec3 via;            // a point walked to first, or the origin
  };
  const Stop route[] = {{"Potion2", {}}, {"Potion1", {}}, {"Potion3", {-9.5f, 1, -3}}, {nullptr, {-9, 1, -12}}};
  int picked = 0;
  for (const Stop& stop : route) {
    SCOPED_TRACE(stop.potion ? stop.potion : "Mary");
    if (stop.via != Vec3(0)) {
      auto there = [&] {
        const Vec3 d = stop.via - game.player().position();
        return std::sqrt(d.x * d.x + d.z * d.z) < 1;
      };
      ASSERT_TRUE(game.walkTo([&] { return stop.via; }, there, 20)) << picture("sight-new-way");
    }
    if (!stop.potion) break;
    Object* potion = nullptr;
    for (TriggerMessage* t : world.findComponents<TriggerMessage>())
      if (t->Message == stop.potion) potion = &t->object();
    ASSERT_NE(potion, nullptr);
    const Vec3 bottle = potion->position() + Vec3(0, -0.6f, 0);
    ++picked;
    ASSERT_TRUE(game.walkTo([&] { return bottle; }, [&] { return d.potions == picked; }, 30))
        << "never picked up: " << picture("sight-new-potion");
  }
  EXPECT_EQ(d.potions, 3);
  ASSERT_TRUE(game.hands->framesUntil([&] { return game.free() && d.ui->script->text.empty(); }, 10));
  Object* mary = d.femaleAnim ? &d.femaleAnim->object() : nullptr;
  ASSERT_NE(mary, nullptr);
  const Vec3 maryAt = mary->position() + Vec3(0, 1, 0);
  ASSERT_TRUE(game.hands->turnToward(maryAt, 12));
  {
    auto name = wordsOnScreen(world, game.size, "Mary");
    auto at = seenAt(world, game.size, maryAt);
    ASSERT_TRUE(name && at) << picture("sight-new-mary");
    EXPECT_TRUE(name->min.x < at->x && at->x < name->max.x && name->min.y > at->y) << "her name is not over her";
  }
  ASSERT_TRUE(game.walkTo([&] { return maryAt; }, [&] { return d.girlTalkIndex >= 2; }, 30))
      << picture("sight-new-mary");
  ASSERT_TRUE(game.hands->framesUntil([&] { return d.arr->shown() && game.free(); }, 60)) << picture("sight-new-handover");
  // "Follow me...": the way to the water is marked on the ground.
  Object* mark = d.arr->child("Mark");
  ASSERT_NE(mark, nullptr);
  {
    ASSERT_TRUE(game.hands->turnToward(mark->position(), 12));
    const Picture p = game.hands->look();
    auto at = seenAt(world, game.size, mark->position());
    ASSERT_TRUE(at);
    const Rgb seen = pixel(p, static_cast<int>(at->x), static_cast<int>(at->y));
    const std::string kept = keep(p, "sight-new-way");
    EXPECT_GT(seen.b, seen.g) << "the way to the water is not seen: " << str(seen) << "; " << kept;
  }
  ASSERT_TRUE(game.walkTo([&] { return mark->position(); }, [&] { return d.girlTalkIndex >= 3; }, 30))
      << picture("sight-new-water");

  // The rise and the first attack, stepped away from; then the capture tutorial.
  ASSERT_TRUE(game.dodgingUntil(
      [&] { return wordsOnScreen(world, game.size, "Tap Anywhere To Continue").has_value(); }, 90))
      << picture("sight-new-tutorial");
  ASSERT_TRUE(game.press("Continue", 5)) << "the tutorial's Continue is never pressable: " << picture("sight-new-tutorial");
  ASSERT_TRUE(game.press("Take out", 10)) << picture("sight-new-takeout");
  int throws = 0;
  Object* target = d._environ->child("Vasht/CaptureTarget");
  ASSERT_NE(target, nullptr);
  while (!d.caughtVasht) {
    ASSERT_LT(throws, 10) << "every ball spent";
    SCOPED_TRACE(throws);
    std::optional<ScreenRect> at;
    // The throw button, and the creature in sight once the tutorial's white has faded.
    ASSERT_TRUE(game.dodgingUntil(
        [&] {
          return game.free() && !d.ui->white->object().shown() && (at = pressableWords(world, game.size, "Throw"));
        },
        60))
        << picture("sight-new-throw");
    // Within a throw's reach: toward the creature until it is near enough (or the sea wall stops the walk).
    auto withinReach = [&] {
      const Vec3 d = target->position() - game.player().position();
      return std::sqrt(d.x * d.x + d.z * d.z) <= 13.5f;
    };
    game.walkTo([&] { return target->position(); }, withinReach, 1.5);
    ASSERT_TRUE(game.hands->turnToward(target->position(), 4)) << picture("sight-new-aim");
    // The creature stands drawn in the middle of the view, against the sky beside it.
    auto seen = seenAt(world, game.size, target->position());
    ASSERT_TRUE(seen && std::abs(seen->y - game.size.y * 0.5f) < game.size.y * 0.4f) << "the creature is not in view";
    {
      const Picture p = game.hands->look();
      const Rgb body = pixel(p, static_cast<int>(seen->x), static_cast<int>(seen->y));
      const Rgb beside = pixel(p, static_cast<int>(seen->x + game.size.x * 0.2f), static_cast<int>(seen->y));
      ASSERT_FALSE(near(body, beside, 30)) << "the creature is not drawn where it is aimed at: "
                                           << keep(p, "sight-new-aimed");
      if (throws == 0) {
        keep(p, "sight-new-aimed");
        EXPECT_TRUE(inked(p, *at)) << "\"Throw\" is not drawn";
      }
    }
    ASSERT_TRUE(at = pressableWords(world, game.size, "Throw"));
    ASSERT_TRUE(game.hands->click(at->center()));
    ++throws;
    // The ball flies and lands on the creature: it hangs there while the creature struggles.
    ASSERT_TRUE(game.hands->framesUntil([&] { return d.capturingVasht || d.caughtVasht; }, 4))
        << "throw " << throws << " never reached the creature: " << picture("sight-new-miss");
    if (!game.dodgingUntil([&] { return d.caughtVasht || !d.capturingVasht; }, 10)) FAIL() << "no decision";
    if (d.caughtVasht) break;
    // The creature attacks again: its mark on the ground, then the blast,
    // stepped away from; after it the throwing window, the ball taken out again.
    const int attacks = d.vashtAttacks;
    ASSERT_TRUE(game.dodgingUntil([&] { return d.vashtAttacks > attacks && d.markTarget->shown(); }, 10));
    ASSERT_TRUE(game.dodgingUntil([&] { return !d.markTarget->shown(); }, 30)) << picture("sight-new-attack");
    ASSERT_TRUE(game.press("Take out", 10)) << picture("sight-new-window");
  }
  EXPECT_EQ(throws, 6) << "the first five throws cannot catch; the sixth draws and is lucky";
  EXPECT_TRUE(d.na->caughtVasht);
  ASSERT_TRUE(game.hands->framesUntil([&] { return world.activeSceneName() == "Menu"; }, 15));
}

}  // namespace
