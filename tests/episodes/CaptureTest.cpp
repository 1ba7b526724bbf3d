// The capture over the scene file: the ball's contacts, the struggle and its
// decision by balls left, one struggle at a time, late struggles, throwing
// and the ball count, the throwing windows between attacks, and the chain
// when every ball misses (only the last miss brings an attack).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PrologueStage.h"
#include "engine/core/Random.h"
#include "engine/audio/AudioModule.h"
#include "engine/physics/Rigidbody.h"
#include "episodes/prologue/CzBall.h"
#include "episodes/prologue/NewAssets1.h"

using namespace engine;
using namespace prologuetest;

namespace {

struct CaptureStage : PrologueStage {
  RecordingRandom* random = nullptr;
  CaptureStage() {
    auto r = std::make_unique<RecordingRandom>();
    random = r.get();
    world.setRandom(std::move(r));
  }
  int count(const char* name) {
    int n = 0;
    for (Object* o : world.objects()) n += o->name() == name && !o->destroying();
    return n;
  }
};

TEST(CaptureDecision, ByBallsLeft) {
  struct Row {
    int ballsLeft;
    float draw;     // < 0: no draw
    float limit;
    bool caught;
  };
  const Row rows[] = {
      {9, -1, 0, false},  {7, -1, 0, false},    {5, -1, 0, false},   {4, 9.99f, 100, true}, {4, 10, 100, false},
      {3, 0, 80, true},   {3, 80, 80, false},   {2, 9.5f, 70, true}, {2, 11, 70, false},    {1, 5, 30, true},
      {1, 30, 30, false}, {0, -1, 0, false},    {-1, -1, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.ballsLeft << " left, draw " << r.draw);
    CaptureStage s;
    s.throughOpening();
    NewAnim& d = *s.director;
    d.balls = r.ballsLeft;
    if (r.draw >= 0) s.random->answers.push_back(r.draw);
    Ref<Object> ball = s.ballAt(s.captureTarget());
    const double contact = s.until([&] { return d.capturingVasht; }, 1);
    ASSERT_GT(contact, 0);
    // The ball hangs in the air while the creature struggles in the capture material.
    EXPECT_TRUE(ball->child("Flare")->shown());
    EXPECT_FALSE(ball->getComponent<Rigidbody>()->useGravity);
    EXPECT_EQ(d.mat_, 1);
    EXPECT_EQ(s.environ().currentState(), "VashtCaught");
    s.seconds(3);
    EXPECT_FALSE(ball->child("Flare")->shown());
    EXPECT_TRUE(ball->child("Effect2")->shown());
    const double decided = s.until([&] { return s.environ().currentState() != "VashtCaught" || d.caughtVasht; });
    EXPECT_NEAR(decided - contact, 5, 2 * kFrame);
    if (r.draw >= 0) {
      ASSERT_EQ(s.random->ranges.size(), 1u);
      EXPECT_EQ(s.random->ranges[0], std::make_pair(0.0f, r.limit));
    } else {
      EXPECT_TRUE(s.random->ranges.empty());
    }
    EXPECT_EQ(d.caughtVasht, r.caught);
    EXPECT_EQ(d.na->caughtVasht, r.caught);
    EXPECT_EQ(d.na->escapeScene, r.caught);
    if (r.caught) {
      EXPECT_EQ(s.line(), "Mary : Oh, you caught it! Amazing!");
      EXPECT_TRUE(ball->getComponent<Rigidbody>()->useGravity);  // the ball drops
      EXPECT_EQ(d.na->themeA_->clip()->name, "PrologueHappy");
    } else {
      EXPECT_TRUE(!ball || ball->destroying());
      EXPECT_EQ(s.count("BallBroken"), 1);
      EXPECT_EQ(s.environ().currentState(), "VashtRevert");
      // The material comes off and the next attack begins 2 s after the decision.
      s.seconds(1.9);
      EXPECT_EQ(d.mat_, 1);
      EXPECT_FALSE(d.markTarget->shown());
      s.seconds(0.15);
      EXPECT_EQ(d.mat_, 0);
      EXPECT_TRUE(d.markTarget->shown());
      EXPECT_EQ(d.vashtAttacks, 1);
    }
    EXPECT_EQ(s.world.log().count(LogLevel::Error), 0);
  }
}

TEST(CaptureDecision, ACaptureEndsInTheMenuSixSecondsLater) {
  CaptureStage s;
  s.throughOpening();
  s.director->balls = 1;
  s.random->answers.push_back(0);
  s.ballAt(s.captureTarget());
  const double caught = s.until([&] { return s.director->caughtVasht; });
  EXPECT_FALSE(s.director->fp->enabled());
  const double menu = s.until([&] { return s.world.activeSceneName() == "Menu"; });
  EXPECT_NEAR(menu - caught, 6, 2 * kFrame);
}

TEST(CaptureDecision, ALateStruggleIsDecidedAfterTheBallIsGone) {
  for (bool catches : {true, false}) {
    SCOPED_TRACE(catches ? "caught" : "escaped");
    CaptureStage s;
    s.throughOpening();
    NewAnim& d = *s.director;
    d.balls = 1;
    s.random->answers.push_back(catches ? 5.0f : 20.0f);
    // The ball lies on the ground for 6 s, then touches the target: the
    // struggle outlives the ball's 10 s.
    Ref<Object> ball = s.ballAt(Vec3(0, 0.5f, 0));
    s.seconds(6);
    ball->setPosition(s.captureTarget());
    s.frames(2);
    ASSERT_TRUE(d.capturingVasht);
    s.seconds(4.5);
    EXPECT_FALSE(ball.isSet());
    s.seconds(1);
    EXPECT_EQ(s.random->ranges.size(), 1u);
    EXPECT_EQ(d.caughtVasht, catches);
    if (catches) {
      s.seconds(6.1);
      EXPECT_EQ(s.world.activeSceneName(), "Menu");
    } else {
      EXPECT_EQ(s.count("BallBroken"), 0);  // no ball left to break
      s.seconds(2.1);
      EXPECT_EQ(d.mat_, 0);
      EXPECT_TRUE(d.markTarget->shown());
    }
    EXPECT_EQ(s.world.log().count(LogLevel::Error), 0);
  }
}

TEST(CaptureStruggle, OneAtATime) {
  CaptureStage s;
  s.throughOpening();
  NewAnim& d = *s.director;
  d.balls = 3;
  s.random->answers.push_back(50);
  Ref<Object> first = s.ballAt(s.captureTarget());
  s.seconds(1);
  ASSERT_TRUE(d.capturingVasht);
  Ref<Object> second = s.ballAt(s.captureTarget() + Vec3(0, 1, 0));
  s.frames(2);
  // The second ball breaks at once; the material went on once.
  EXPECT_TRUE(!second || second->destroying());
  EXPECT_EQ(s.count("BallBroken"), 1);
  EXPECT_EQ(d.mat_, 1);
  s.seconds(4.5);
  EXPECT_EQ(s.random->ranges.size(), 1u);
  EXPECT_TRUE(!first || first->destroying());
  s.seconds(2.1);
  EXPECT_EQ(d.mat_, 0);
  EXPECT_EQ(d.vashtAttacks, 1);
}

TEST(CaptureStruggle, ABallDuringAnAttackBreaksWithoutAnotherAttack) {
  CaptureStage s;
  s.throughRise();
  NewAnim& d = *s.director;
  ASSERT_TRUE(d.vashtAttacking);
  Ref<Object> ball = s.ballAt(s.captureTarget());
  s.frames(2);
  EXPECT_TRUE(!ball || ball->destroying());
  EXPECT_EQ(s.count("BallBroken"), 1);
  EXPECT_FALSE(d.capturingVasht);
  EXPECT_EQ(d.mat_, 0);
  EXPECT_TRUE(s.random->ranges.empty());
  // The attack runs its course into the throwing window; no extra attack.
  ASSERT_GT(s.dodgingUntil([&] { return !d.markTarget->shown(); }), 0);
  s.seconds(5);
  EXPECT_EQ(d.vashtAttacks, 0);
  EXPECT_FALSE(d.markTarget->shown());
}

TEST(CaptureBall, WaterSplashesAndLetsTheBallSink) {
  CaptureStage s;
  s.throughOpening();
  Object* ball = s.ballAt(Vec3(25, 3, 10));
  auto& audio = s.world.module<AudioModule>();
  const int splashes = audio.count(AudioEvent::Kind::OneShot, "WaterSplash");
  ASSERT_GT(s.until([&] { return s.count("WaterImpact") == 1; }, 3), 0);
  EXPECT_EQ(audio.count(AudioEvent::Kind::OneShot, "WaterSplash") - splashes, 1);
  EXPECT_FALSE(ball->getComponent<CzBall>()->bxc->enabled());
  s.seconds(1);
  EXPECT_LT(ball->position().y, -0.5f);  // through the water's surface
  s.seconds(2.1);
  EXPECT_EQ(s.count("WaterImpact"), 0);
}

TEST(CaptureThrow, TheBallCountAndTheLastBall) {
  CaptureStage s;
  s.throughTutorial();
  NewAnim& d = *s.director;
  EXPECT_EQ(d.ballIndex, 0);
  ASSERT_TRUE(d.ui->capsoraBttn->shown());
  EXPECT_TRUE(d.leader->shown());
  Object* spot = s.at("Player/Camera/Arm/Spot").parent()->child("Spot");
  // Inland, away from the creature and the girl, so that no ball starts a
  // capture or meets anyone and every one stays where it lands.
  s.player().setPosition(Vec3(-5, 1, -15));
  s.player().lookAt(Vec3(-15, 1, -15));
  s.click("Canvas/CapsoraBttn");
  EXPECT_EQ(d.ui->ballAmt->text, "x9");
  EXPECT_EQ(s.arm().currentState(), "SelfBallThrow");
  EXPECT_EQ(s.newestBall(), nullptr);
  // A second press before the ball leaves throws a second ball.
  s.click("Canvas/CapsoraBttn");
  EXPECT_EQ(d.ui->ballAmt->text, "x8");
  s.until([&] { return s.newestBall() != nullptr; }, 1);
  Object& ball = *s.newestBall();
  EXPECT_TRUE(nearlyEqual(ball.position(), spot->position()));
  EXPECT_FALSE(d.leader->shown());
  EXPECT_FALSE(d.ui->capsoraBttn->shown());
  EXPECT_EQ(d.ballIndex, 1);
  s.frames(2);  // at least one physics step (0.02 s) has moved it
  // Thrown along the spot's down axis: forward and up from the player.
  const Vec3 v = ball.getComponent<Rigidbody>()->velocity();
  EXPECT_GT(glm::dot(v, -spot->up()), 0.9f * glm::length(v));
  EXPECT_GT(glm::length(v), 5);
  s.seconds(1);
  EXPECT_EQ(s.count("Ball"), 2);

  d.balls = 1;
  d.ActuallyThrow();
  EXPECT_EQ(d.ui->ballAmt->text, "x0");
  s.seconds(1);
  // With none left nothing is thrown and the count stays.
  const int balls = s.count("Ball");
  d.ActuallyThrow();
  s.seconds(1);
  EXPECT_EQ(d.balls, 0);
  EXPECT_EQ(d.ui->ballAmt->text, "x0");
  EXPECT_EQ(s.count("Ball"), balls);
  // Taking out with none left shows nothing.
  d.ThrowBall();
  s.seconds(1.5);
  EXPECT_EQ(d.ballIndex, 0);
  EXPECT_FALSE(d.leader->shown());
  EXPECT_FALSE(d.ui->capsoraBttn->shown());
}

// After the tutorial every ball misses: a miss with balls left brings no
// attack and leaves the take-out button up for the next throw; the last
// ball's miss brings the attack after which the creature is escaped through
// the exit.
TEST(CaptureChain, EveryBallMissingEndsAtTheExit) {
  CaptureStage s;
  s.throughTutorial();
  NewAnim& d = *s.director;
  EXPECT_EQ(d.vashtAttacks, 1);
  int misses = 0;
  while (d.balls > 0) {
    SCOPED_TRACE(d.balls);
    if (d.ballIndex == 1) s.click("Canvas/ThrowBttn");
    s.seconds(1.3);
    ASSERT_TRUE(d.ui->capsoraBttn->shown());
    Ref<Object> ball = s.throwBall(false);
    ASSERT_TRUE(ball);
    ASSERT_GT(s.until([&] { return !ball || ball->destroying(); }, 11), 0);
    s.seconds(0.5);
    if (d.balls == 0) break;
    EXPECT_EQ(d.vashtAttacks, 1) << "an attack after a miss with balls left";
    EXPECT_FALSE(d.markTarget->shown());
    EXPECT_TRUE(d.ui->throwBttn->object().shown());
    EXPECT_FALSE(d.ui->shotBlocker->object().shown());
    ++misses;
  }
  EXPECT_EQ(misses, 9);
  EXPECT_TRUE(s.random->ranges.empty());
  ASSERT_GT(s.dodgingUntil([&] { return d.vashtAttacks == 2; }, 30), 0) << "no attack after the last ball";
  ASSERT_GT(s.dodgingUntil([&] { return d.endTrig->shown(); }, 40), 0);
  EXPECT_FALSE(d.ui->throwBttn->object().shown());
  s.enter("EndTrig");
  ASSERT_GT(s.until([&] { return s.world.activeSceneName() == "Menu"; }, 3), 0);
  EXPECT_EQ(s.world.log().count(LogLevel::Error), 0);
  EXPECT_EQ(s.world.log().count(LogLevel::Warning), 0);
}

TEST(CaptureChain, AWindowClosesAfterSixSecondsAndPutsTheBallAway) {
  CaptureStage s;
  s.throughTutorial();
  NewAnim& d = *s.director;
  s.throwBall(true);
  // The failed struggle (9 balls left) brings an attack; after it the window
  // opens with the take-out button.
  ASSERT_GT(s.dodgingUntil([&] { return d.vashtAttacks == 2; }), 0);
  const double open = s.dodgingUntil([&] { return !d.markTarget->shown(); });
  ASSERT_GT(open, 0);
  s.frames(1);
  EXPECT_TRUE(d.ui->throwBttn->object().shown());
  EXPECT_FALSE(d.ui->shotBlocker->object().shown());
  s.click("Canvas/ThrowBttn");
  s.seconds(1.3);
  EXPECT_TRUE(d.leader->shown());
  const double closed = s.until([&] { return d.ui->shotBlocker->object().shown(); });
  EXPECT_NEAR(closed - open, 6, 2 * kFrame);
  EXPECT_EQ(d.ballIndex, 1);
  EXPECT_EQ(s.arm().currentState(), "SelfBallPutAway");
  EXPECT_FALSE(d.leader->shown());
  EXPECT_FALSE(d.ui->capsoraBttn->shown());
  EXPECT_TRUE(d.markTarget->shown());  // the next attack
}

}  // namespace

namespace {

TEST(CaptureTutorial, AnInterstitialThirtySecondsAfterItAndThenEveryMinute) {
  CaptureStage s;
  s.throughTutorial();
  const int ads = s.interstitials();
  const std::pair<double, int> marks[] = {{29.9, 0}, {30.2, 1}, {89.9, 1}, {90.2, 2}, {150.2, 3}};
  double elapsed = 0;
  for (auto [at, count] : marks) {
    s.seconds(at - elapsed);
    elapsed = at;
    EXPECT_EQ(s.interstitials() - ads, count) << at;
  }
}

}  // namespace

namespace {

TEST(CaptureThrowFlight, AThrowAtTheCreatureReachesItsTargetAndHangsThere) {
  CaptureStage s;
  s.throughTutorial();
  NewAnim& d = *s.director;
  // The tutorial turned the player to the creature, and the look went with the body.
  s.click("Canvas/CapsoraBttn");
  ASSERT_GT(s.until([&] { return d.capturingVasht; }, 3), 0);
  Ref<Object> ball = s.newestBall();
  ASSERT_TRUE(ball.isSet());
  const Vec3 held = ball->position();
  s.seconds(1);
  EXPECT_TRUE(nearlyEqual(ball->position(), held));
}

}  // namespace
