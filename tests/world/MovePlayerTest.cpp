// Door and cave warps: the fade, the arrival, and the release of the player.
#include "WarpWorld.h"
#include "engine/render/Camera.h"
#include "world/CaveTrigger.h"
#include "world/MovePlayer.h"

using namespace engine;
using namespace warptest;

namespace {

// Walks a body onto door and cave volumes and checks the warp by stepping simulated time. A door
// freezes the player's mover and stick, fades to black, moves the hub's object to the destination
// about one second in, then lets go and fades back. A cave takes about half that time and moves
// the entering body instead. Doors adds the centre return spot and a tilted main camera to the
// shared WarpWorld, and door() builds its volume hidden so that the destination is set before the
// door is shown.
struct Doors : WarpWorld {
  Object* centreSpot = nullptr;
  Object* camera = nullptr;
  void SetUp() override {
    WarpWorld::SetUp();
    centreSpot = spot("CentreReturn", Vec3(-5, 0, 3), 180);
    manager->CenterReturnSpot = centreSpot;
    camera = world.createObject("Camera");
    camera->setTag(Camera::kMainTag);
    camera->addComponent<Camera>();
    camera->setEulerAngles(Vec3(20, 30, 0));
  }
  MovePlayer* door(const std::string& name, Object* destination) {
    auto* d = volume<MovePlayer>(name, false);
    // Must come before show(): a door named CenterTrigger has dropped its destination by the time
    // door() returns, and a later assignment would put it back.
    d->Destination = destination;
    d->object().show();
    d->p = hub;
    d->M = manager;
    return d;
  }
};

void expectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Doors, FadesMovesThePlayerAndReleasesIt) {
  Object* target = spot("Inside", Vec3(10, 1, 20), 90);
  door("Door", target);
  Object* player = body();
  // Pushed off centre so that the reset to (0, 0) at the release can be seen.
  knob->setAnchoredPosition(Vec2(30, 40));
  steps(1);
  player->setPosition(Vec3(0, 0, 0));
  steps(1);
  // Frozen and fading to black.
  EXPECT_FALSE(mover->enabled());
  EXPECT_FALSE(stick->enabled());
  EXPECT_FALSE(manager->LJoystick->shown());
  EXPECT_EQ(ui->blk->color, Color::black());
  EXPECT_GT(ui->blk->fadeAlpha(), 0.0f);
  seconds(0.5);
  EXPECT_FLOAT_EQ(ui->blk->fadeAlpha(), 1.0f);
  // At half a second the screen is already black but the move has not happened, so the jump stays
  // hidden.
  EXPECT_NE(hub->object().position(), target->position());
  seconds(0.5);
  // The hub's object arrives with the spot's pose; everything is let go.
  expectNear(hub->object().position(), target->position());
  expectNear(hub->object().eulerAngles(), Vec3(0, 90, 0));
  EXPECT_TRUE(mover->enabled());
  EXPECT_TRUE(stick->enabled());
  EXPECT_TRUE(manager->LJoystick->shown());
  EXPECT_EQ(knob->anchoredPosition(), Vec2(0, 0));
  EXPECT_FALSE(ui->GuiderText->object().shown());
  expectNear(camera->eulerAngles(), Vec3(0, 0, 0));
  seconds(1.1);
  EXPECT_FLOAT_EQ(ui->blk->fadeAlpha(), 0.0f);
}

TEST_F(Doors, OnlyThePlayerOpensADoor) {
  door("Door", spot("Inside", Vec3(10, 1, 20)));
  Object* other = body("Untagged");
  steps(1);
  other->setPosition(Vec3(0, 0, 0));
  seconds(1.5);
  EXPECT_TRUE(mover->enabled());
  EXPECT_FLOAT_EQ(ui->blk->fadeAlpha(), 1.0f);  // untouched from its start
  expectNear(hub->object().position(), Vec3(0, 0, 0));
}

TEST_F(Doors, CentreDoorAndUnsetDestinationLeadToTheCentreReturnSpot) {
  MovePlayer* centre = door("CenterTrigger", spot("Ignored", Vec3(50, 0, 50)));
  EXPECT_FALSE(centre->Destination.isSet());
  MovePlayer* plain = door("Door", nullptr);
  // Moved before the first step so that the two doors do not overlap; the player could otherwise
  // enter both at the origin.
  plain->object().setPosition(Vec3(0, 0, 30));
  Object* player = body();
  steps(1);
  player->setPosition(Vec3(0, 0, 0));
  seconds(1.1);
  expectNear(hub->object().position(), centreSpot->position());
  // The plain door keeps the centre spot once it has used it.
  hub->object().setPosition(Vec3(0, 0, 0));
  // With the hub back at the origin, reaching (-5, 0, 3) again has to be the plain door's own
  // doing.
  player->setPosition(Vec3(0, 0, 30));
  seconds(1.1);
  EXPECT_EQ(plain->Destination.get(), centreSpot);
  expectNear(hub->object().position(), centreSpot->position());
}

TEST_F(Doors, MartSpotShowsTheMart) {
  Object* mart = world.createObject("Mart", nullptr, false);
  manager->MartGO = mart;
  door("Door", spot("MartSpot", Vec3(4, 0, 4)));
  Object* player = body();
  steps(1);
  player->setPosition(Vec3(0, 0, 0));
  // 0.9 s and then 0.2 s more bracket the arrival at about 1 s: the mart appears with the move,
  // not at the entry.
  seconds(0.9);
  EXPECT_FALSE(mart->shown());
  seconds(0.2);
  EXPECT_TRUE(mart->shown());
}

TEST_F(Doors, NowhereToGoLogsAndStillReleasesThePlayer) {
  // With the centre return spot gone as well, a door without a destination has nothing to fall
  // back on.
  manager->CenterReturnSpot = nullptr;
  door("Door", nullptr);
  Object* player = body();
  steps(1);
  player->setPosition(Vec3(0, 0, 0));
  seconds(1.1);
  EXPECT_EQ(errors("no Destination"), 1);
  EXPECT_TRUE(mover->enabled());
  EXPECT_TRUE(stick->enabled());
  EXPECT_TRUE(manager->LJoystick->shown());
}

TEST_F(Doors, CaveWarpMovesTheEnteringObjectAndResetsTheJoystick) {
  Object* target = spot("CaveSpot", Vec3(-30, 2, 7), 45);
  auto* cave = volume<CaveTrigger>("Cave", false);
  cave->GoToSpot = target;
  cave->object().show();
  cave->p = hub;
  Object* player = body();
  knob->setAnchoredPosition3D(Vec3(3, 4, 5));
  stickBase->setAnchoredPosition(Vec2(7, 8));
  steps(1);
  player->setPosition(Vec3(0, 0, 0));
  steps(1);
  EXPECT_FALSE(stick->enabled());
  EXPECT_TRUE(mover->enabled());  // the mover stays on during the warp
  seconds(0.4);
  expectNear(player->position(), Vec3(0, 0, 0));
  seconds(0.2);
  expectNear(player->position(), target->position());
  expectNear(player->eulerAngles(), Vec3(0, 45, 0));
  EXPECT_TRUE(stick->enabled());
  EXPECT_EQ(stick->rawAxes(), Vec2(0, 0));
  EXPECT_EQ(knob->anchoredPosition3D(), Vec3(0, 0, 0));
  EXPECT_EQ(stickBase->anchoredPosition3D(), Vec3(0, 0, 0));
  seconds(0.6);
  EXPECT_FLOAT_EQ(ui->blk->fadeAlpha(), 0.0f);
}

}  // namespace
