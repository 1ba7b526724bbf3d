// The prologue's opening and potion quest over the scene file: the map
// reveal and the shots at their times, the walk's start, the three potions,
// the girl's conversations by index, and the hand-over.
#include <gtest/gtest.h>

#include "PrologueStage.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioModule.h"
#include "engine/physics/BoxCollider.h"
#include "episodes/prologue/NewAssets1.h"
#include "world/TriggerMessage.h"

using namespace engine;
using namespace prologuetest;

namespace {

// Loads the prologue scene and runs frames until a condition holds, then compares the world times
// at which the conditions came true. A wait that runs out returns -1, so a missed event shows up
// as a wrong interval. Within a test the waits are chained, so their order has to follow the
// scene's. Later stages are reached by moving the player into volumes or by sending messages
// straight to the director.
const char* kMapLine = "Mary : This old map says that the destination is near!";

// Deriving from the stage as well lets the tests call its helpers unqualified; each test gets a
// newly loaded scene with the consent answer already stored.
struct Opening : ::testing::Test, PrologueStage {};

TEST_F(Opening, MapRevealAndShotsAtTheirTimes) {
  Object& circ = director->ui->circ->object();
  frames(1);
  EXPECT_TRUE(director->one->shown());
  EXPECT_TRUE(circ.shown());
  EXPECT_FALSE(director->_environ->shown());
  EXPECT_FALSE(director->joystick->shown());
  EXPECT_FALSE(director->pauseBttn->shown());
  EXPECT_FALSE(director->arr->shown());
  EXPECT_FLOAT_EQ(director->ui->blk->fadeAlpha(), 0);
  EXPECT_EQ(director->objText->text, "Find 3 more aura potions");
  EXPECT_FALSE(director->animPanel_->object().shown());

  // The scale leaves 1 one frame after the first second, at about 1.0167 s. The tolerance of half
  // a frame accepts that frame alone.
  const double revealStart = until([&] { return circ.localScale().x != 1; });
  EXPECT_NEAR(revealStart, 1 + kFrame, kFrame / 2);
  // The map line comes once the scale passes 20 and stays while the reveal runs.
  until([&] { return circ.localScale().x > 20; });
  EXPECT_EQ(line(), kMapLine);
  frames(1);
  EXPECT_EQ(line(), kMapLine);
  // Exact equality works as the wait's condition only because the reveal ends on 50 itself; a
  // value that merely came close would run the wait out.
  const double snapped = until([&] { return circ.localScale().x == 50; });
  EXPECT_EQ(circ.localScale(), Vec3(50, 50, 50));

  struct Shot {
    const char* line;
    Ref<Object> shown;
    Ref<Object> hidden;
    double after;  // seconds after the previous row
  };
  const Shot shots[] = {{"You : Where is it from here?", director->two, director->one, 1.2 + kFrame},
                        {"Mary : Looks like it's that way!", director->three, director->two, 4},
                        {"Mary : Cmon, let's go!", director->four, director->three, 3.3}};
  double previous = snapped;
  for (const Shot& s : shots) {
    const double t = until([&] { return line() == s.line; });
    EXPECT_NEAR(t - previous, s.after, 1.5 * kFrame) << s.line;
    EXPECT_TRUE(s.shown->shown()) << s.line;
    EXPECT_FALSE(s.hidden->shown()) << s.line;
    // Measuring from the time observed, not the time expected, keeps the 1.5 frames of slack from
    // adding up over the rows.
    previous = t;
  }
  const double black = until([&] { return director->ui->blk->fadeAlpha() > 0; });
  EXPECT_NEAR(black - previous, 3, 1.5 * kFrame);
  const double cleared = until([&] { return line().empty(); });
  EXPECT_NEAR(cleared - black, 1, 1.5 * kFrame);
  EXPECT_FLOAT_EQ(director->ui->blk->fadeAlpha(), 1);

  // The walk: the set is removed, the environment, the player and the controls come.
  const double walk = until([&] { return director->_environ->shown(); });
  EXPECT_NEAR(walk - cleared, 2, 1.5 * kFrame);
  frames(1);
  EXPECT_EQ(world.find("ForestScene"), nullptr);
  EXPECT_TRUE(player().shown());
  EXPECT_FALSE(director->endTrig->shown());
  EXPECT_FALSE(director->leader->shown());
  EXPECT_EQ(director->vashtTrans.get(), &at("Environment/Vasht"));
  EXPECT_EQ(director->UIAnim->currentState(), "Tut1");
  const double stick = until([&] { return director->joystick->shown(); });
  EXPECT_NEAR(stick - walk, 4, 1.5 * kFrame);
  // The bars must still be opaque when the joystick appears: were they already fading, this wait
  // would return at once and the 8 s would not be there.
  const double bars = until([&] { return director->ui->top->fadeAlpha() < 1; });
  EXPECT_NEAR(bars - stick, 8, 1.5 * kFrame);
  const double pause = until([&] { return director->pauseBttn->shown(); });
  EXPECT_NEAR(pause - bars, 1, 1.5 * kFrame);
  EXPECT_FLOAT_EQ(director->ui->top->fadeAlpha(), 0);
  EXPECT_FLOAT_EQ(director->ui->bttm->fadeAlpha(), 0);
  EXPECT_EQ(world.log().count(LogLevel::Warning), 0);
}

TEST_F(Opening, ThreePotions) {
  // The third potion is expected to leave the objective text as the second set it and to spawn no
  // effect, so its position is unused.
  struct Pick {
    const char* volume;
    const char* objective;
    bool effect;
    Vec3 at;
  };
  const Pick picks[] = {
      {"Environment/Potion1", "Find 2 more aura potions", true, Vec3(-6.431f, 0.874f, 5.526f)},
      {"Environment/Potion2", "Find 1 more aura potions", true, Vec3(3.789f, 0.19f, 7.696f)},
      {"Environment/Potion3", "Find 1 more aura potions", false, Vec3(0)},
  };
  throughOpening();
  auto effects = [&] {
    int n = 0;
    for (Object* o : world.objects()) n += o->name() == "PotionEffect" && !o->destroying();
    return n;
  };
  auto& audio = world.module<AudioModule>();
  int played = 0;
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.volume);
    const int before = effects();
    // The reference is taken before the pick because the volume may be gone after it, when at()
    // would throw. Either a removed volume or one marked for removal passes.
    Ref<Object> volume = &at(p.volume);
    enter(p.volume);
    EXPECT_TRUE(!volume || volume->destroying());
    EXPECT_EQ(director->objText->text, p.objective);
    EXPECT_EQ(effects() - before, p.effect ? 1 : 0);
    if (p.effect) {
      EXPECT_TRUE(director->animPanel_->object().shown());
      Object* effect = nullptr;
      for (Object* o : world.objects())
        if (o->name() == "PotionEffect") effect = o;  // the newest
      ASSERT_NE(effect, nullptr);
      EXPECT_TRUE(nearlyEqual(effect->position(), p.at));
    }
    EXPECT_EQ(audio.count(AudioEvent::Kind::OneShot, "PotionCollect"), ++played);
  }
  // The objective panel's animation plays again at each of the first two
  // (it played first when the opening looked up its line).
  EXPECT_EQ(director->animPanel_->plays().size(), 3u);
  EXPECT_EQ(director->potions, 3);
  EXPECT_EQ(director->girlTalkIndex, 1);
  EXPECT_TRUE(director->na->collectPotions);
  EXPECT_EQ(line(), "Mary : Hey, what did you find?");
  EXPECT_GT(director->ui->top->fadeAlpha(), 0);
  seconds(4);
  EXPECT_EQ(line(), "");
  EXPECT_EQ(director->femaleAnim->object().getComponent<TriggerMessage>()->MessageLeave, "");
  // A further potion message runs the finding again.
  world.send(&director->object(), "Potion2");
  // The index steps from 1 to 2: the finding adds to it each time it runs and does not set it to a
  // fixed value.
  EXPECT_EQ(director->girlTalkIndex, 2);
  EXPECT_EQ(line(), "Mary : Hey, what did you find?");
}

