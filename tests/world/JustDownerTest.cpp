// Playing "Downer" and hiding the experience bar for three seconds.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "tests/support/TestWorld.h"
#include "world/JustDowner.h"
#include "world/JustFly.h"

namespace {

using testsupport::kFrame50;

// Members are initialised in the order they are declared, so the object has to stay above the two
// components added to it.
struct Downer : testsupport::WorldTest {
  engine::Object* o = world.createObject("Creature");
  engine::Animator* anim = o->addComponent<engine::Animator>();
  JustDowner* d = o->addComponent<JustDowner>();
  void SetUp() override { d->anim = anim; }
};

TEST_F(Downer, HidesTheGivenBarOrTheOneNamedXPBar) {
  for (bool given : {true, false}) {
    engine::Object* bar = world.createObject(given ? "Bar" : "XPBar");
    // The first pass hands the bar over directly. The second leaves the reference null, so the bar
    // can only be found by its name.
    d->xpvar = given ? bar : nullptr;
    world.send(o, "P");
    world.send(o, "P");  // from its start both times
    ASSERT_GE(anim->plays().size(), 2u);
    EXPECT_EQ(anim->plays().back().state, "Downer");
    EXPECT_TRUE(anim->plays().back().fromStart);
    EXPECT_FALSE(bar->shown()) << given;
    // Three seconds at 50 frames a second are 150 frames: after 149 the bar is still hidden, and
    // one more brings it back.
    frames(149);
    EXPECT_FALSE(bar->shown()) << given;
    frames(1);
    EXPECT_TRUE(bar->shown()) << given;
    // Removing the bar and running a frame lets the next pass start without it.
    world.destroy(bar);
    frames(1);
  }
}

TEST_F(Downer, WithoutABarItWarns) {
  world.send(o, "P");
  EXPECT_EQ(anim->playCount("Downer"), 1);
  EXPECT_EQ(world.log().count(engine::LogLevel::Warning, "\"XPBar\""), 1);
}

TEST(JustFly, SetsFlyOnItsAnimatorAtStart) {
  engine::World world;
  engine::Object* o = world.createObject("Bird");
  auto* anim = o->addComponent<engine::Animator>();
  o->addComponent<JustFly>();
  // Adding the component is not enough to raise the flag; its start step does that in the first
  // frame.
  EXPECT_FALSE(anim->GetBool("Fly"));
  world.frame(kFrame50);
  EXPECT_TRUE(anim->GetBool("Fly"));
}

}  // namespace
