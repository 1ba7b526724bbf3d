// Route 2 from its scene file: the fallen logs answer the player coming from
// either side, and a fall off the map lands where the player last left a
// centre, or where the chapter started them before any.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryDriver.h"
#include "world/UIHolder.h"

namespace {

class RouteTwo : public storytest::StoryTest {
 protected:
  RouteTwo() : StoryTest("route-two", 9) {}

  // A game that has just come into chapter 2.
  void open() {
    Prefs::SetInt("Scene", 2);
    EncryptedPrefs::SetString("Slot1", "Zadeshish");
    EncryptedPrefs::SetInt("ZadeshishLevel", 5);
    s.world().loadScene("Outside2");
    s.runFor(1.5);
  }
  engine::Object& debrisPanel() { return *s.world().findComponent<UIHolder>()->debrisPanel; }
  // Off the east edge and down into the volume below the world; true once
  // the player stands again near `spot`.
  bool fallAndLandAt(const engine::Vec3& spot) {
    s.teleport({460, 13, 1000});
    if (!s.runUntil([&] { return s.player().position().y < -5; }, 3)) return false;
    if (!s.runUntil([&] { return glm::distance(s.player().position(), spot) < 0.1f; }, 5)) return false;
    s.runFor(1);
    return glm::distance(s.player().position(), spot) < 0.1f && s.hub()->FP->isGrounded;
  }
};

TEST_F(RouteTwo, TheLogsAnswerFromTheSouthAndFromTheNorth) {
  open();
  const float logsZ = s.object("BeforeDurnhold/Debris/Logs")->position().z;
  struct Side {
    const char* what;
    float fromZ, towardZ;
  };
  for (const Side& side : {Side{"south", logsZ - 8, logsZ + 8}, Side{"north", logsZ + 8, logsZ - 8}}) {
    SCOPED_TRACE(side.what);
    s.teleport({310, 13, side.fromZ});
    s.runFor(0.5);
    ASSERT_FALSE(debrisPanel().shown());
    s.walkTo({310, 13, side.towardZ}, 0.8f, 4, [&] { return debrisPanel().shown(); });
    EXPECT_TRUE(debrisPanel().shown()) << log();
    // The logs still block the road.
    EXPECT_EQ(s.player().position().z < logsZ, side.fromZ < logsZ);
    // Put away without its OK button, which would clear the logs for good.
    debrisPanel().hide();
    s.hub()->M->LJoystick->show();
  }
}

// The crates by the logs come to rest on the road and stay there to the bit,
// and move again when the player walks into one.
TEST_F(RouteTwo, TheCratesRestOnTheRoadAndMoveWhenThePlayerWalksIntoThem) {
  open();
  auto crate = [&](int i) { return s.object("Crates/Crate" + std::to_string(i)); };
  s.runFor(8);
  std::vector<engine::Vec3> rest;
  for (int i = 1; i <= 3; ++i) {
    ASSERT_NE(crate(i), nullptr) << i;
    rest.push_back(crate(i)->position());
  }
  s.runFor(2);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(crate(i)->position(), rest[i - 1]) << "crate " << i << " still moves";
    EXPECT_NEAR(rest[i - 1].y, 12.5f, 0.02f) << "crate " << i << " is not on the road (its top at 12)";
  }
  const engine::Vec3 first = rest[0];
  s.teleport(first + engine::Vec3(-3, 0.5f, 0));
  s.runFor(0.5);
  s.walkTo(first + engine::Vec3(2, 0.5f, 0), 0.3f, 4);
  EXPECT_GT(glm::distance(crate(1)->position(), first), 0.05f) << log();
}

TEST_F(RouteTwo, AFallBeforeAnyCentreLandsAtTheChaptersStartAndAfterOneAtItsReturnSpot) {
  open();
  const engine::Vec3 start = s.hub()->chapterStart;
  const engine::Vec3 centre = s.object("Durnhold/CentreReturn")->position();
  ASSERT_GT(glm::distance(start, centre), 50);
  ASSERT_TRUE(fallAndLandAt(start)) << log();
  // Again: the same place.
  ASSERT_TRUE(fallAndLandAt(start)) << log();

  // Into the centre and out again by its door.
  s.teleport(s.object("Durnhold/CentreDoor")->position() + engine::Vec3(0, 0, 3));
  ASSERT_TRUE(s.enter(s.object("Durnhold/CentreDoor")->position())) << log();
  ASSERT_TRUE(fallAndLandAt(centre)) << log();

  // A new run: the chapter opens at the centre's save point, and a fall lands there.
  s.close();
  s.open();
  s.world().loadScene("Outside2");
  s.runFor(1.5);
  EXPECT_LT(glm::distance(s.player().position(), centre), 0.1f);
  ASSERT_TRUE(fallAndLandAt(centre)) << log();
  EXPECT_TRUE(storytest::problems(s.world()).empty()) << log();
}

}  // namespace
