// The body player of the prologue and the episodes, from their scene files:
// it stands on the "Ground" floor, the Jump button beside the joystick lifts
// it and it lands where it rose (lower by the prologue's shore), and walking
// into any edge of the floor keeps it on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "creatures/Prefs.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Widgets.h"
#include "episodes/Three.h"
#include "tests/episodes/EpisodeWorld.h"
#include "tests/episodes/PrologueStage.h"
#include "world/FirstPersonController.h"

using namespace engine;

namespace {

struct Rise {
  float top = 0;     // highest point above the start
  float landed = 0;  // height above the start, 0.5 s after touching down
  bool ok = false;   // rose off the ground and touched it again in time
};

// Presses the button and follows the player until it is grounded again.
Rise jump(World& world, Button& button, Object& player, FirstPersonController& fp) {
  const float start = player.position().y;
  Rise r;
  button.click();
  bool left = false;
  r.ok = episodetest::runUntil(world, [&] {
    r.top = std::max(r.top, player.position().y - start);
    left = left || !fp.isGrounded;
    return left && fp.isGrounded;
  }, 4);
  world.runFor(0.5);
  r.landed = player.position().y - start;
  return r;
}

// The object tagged "Player", hidden or not.
Object* playerOf(World& world) {
  for (Object* o : world.objects())
    if (o->compareTag("Player")) return o;
  return nullptr;
}

// Runs until the player is shown, free to walk, on the ground, with the Jump button shown.
bool untilFree(World& world, Object& player, FirstPersonController& fp, Object& button, double limit) {
  return episodetest::runUntil(world, [&] {
    return player.shownInHierarchy() && fp.enabled() && fp.canWalk && fp.isGrounded && button.shownInHierarchy();
  }, limit);
}

TEST(PrologueJump, TheButtonLiftsThePlayerLowerOnTheShoreAndFullAgainAfter) {
  prologuetest::PrologueStage s;
  Object& button = s.at("Canvas/Joystick/Jump");
  s.frames(1);
  EXPECT_FALSE(button.shownInHierarchy());  // hidden with the joystick while the opening holds the player
  s.throughOpening();
  ASSERT_TRUE(button.shownInHierarchy());
  FirstPersonController& fp = *s.director->fp;
  ASSERT_TRUE(fp.isGrounded);
  Button& press = *button.getComponent<Button>();

  // A jump of 5 units a second under gravity rises about 1.27; of 3.5, about 0.62.
  Rise full = jump(s.world, press, s.player(), fp);
  ASSERT_TRUE(full.ok) << "highest " << full.top;
  EXPECT_GT(full.top, 1.0f);
  EXPECT_LT(full.top, 1.5f);
  EXPECT_NEAR(full.landed, 0, 0.05f);

  // On the shore, clear of the water volume at its middle.
  s.enter("ShoreTrig", Vec3(0, 0, 10));
  ASSERT_FLOAT_EQ(fp.jumpHeight, 3.5f);
  ASSERT_TRUE(fp.isGrounded);
  Rise shore = jump(s.world, press, s.player(), fp);
  ASSERT_TRUE(shore.ok) << "highest " << shore.top;
  EXPECT_GT(shore.top, 0.45f);
  EXPECT_LT(shore.top, 0.8f);
  EXPECT_NEAR(shore.landed, 0, 0.05f);
  EXPECT_FLOAT_EQ(fp.jumpHeight, 3.5f);  // landing inside keeps it low

  s.leave();
  ASSERT_FLOAT_EQ(fp.jumpHeight, 5.0f);
  Rise again = jump(s.world, press, s.player(), fp);
  ASSERT_TRUE(again.ok) << "highest " << again.top;
  EXPECT_NEAR(again.top, full.top, 0.05f);
  EXPECT_NEAR(again.landed, 0, 0.05f);
  EXPECT_EQ(episodetest::problems(s.world), "");
}

// Every episode scene whose player carries the mover: once the player is
// free, the Jump button lifts it off the floor and it lands again.
TEST(EpisodeJump, TheButtonLiftsThePlayerWhoLandsInEveryEpisode) {
  for (const char* scene : {"1", "2", "3"}) {
    SCOPED_TRACE(scene);
    World world{episodetest::memoryStore()};
    Prefs::SetString("Slot1", "Sirroden");
    world.loadScene(scene);
    Object* player = playerOf(world);
    ASSERT_NE(player, nullptr);
    FirstPersonController& fp = *player->getComponent<FirstPersonController>();
    Object& button = *world.find("Canvas")->child("Joystick/Jump");
    ASSERT_TRUE(untilFree(world, *player, fp, button, 30));
    if (std::string(scene) == "3") {  // the tour's blocker takes the taps until it is tapped away
      Object* blocker = world.find("Blocker");
      ASSERT_NE(blocker, nullptr);
      Three& three = *world.findComponent<Three>();
      ASSERT_TRUE(episodetest::runUntil(world, [&] { return three.tutFinished; }, 30));
      blocker->getComponent<Button>()->click();
      episodetest::runUntil(world, [&] { return !world.find("Blocker"); }, 1);
    }
    Rise r = jump(world, *button.getComponent<Button>(), *player, fp);
    ASSERT_TRUE(r.ok) << "highest " << r.top;
    EXPECT_GT(r.top, 1.0f);
    EXPECT_LT(r.top, 1.5f);
    EXPECT_NEAR(r.landed, 0, 0.05f);
    EXPECT_EQ(episodetest::problems(world), "");
  }
}

// From a lane inside each floor (clear of the volumes), the player walks two
// seconds into each edge: it stays on the floor, standing.
TEST(EpisodeFloor, WalkingIntoEveryEdgeKeepsThePlayerOnTheFloor) {
  const struct {
    const char* scene;
    float x0, x1, z0, z1;  // the floor's extent
    float laneX, laneZ;
  } rows[] = {
      {"New", -30, 10, -30, 30, -20, 10},  // east: the sea wall along the shore
      {"1", -20, 20, -20, 40, 10, 10},
      {"2", -10, 10, -10, 30, 7, 2},
      {"3", -40, 80, -50, 70, -20, -20},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.scene);
    World world{episodetest::memoryStore()};
    Prefs::SetString("gdpr", "1");
    Prefs::SetString("Slot1", "Sirroden");
    world.loadScene(r.scene);
    Object* player = playerOf(world);
    ASSERT_NE(player, nullptr);
    FirstPersonController& fp = *player->getComponent<FirstPersonController>();
    ASSERT_TRUE(untilFree(world, *player, fp, *world.find("Canvas")->child("Joystick/Jump"), 60));
    const float rest = player->position().y;
    const struct {
      const char* edge;
      Vec3 from;
      float yaw;  // degrees about the vertical: 0 faces +z
    } edges[] = {
        {"west", Vec3(r.x0 + 2, rest, r.laneZ), -90},
        {"east", Vec3(r.x1 - 2, rest, r.laneZ), 90},
        {"south", Vec3(r.laneX, rest, r.z0 + 2), 180},
        {"north", Vec3(r.laneX, rest, r.z1 - 2), 0},
    };
    auto& input = world.module<InputModule>();
    for (const auto& e : edges) {
      SCOPED_TRACE(e.edge);
      player->setPosition(e.from);
      player->setRotation(glm::angleAxis(glm::radians(e.yaw), Vec3(0, 1, 0)));
      input.setJoystick("Movement", Vec2(0, 1));
      world.runFor(2);
      input.setJoystick("Movement", Vec2(0, 0));
      world.runFor(0.2);
      const Vec3 p = player->position();
      EXPECT_GE(p.x, r.x0);
      EXPECT_LE(p.x, r.x1);
      EXPECT_GE(p.z, r.z0);
      EXPECT_LE(p.z, r.z1);
      EXPECT_NEAR(p.y, rest, 0.05f);
      EXPECT_TRUE(fp.isGrounded);
      EXPECT_GT(glm::distance(p, e.from), 1.0f);  // it did walk
    }
    EXPECT_EQ(episodetest::problems(world), "");
  }
}

}  // namespace
