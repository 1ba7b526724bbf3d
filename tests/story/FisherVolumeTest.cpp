// Home Town's fisher from the scene file: every walk into the volume around
// him turns him away, and a thousand of them still leave one turn cycle.
#include <gtest/gtest.h>

#include "StoryDriver.h"
#include "world/HeadingTurn.h"
#include "world/TurnAround.h"

namespace {

class FisherVolume : public storytest::StoryTest {
 protected:
  FisherVolume() : StoryTest("fisher", 8) {}
};

TEST_F(FisherVolume, AThousandEntriesKeepOneTurnCycle) {
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetInt("ZadeshishLevel", 5);
  s.world().loadScene("Outside");
  s.runFor(1.5);
  engine::Object& fisher = *s.object("Tessomb/Fisher");
  ASSERT_NE(fisher.getComponent<TurnAround>(), nullptr);
  const engine::Vec3 near = fisher.position() + engine::Vec3(1.5f, 0, 0);
  const engine::Vec3 away = fisher.position() + engine::Vec3(12, 0, 0);
  auto enter = [&] {
    s.teleport(near);
    s.world().frame();
    s.teleport(away);
    s.world().frame();
  };
  enter();
  s.runFor(1);
  const size_t running = s.world().scheduler().runningSequences();
  for (int i = 0; i < 1000; ++i) {
    const float before = fisher.eulerAngles().y;
    enter();
    if (i % 100 == 0) {
      EXPECT_FALSE(heading::reached(fisher.eulerAngles().y, before)) << "entry " << i;
    }
    // Gradual turns and the scene's own sequences come and go; entries add
    // no cycle each (a thousand would show here).
    if (i % 250 == 249) {
      EXPECT_LT(s.world().scheduler().runningSequences(), running + 50) << "entry " << i;
    }
  }
  EXPECT_TRUE(storytest::problems(s.world()).empty()) << log();
}

}  // namespace
