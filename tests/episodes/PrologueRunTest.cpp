// The prologue played end to end: from a fresh store through the scene file
// to a capture, the menu's result panel, and a second prologue from the
// menu that ends in a blast; and a fresh boot through consent into it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "PrologueStage.h"
#include "engine/input/InputModule.h"
#include "engine/services/AdvertisingSecondNetwork.h"
#include "episodes/prologue/NewAssets1.h"
#include "frontend/Init.h"

using namespace engine;
using namespace prologuetest;

namespace {

// Plays with the joystick: walks the player to a point, and steps aside
// whenever a blast is launched.
struct Player {
  PrologueStage& s;
  std::optional<Vec3> goal{};
  bool aiming = false;

  void frame() {
    NewAnim* d = s.director.get();
    if (d) {
      if (aiming && !d->vashtAttacking) {
        const Vec3 p = s.player().position();
        goal = Vec3(p.x, p.y, p.z + (p.z > -1 ? -6.0f : 6.0f));
      }
      aiming = d->vashtAttacking;
    }
    auto& input = s.world.module<InputModule>();
    if (goal && d) {
      Vec3 delta = *goal - s.player().position();
      delta.y = 0;
      // A walk ends there, or where a scene step freezes the player.
      if (glm::length(delta) < 0.3f || !d->fp->enabled()) {
        goal.reset();
        input.setJoystick("Movement", Vec2(0, 0));
      } else {
        const Vec3 local = glm::inverse(s.player().rotation()) * delta;
        Vec2 axes = glm::normalize(Vec2(local.x, local.z));
        axes /= std::max(std::fabs(axes.x), std::fabs(axes.y));
        input.setJoystick("Movement", axes * std::min(1.0f, glm::length(delta) / 0.15f));
      }
    }
    s.world.frame();
  }
  double until(const std::function<bool()>& done, double limit = 120) {
    const double end = s.world.time() + limit;
    while (!done()) {
      if (s.world.time() > end) return -1;
      frame();
    }
    return s.world.time();
  }
  void seconds(double t) {
    const double end = s.world.time() + t;
    until([&] { return s.world.time() >= end; }, t + 1);
  }
  // Walks there on the joystick; false when the walk did not end in time.
  bool walkTo(const Vec3& p, double limit = 30) {
    goal = Vec3(p.x, s.player().position().y, p.z);
    return until([&] { return !goal; }, limit) > 0;
  }
  void click(const std::string& button) {
    s.on<Button>(button).click();
    frame();
  }
};

std::vector<bool> results(PrologueStage& s) {
  Object& panel = *s.world.find("Canvas")->child("ResultPanel");
  std::vector<bool> ticks;
  for (const char* row : {"Potions", "Caught", "Escaped"}) ticks.push_back(panel.child(std::string(row) + "/Tick")->shown());
  return ticks;
}

TEST(PrologueRun, FromAFreshStoreToACaptureAndAgainFromTheMenu) {
  PrologueStage s(true, false);
  auto random = std::make_unique<RecordingRandom>();
  RecordingRandom& draws = *random;
  s.world.setRandom(std::move(random));
  // Balls left at the struggles: 9 .. 5 never catch; 4 and 3 miss their draws, 2 catches.
  draws.answers = {50, 50, 5};
  Player p{s};
  NewAnim* d = s.director.get();

  // The opening; then the walk to the three potions and the starter pen.
  p.frame();
  ASSERT_GT(p.until([&] { return d->joystick->shown(); }, 40), 0);
  for (const char* potion : {"Environment/Potion3", "Environment/Potion1", "Environment/Potion2"})
    ASSERT_TRUE(p.walkTo(s.at(potion).position())) << potion;
  p.frame();
  EXPECT_EQ(d->potions, 3);
  EXPECT_TRUE(d->na->collectPotions);
  // Round the starters (solid boxes north of the choice volume) from the east.
  ASSERT_TRUE(p.walkTo(Vec3(0, 1, -6)));
  ASSERT_TRUE(p.walkTo(s.at("Environment/StarterPen/StarterTrig").position()));
  p.seconds(0.1);
  ASSERT_TRUE(s.at("Canvas/ChoicePanel").shown());
  p.click("Canvas/ChoicePanel/DreltalButton");
  p.frame();
  EXPECT_EQ(Prefs::GetString("Slot1"), "Dreltal");
  EXPECT_EQ(s.world.find("Dreltal"), nullptr);
  EXPECT_FALSE(s.at("Canvas/ChoicePanel").shown());
  // The hand-over and brewing follow the choice.
  EXPECT_EQ(s.line(), "Mary : Oh, you found aura potions! Excellent!");
  ASSERT_GT(p.until([&] { return d->arr->shown(); }, 30), 0);
  ASSERT_TRUE(p.walkTo(s.at("WaterTrig").position()));
  p.frame();
  EXPECT_EQ(s.line(), "Mary : Alright, looks like it's finished!");

  // The rise and two attacks, fast-forwarded; then the tutorial.
  ASSERT_GT(p.until([&] { return d->vashtAttacking; }, 40), 0);
  s.press(Key::Space);
  EXPECT_FLOAT_EQ(s.world.timeScale(), 2);
  ASSERT_GT(p.until([&] { return s.at("Canvas/Tutorial").shown(); }, 80), 0);
  EXPECT_EQ(d->vashtAttacks, 1);
  EXPECT_EQ(s.on<Text>("Canvas/Tutorial/Screen1/One").text, "Capsora : Touch this to take out a capsora");
  p.click("Canvas/Tutorial/Screen1/Continue");
  p.seconds(1.1);
  p.click("Canvas/ThrowBttn");
  ASSERT_GT(p.until([&] { return d->ui->white->object().shown(); }, 10), 0);
  ASSERT_GT(p.until([&] { return !d->ui->white->object().shown(); }, 20), 0);
  EXPECT_FLOAT_EQ(s.world.timeScale(), 1);  // the tutorial ended the fast-forward

  // Throws onto the creature until it is caught; attacks come between them.
  int throws = 0;
  while (s.world.activeSceneName() == "New" && !d->caughtVasht) {
    ASSERT_LT(throws, 10);
    ASSERT_GT(p.until([&] { return d->ui->capsoraBttn->shown() && !d->vashtAttacking && !d->capturingVasht; }, 60), 0)
        << "no ball in the hand after " << throws << " throws";
    p.click("Canvas/CapsoraBttn");
    ++throws;
    EXPECT_EQ(d->ui->ballAmt->text, "x" + std::to_string(10 - throws));
    p.seconds(0.8);
    Object* ball = s.newestBall();
    ASSERT_NE(ball, nullptr);
    ball->setPosition(s.captureTarget());  // the throw's aim is the look drag's; the ball is put on the target
    ASSERT_GT(p.until([&] { return d->capturingVasht; }, 1), 0);
    ASSERT_GT(p.until([&] { return !d->capturingVasht || d->caughtVasht; }, 6), 0);
    if (d->caughtVasht) break;
    // The failed capture brings an attack; after it a window opens: take a ball out.
    ASSERT_GT(p.until([&] { return d->vashtAttacks == throws + 1; }, 3), 0);
    ASSERT_GT(p.until([&] { return d->ui->throwBttn->object().shown() && !d->markTarget->shown(); }, 40), 0);
    p.click("Canvas/ThrowBttn");
  }
  EXPECT_EQ(throws, 8);
  ASSERT_EQ(draws.ranges.size(), 3u);
  EXPECT_EQ(draws.ranges[2], std::make_pair(0.0f, 70.0f));
  EXPECT_EQ(s.line(), "Mary : Oh, you caught it! Amazing!");
  ASSERT_GT(p.until([&] { return s.world.activeSceneName() == "Menu"; }, 7), 0);
  s.director.reset();
  p.seconds(7);
  EXPECT_EQ(results(s), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Prefs::GetInt("Played"), 0);
  EXPECT_EQ(s.world.log().count(LogLevel::Error), 0);
  EXPECT_EQ(s.world.log().count(LogLevel::Warning), 0);

  // Again from the menu, once the result panel is closed: this time the player stands still in the first blast.
  p.click("Canvas/ResultPanel/GoButton");
  ASSERT_FALSE(s.world.find("Canvas")->child("ResultPanel")->shown());
  p.click("Canvas/RegularScreen/NewButton");
  ASSERT_GT(p.until([&] { return s.world.activeSceneName() == "New"; }, 3), 0);
  p.frame();
  s.director = s.world.findComponent<NewAnim>();
  ASSERT_TRUE(s.director.isSet());
  EXPECT_EQ(s.world.findComponents<NewAssets1>().size(), 1u);
  s.throughRise();
  ASSERT_GT(s.until([&] { return s.world.activeSceneName() == "Menu"; }, 30), 0);
  s.director.reset();
  p.seconds(7);
  // The results of both runs: this one's potions, the first one's capture.
  EXPECT_EQ(results(s), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(s.world.log().count(LogLevel::Error), 0);
}

TEST(PrologueBoot, AFreshBootGoesThroughConsentIntoThePrologue) {
  World world{memoryStore()};
  world.loadScene("Boot");
  world.runFor(0.5);
  Object& consent = *world.find("Canvas")->child("Gdpr");
  ASSERT_TRUE(consent.shown());
  EXPECT_EQ(world.activeSceneName(), "Boot");
  consent.child("Agree")->getComponent<Button>()->click();
  for (int i = 0; i < 600 && world.activeSceneName() == "Boot"; ++i) world.frame();
  ASSERT_EQ(world.activeSceneName(), "New");
  EXPECT_EQ(Prefs::GetString("gdpr"), "1");
  world.frame();
  EXPECT_EQ(world.findComponents<NewAssets1>().size(), 1u);
  EXPECT_EQ(Prefs::GetInt("Played"), 1);
  NewAnim* d = world.findComponent<NewAnim>();
  ASSERT_NE(d, nullptr);
  world.runFor(40);
  EXPECT_TRUE(d->pauseBttn->shown());
  EXPECT_EQ(world.log().count(LogLevel::Error), 0);
  EXPECT_EQ(world.log().count(LogLevel::Warning), 0);
}

}  // namespace