TEST(OpeningTalk, ByIndex) {
  // Indexes 0 to 2 have something to say, but only 1 and 2 freeze the player and move the index
  // on. For 3 and 7 a talk is expected to change nothing.
  struct Row {
    int index;
    const char* line;
    int indexAfter;
    bool frozen;
  };
  const Row rows[] = {
      {0, "Mary : I heard there's special zandrel around!", 0, false},
      {1, "Mary : Oh, you found aura potions! Excellent!", 2, true},
      {2, "Mary : Alright, looks like it's finished!", 3, true},
      {3, "", 3, false},
      {7, "", 7, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    // Every row needs its own stage, since a talk can leave the index moved and the player frozen.
    PrologueStage s;
    s.throughOpening();
    s.director->girlTalkIndex = r.index;
    s.world.send(&s.director->object(), "Talk");
    EXPECT_EQ(s.line(), r.line);
    EXPECT_EQ(s.director->girlTalkIndex, r.indexAfter);
    EXPECT_EQ(!s.director->fp->enabled(), r.frozen);
    EXPECT_EQ(s.director->ui->top->fading(), r.index <= 2);
  }
}

TEST(OpeningTalk, TheHintComesBackUntilTheThirdPotionAndLeavingClearsIt) {
  PrologueStage s;
  s.throughOpening();
  // A second visit shows that the first one did not use the hint up.
  for (int visit = 0; visit < 2; ++visit) {
    s.enter("Environment/MaryRoot/Mary");
    EXPECT_EQ(s.line(), "Mary : I heard there's special zandrel around!") << visit;
    s.seconds(1.1);
    EXPECT_FLOAT_EQ(s.director->ui->top->fadeAlpha(), 1);
    s.leave();
    EXPECT_EQ(s.line(), "") << visit;
    s.seconds(1.1);
    EXPECT_FLOAT_EQ(s.director->ui->top->fadeAlpha(), 0);
  }
  // The girl turns to the player while she is shown.
  const Vec3 girl = s.director->femaleAnim->object().parent()->position();
  const Vec3 forward = s.director->femaleAnim->object().parent()->forward();
  const Vec3 toPlayer = s.player().position() - girl;
  // Height is dropped so that only the heading counts. Two unit vectors have a dot product of 1
  // when they agree; 1e-4 below that allows about 0.8 degrees.
  EXPECT_NEAR(glm::dot(forward, glm::normalize(Vec3(toPlayer.x, 0, toPlayer.z))), 1.0f, 1e-4f);
}

TEST(OpeningHandOver, RunsOnceWithItsTimeline) {
  PrologueStage s;
  s.throughOpening();
  // Sent while no potion is found yet, it still runs and moves the index on.
  s.world.send(&s.director->object(), "Continue4");
  EXPECT_EQ(s.director->girlTalkIndex, 1);
  // A second request, by message or by "Talk" at index 1, does not run it again.
  s.frames(2);
  s.world.send(&s.director->object(), "Continue4");
  // With the index at 1, a talk would otherwise move it to 2, as the rows of ByIndex show; here
  // the hand-over already running has to swallow it.
  s.world.send(&s.director->object(), "Talk");
  EXPECT_EQ(s.director->girlTalkIndex, 1);
  EXPECT_FALSE(s.director->fp->enabled());
  EXPECT_FALSE(s.director->joystick->shown());

  auto& girl = *s.director->femaleAnim;
  struct Beat {
    double at;  // seconds after the start of the hand-over
    const char* line;
  };
  // The two frames run since the first request are taken back, so the beats are counted from that
  // request.
  const double begun = s.world.time() - 2 * kFrame;
  const Beat beats[] = {{4, "Mary : I found ore potions, lets try to combine them!"},
                        {11, "Minutes Later..."},
                        {16, ""},
                        {17, "Mary : Awesome! Now, we just need some water."},
                        {21, "Mary : Follow me..."}};
  // All beats are measured from the same start, so the slack does not grow with each step. The
  // empty line at 16 can't match early, because that wait begins while the line of 11 is still up.
  for (const Beat& b : beats) {
    const double t = s.until([&] { return s.line() == b.line; });
    EXPECT_NEAR(t - begun, b.at, 2.5 * kFrame) << b.line;
    if (b.at == 4) {
      EXPECT_EQ(girl.currentState(), "PotionPull");
    }
    if (b.at == 11) {
      EXPECT_FLOAT_EQ(s.director->ui->blk->fadeAlpha(), 1);
      EXPECT_EQ(girl.currentState(), "HumanIdle2");
      // Her trigger boxes go off while the solid ones stay on: she still blocks the player but no
      // longer notices an entry, which the end of this test relies on.
      for (auto* box : girl.object().getComponents<BoxCollider>()) EXPECT_EQ(box->enabled(), !box->isTrigger);
    }
    if (b.at == 21) {
      EXPECT_EQ(girl.currentState(), "HumanWalk");
      EXPECT_EQ(s.environ().currentState(), "GirlMove");
    }
  }
  const double freed = s.until([&] { return s.director->arr->shown(); });
  EXPECT_NEAR(freed - begun, 25, 2.5 * kFrame);
  EXPECT_TRUE(s.director->fp->enabled());
  EXPECT_TRUE(s.director->joystick->shown());
  EXPECT_EQ(s.line(), "");
  EXPECT_EQ(girl.currentState(), "HumanIdle2");
  // One play in the whole run confirms that the repeated requests started no second timeline.
  EXPECT_EQ(girl.playCount("PotionPull"), 1);
  // Her volume no longer talks.
  s.leave();
  s.enter("Environment/MaryRoot/Mary");
  EXPECT_EQ(s.line(), "");
}

}  // namespace
