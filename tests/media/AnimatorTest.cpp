/*
 * Drives an Animator with small JSON state definitions and watches what it does through a probe
 * component on the same object. The probe records the calls made by timed actions together with
 * the frame they arrived in, while the animator keeps its own list of plays. Frames last a
 * sixtieth of a second, so the expected times can be counted in whole frames. The last tests cover
 * definitions that must be refused and the simpler Animation component, which has no states.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MediaProbe.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"

using namespace engine;
using mediatest::MediaProbe;
using mediatest::Received;

namespace {

// Members are initialised in the order declared, so the world has to come first and the host
// before the components added to it. The panel is a child of the host and serves as the target of
// a hide action.
struct AnimatorFixture : ::testing::Test {
  World world;
  Object* host = world.createObject("host");
  Object* panel = world.createObject("Panel", host);
  MediaProbe* probe = host->addComponent<MediaProbe>();
  Animator* anim = host->addComponent<Animator>();

  // The definition is registered first and then fetched by name for the controller. Until this is
  // called the animator has no definition, which the test of unknown states relies on.
  void define(const nlohmann::json& states) {
    world.module<AnimationModule>().registerDefinition("Test", {{"states", states}});
    anim->controller.definition = world.module<AnimationModule>().definition("Test");
  }
};

TEST_F(AnimatorFixture, PlayKeepsARunningStateWhilePlayFromStartRestartsIt) {
  define({{"Walk", {{"length", 1.0}}}, {"Idle", nlohmann::json::object()}});
  anim->Play("Walk");
  world.runFrames(30);
  anim->Play("Walk");  // already there: nothing, the clock runs on
  EXPECT_FLOAT_EQ(anim->stateTime(), 0.5f);
  ASSERT_EQ(anim->plays().size(), 1u);
  anim->PlayFromStart("Walk");
  EXPECT_EQ(anim->stateTime(), 0.0f);
  anim->Play("Idle");
  anim->Play("Walk");
  // The plays are Walk, Walk from the start, Idle and Walk. The Play call made while Walk was
  // running left no entry, so Walk counts three and not four.
  ASSERT_EQ(anim->plays().size(), 4u);
  EXPECT_FALSE(anim->plays()[0].fromStart);
  EXPECT_TRUE(anim->plays()[1].fromStart);
  EXPECT_EQ(anim->plays()[1].frame, 30);
  EXPECT_EQ(anim->currentState(), "Walk");
  EXPECT_EQ(anim->playCount("Walk"), 3);
  EXPECT_EQ(world.module<AnimationModule>().plays().back().object, "host");
}

TEST_F(AnimatorFixture, TimedActionsFireInStepSevenAsTheClockPassesThem) {
  // The actions are listed out of time order on purpose: the one at 0.0 must fire before the one
  // at 0.5. Two share the time 1.0, and both have to fire in the same frame.
  define({{"Open",
           {{"length", 1.0},
            {"actions",
             {{{"time", 0.5}, {"call", "Take"}, {"arg", 2}},
              {{"time", 0.0}, {"call", "Take"}, {"arg", 1}},
              {{"time", 1.0}, {"hide", "Panel"}},
              {{"time", 1.0}, {"call", "Ping"}}}}}}});
  world.runFrames(2);
  // Played after frame 2, so the clock first moves in frame 3 and the action at 0.0 fires there.
  // Half a second is 30 frames, giving 2 + 30 = 32, and the full second gives 2 + 60 = 62.
  anim->PlayFromStart("Open");  // between frames 2 and 3
  world.frame();
  EXPECT_EQ(probe->got, (std::vector<Received>{{"Take 1", 3}}));
  world.runFrames(28);  // 0.5 s after the play is frame 32
  EXPECT_EQ(probe->got.size(), 1u);
  world.frame();
  ASSERT_EQ(probe->got.size(), 2u);
  EXPECT_EQ(probe->got[1], (Received{"Take 2", 32}));
  world.runFrames(29);
  EXPECT_TRUE(panel->shown());
  world.frame();  // frame 62: 1 s
  EXPECT_FALSE(panel->shown());
  EXPECT_EQ(probe->got.back(), (Received{"Ping", 62}));
  world.runFrames(60);  // a non-looping state fires nothing more
  EXPECT_EQ(probe->got.size(), 3u);
}

TEST_F(AnimatorFixture, ClockFollowsTheTimeScaleAndStopsWhileInactive) {
  define({{"Spin", {{"length", 0.5}, {"loop", true}, {"actions", {{{"time", 0.25}, {"call", "Ping"}}}}}}});
  anim->PlayFromStart("Spin");
  world.setTimeScale(0.5f);
  // 60 frames at half speed advance the clock by 0.5 s, exactly the length of the loop. The action
  // at 0.25 is passed once and the clock wraps to zero.
  world.runFrames(60);  // 0.5 s scaled: one cycle
  EXPECT_EQ(probe->got.size(), 1u);
  EXPECT_NEAR(anim->stateTime(), 0.0f, 1e-6);
  world.setTimeScale(0.0f);
  world.runFrames(60);
  EXPECT_EQ(anim->stateTime(), 0.0f);
  world.setTimeScale(1.0f);
  anim->setEnabled(false);
  world.runFrames(60);
  EXPECT_EQ(probe->got.size(), 1u);
  anim->setEnabled(true);
  // At full speed 60 frames are 1 s, two loops of 0.5 s, so the count rises from 1 to 3. The
  // frames spent disabled are not caught up.
  world.runFrames(60);  // two cycles
  EXPECT_EQ(probe->got.size(), 3u);
}

// State A's action calls the animator itself by method name. B becomes current in the same frame,
// but its clock stays at 0 and its own action waits for frame 2. This also keeps two states that
// play each other from looping within one frame.
TEST_F(AnimatorFixture, AStatePlayedByAnActionStartsInTheNextStepSeven) {
  define({{"A", {{"actions", {{{"time", 0.0}, {"call", "PlayFromStart"}, {"arg", "B"}}}}}},
          {"B", {{"actions", {{{"time", 0.0}, {"call", "Take"}, {"arg", 9}}}}}}});
  anim->PlayFromStart("A");
  world.frame();
  EXPECT_EQ(anim->currentState(), "B");
  EXPECT_TRUE(probe->got.empty());
  EXPECT_EQ(anim->stateTime(), 0.0f);
  world.frame();
  EXPECT_EQ(probe->got, (std::vector<Received>{{"Take 9", 2}}));
}

TEST_F(AnimatorFixture, UnknownStatesAreRecordedAndWarnedABareAnimatorTakesAny) {
  anim->SetBool("Walk", true);
  anim->SetTrigger("One");
  anim->Play("Anything");
  EXPECT_EQ(world.log().count(LogLevel::Warning), 0);
  EXPECT_TRUE(anim->GetBool("Walk"));
  EXPECT_TRUE(anim->GetTrigger("One"));
  anim->ResetTrigger("One");
  EXPECT_FALSE(anim->GetTrigger("One"));
  EXPECT_EQ(anim->GetInteger("never"), 0);

  define({{"Idle", nlohmann::json::object()}});
  // With a definition in place an unknown name is warned about, yet it still becomes the current
  // state and is recorded, marked as not known.
  anim->Play("Missing");
  EXPECT_EQ(world.log().count(LogLevel::Warning, "unknown animator state \"Missing\""), 1);
  EXPECT_EQ(anim->currentState(), "Missing");
  EXPECT_FALSE(anim->plays().back().known);
}

TEST_F(AnimatorFixture, PlaysOnTheNearestAnimatorUpward) {
  // The search climbs from the leaf through the panel to the host, two levels up. An object with
  // no animator above it, or a null object, gives null.
  Object* leaf = world.createObject("leaf", panel);
  EXPECT_EQ(playOnNearestAnimator(leaf, "BigScale1"), anim);
  EXPECT_TRUE(anim->plays().back().fromStart);
  Object* loose = world.createObject("loose");
  EXPECT_EQ(playOnNearestAnimator(loose, "BigScale1"), nullptr);
  EXPECT_EQ(playOnNearestAnimator(nullptr, "BigScale1"), nullptr);
}

TEST(AnimatorDefinition, FaultsAreNamed) {
  // Called for its effect, not its result: the cases below use Ping as a valid method, so its
  // class has to be known for the parser to reach the fault under test.
  MediaProbe::StaticClass();
  struct Case {
    nlohmann::json def;
    const char* error;
  } cases[] = {
      {{{"states", {{"S", {{"actions", {{{"time", 0}, {"call", "NoSuchMethodAnywhere"}}}}}}}}}, "NoSuchMethodAnywhere"},
      {{{"states", {{"S", {{"length", 1}, {"actions", {{{"time", 2}, {"call", "Ping"}}}}}}}}}, "beyond"},
      {{{"states", {{"S", {{"actions", {{{"time", -1}, {"call", "Ping"}}}}}}}}}, "time"},
      {{{"states", {{"S", {{"actions", {{{"time", 0}, {"call", "Ping"}, {"show", "X"}}}}}}}}}, "exactly one"},
      {{{"states", {{"S", {{"loop", true}}}}}}, "looping"},
      {{{"entry", "Nope"}, {"states", nlohmann::json::object()}}, "entry"},
      {{{"stats", nlohmann::json::object()}}, "unknown key"},
  };
  for (const auto& c : cases) {
    try {
      AnimatorDefinition::parse(c.def, "animator \"T\"");
      ADD_FAILURE() << "accepted " << c.def.dump();
    } catch (const std::runtime_error& e) {
      // The message must name both the particular fault and the definition it came from, so that a
      // refusal for some other reason does not pass.
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("animator \"T\""), std::string::npos) << e.what();
    }
  }
}

TEST(LegacyAnimation, PlayRestartsAndShowingPlaysWhenAutomatic) {
  World world;
  Object* o = world.createObject("panel", nullptr, false);
  auto* a = o->addComponent<Animation>();
  a->length = 0.5f;
  a->playAutomatically = true;
  o->show();
  EXPECT_TRUE(a->isPlaying());
  world.runFrames(15);
  EXPECT_FLOAT_EQ(a->time(), 0.25f);
  a->play();
  EXPECT_EQ(a->time(), 0.0f);
  world.runFrames(30);
  EXPECT_FALSE(a->isPlaying());
  o->hide();
  o->show();
  EXPECT_TRUE(a->isPlaying());
  // The entries are frame numbers: shown before any frame ran, played by hand after 15, and shown
  // again after 30 more, at 45. The 0.5 s length is those 30 frames, which is why it had stopped
  // before the hide.
  EXPECT_EQ(a->plays(), (std::vector<int64_t>{0, 15, 45}));
}

}  // namespace
