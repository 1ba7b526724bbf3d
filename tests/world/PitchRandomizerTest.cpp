// A fresh random pitch and volume at every enabling.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/PitchRandomizer.h"

namespace {

// Scripts the random draws in pairs, pitch first and volume second, and checks that showing the
// object or re-enabling the component takes one new pair.
TEST(PitchRandomizer, DrawsPitchThenVolumeAtEveryEnabling) {
  engine::World world;
  engine::ScriptedRandom* draws = &testsupport::scriptedRandom(world);
  draws->pushFloat(0.5f);
  draws->pushFloat(0.4f);
  engine::Object* o = world.createObject("Splash", nullptr, false);
  auto* source = o->addComponent<engine::AudioSource>();
  auto* p = o->addComponent<PitchRandomizer>();
  o->show();
  EXPECT_EQ(p->a.get(), source);
  EXPECT_EQ(source->pitch, 0.5f);
  EXPECT_EQ(source->volume(), 0.4f);
  draws->pushFloat(1.5f);
  draws->pushFloat(0.25f);
  o->hide();
  o->show();
  EXPECT_EQ(source->pitch, 1.5f);
  EXPECT_EQ(source->volume(), 0.25f);
  draws->pushFloat(1.0f);
  draws->pushFloat(0.3f);
  p->setEnabled(false);
  p->setEnabled(true);
  EXPECT_EQ(source->pitch, 1.0f);
  // Nothing left over means that the last volume, 0.3, was drawn too and that the three enablings
  // took two floats each.
  EXPECT_EQ(draws->pending(), 0u);
}

}  // namespace
