// Clicks as a player makes them: what is drawn over a button takes the click,
// for the pointer in the window and for a scripted click alike.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "OutsideWorld.h"
#include "WindowFixture.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "creatures/CurrentHealth.h"
#include "creatures/Prefs.h"
#include "engine/platform/InputBridge.h"
#include "engine/ui/UiTree.h"
#include "episodes/Three.h"
#include "world/FirstPersonController.h"

using namespace engine;
using namespace engine::platform;
using namespace windowtest;

namespace {

// Window events as the window system sends them, y from the top.
struct Pointer {
  World& world;
  InputBridge bridge{world};
  Vec2 size;
  Pointer(World& w, Vec2 s) : world(w), size(s) {}
  void button(Uint32 type, const Vec2& at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(size.y - at.y);
    bridge.handle(e, size, size);
  }
  // Press and release at a window point (from the lower left), then a frame.
  void tap(const Vec2& at) {
    button(SDL_MOUSEBUTTONDOWN, at);
    button(SDL_MOUSEBUTTONUP, at);
    bridge.beforeFrame();
    world.frame();
  }
};

Vec2 centreOf(World& world, const Vec2& size, Object& o) {
  auto n = uiNodeOf(world, size, o);
  EXPECT_TRUE(n) << o.path();
  return n ? n->rect.center() : Vec2(0);
}

// Log notes of scripted clicks that landed on `cover` or an object below it.
int coverNotes(World& world, const std::string& cover) {
  int n = 0;
  for (const LogLine& l : world.log().lines())
    if (l.text.find("lands on \"" + cover) != std::string::npos) ++n;
  return n;
}

// The lead, at one health point and too weak to end the battle, faints at
// the enemy's first answer and the forced switch opens: no move button under
// the switch panel reacts to the pointer or to a scripted click, and the
// enemy never hits the fainted creature again.
TEST(CoveredClick, NoMoveButtonUnderTheForcedSwitchPanelReacts) {
  World world(options(1920, 1080));
  world.setRandom(std::make_unique<GeneratorRandom>(7));
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetString("Slot2", "Dreltal");
  EncryptedPrefs::SetInt("ZadeshishLevel", 2);
  EncryptedPrefs::SetInt("DreltalLevel", 9);
  EncryptedPrefs::SetFloat("ZadeshishHealth", 1);
  world.loadScene("Outside");
  world.runFor(1.5);
  auto* hub = world.findComponent<Player_Story>();
  hub->object().setPosition(world.find("Tessomb")->child("StarterGrass")->position());
  Object& panel = *world.find("Canvas")->child("BattlePanel/QuorvetPanel");
  Button& slot2 = *panel.child("Slot2")->getComponent<Button>();
  Button& move1 = *world.find("Canvas")->child("BattlePanel/Move1")->getComponent<Button>();
  ASSERT_TRUE(testsupport::runUntil(
      world, [&] { return move1.object().shownInHierarchy() && move1.interactable; }, 40));
  world.runFor(1.5);  // past the fade
  for (int turn = 0; turn < 5 && !hub->E->died; ++turn) {
    move1.click();
    testsupport::runUntil(world, [&] { return hub->E->died || hub->E->enemy_died; }, 10);
  }
  ASSERT_TRUE(hub->E->died) << "the lead did not faint";
  ASSERT_TRUE(testsupport::runUntil(world, [&] { return panel.shownInHierarchy() && slot2.interactable; }, 10));
  world.runFor(1.5);  // past the fade

  const Vec2 size(1920, 1080);
  Pointer pointer(world, size);
  MoveList_Story& ml = *hub->ML;
  const std::string line = ml.bttleTxt->text;
  int covered = 0;
  for (int m = 1; m <= 4; ++m) {
    Object& move = *world.find("Canvas")->child("BattlePanel/Move" + std::to_string(m));
    SCOPED_TRACE(move.path());
    Vec2 at = centreOf(world, size, move);
    UiHit hit = hitTest(world, size, at);
    if (hit.receiver == move.getComponent<Button>()) continue;  // beside the panel
    ++covered;
    pointer.tap(at);
    move.getComponent<Button>()->click();
    world.frame();
    testsupport::seconds(world, 2.5);
    EXPECT_FALSE(ml.enemyAttack);
    EXPECT_EQ(ml.bttleTxt->text, line) << "a move was used";
    EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), CurrentHealth::FaintedHealth);
  }
  EXPECT_EQ(covered, 4) << "the switch panel leaves move buttons open";
  EXPECT_EQ(coverNotes(world, "Canvas/BattlePanel/QuorvetPanel"), covered);

  // The panel's own buttons still answer the pointer: the switch goes on.
  pointer.tap(centreOf(world, size, slot2.object()));
  ASSERT_TRUE(testsupport::runUntil(world, [&] { return hub->currentQuorvet == "Dreltal"; }, 3));
}

// Scene "3" when its tour is over, the player standing, the blocker still up.
struct AfterTheTour : ::testing::Test {
  World world{options(1920, 1080)};
  const Vec2 size{1920, 1080};
  Three* three = nullptr;
  Object* jump = nullptr;
  float ground = 0;
  void SetUp() override {
    Prefs::SetString("Slot1", "Sirroden");
    world.loadScene("3");
    three = world.findComponent<Three>();
    ASSERT_TRUE(testsupport::runUntil(world, [&] { return three->tutFinished && three->fp->isGrounded; }, 30));
    jump = world.find("Canvas")->child("Joystick/Jump");
    ground = three->fp->object().position().y;
  }
  bool rises() {
    float top = ground;
    for (int i = 0; i < 30; ++i) world.frame(), top = std::max(top, three->fp->object().position().y);
    return top - ground > 0.3f;
  }
};

// The blocker lies over the whole screen: the first click after the tour,
// wherever it falls, is the blocker's, which then goes; the next click on
// the Jump button jumps.
TEST_F(AfterTheTour, TheBlockerInThreeTakesTheFirstScriptedClick) {
  EXPECT_EQ(hitTest(world, size, centreOf(world, size, *jump)).target, world.find("Blocker"));
  jump->getComponent<Button>()->click();
  EXPECT_FALSE(rises());
  EXPECT_EQ(world.find("Blocker"), nullptr) << "the blocker stays";
  EXPECT_EQ(coverNotes(world, "Canvas/Blocker"), 1);
  jump->getComponent<Button>()->click();
  EXPECT_TRUE(rises()) << "Jump does not answer once the blocker is gone";
}

TEST_F(AfterTheTour, TheBlockerInThreeTakesThePointersFirstTap) {
  Pointer pointer(world, size);
  Vec2 at = centreOf(world, size, *jump);
  pointer.tap(at);
  EXPECT_FALSE(rises()) << "the tap went through the blocker";
  EXPECT_EQ(world.find("Blocker"), nullptr);
  pointer.tap(at);
  EXPECT_TRUE(rises());
}

}  // namespace
