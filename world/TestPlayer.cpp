/*
 * Moves a test player from two callbacks: the fixed step reads the joystick, walks the object and
 * refreshes isGrounded, while the frame update rewrites two labels. Awake fetches the body that
 * PlayerJump later uses and starts the timed clean-up and spawning. Throw, PlayerJump and Run
 * share state with the updates: a jump depends on the latest ground ray, Run sets the Speed of the
 * next walk step, and Throw lowers the count shown by CZ.
 */
#include "world/TestPlayer.h"

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "world/JoystickWalk.h"

namespace {
const engine::Vec3 kSpawnPoint(20, 2, 635);
const engine::Quat kNoRotation(1, 0, 0, 0);
}  // namespace

void TestPlayer::Awake() {
  myTransform = &object();
  myRigidbody = getComponent<engine::Rigidbody>();
  start(CleanUp());
  running = false;
  start(Spawn());
  // One Spawn pass lasts 20 seconds, so a 30 second period keeps passes apart: creatures come at
  // 0, 10 and 20 seconds, then at 30, 40 and 50.
  callRepeating("Spawn", 30, 30);
}

void TestPlayer::FixedUpdate() {
  engine::Vec2 axes = joystickwalk::read(world(), moveJoystickName);
  if (!joystickwalk::atRest(axes)) joystickwalk::step(object(), axes, Speed);
  // The ray reaches 1.1 units down from the object's position, and its result stands until the
  // next fixed step.
  isGrounded = engine::Physics::raycast(world(), object().position(), engine::Vec3(0, -1, 0), 1.1f);
}

void TestPlayer::Update() {
  if (ZR) ZR->text = "Zandrels : " + engine::formatInt(Prefs::GetInt("ZR"));
  if (CZ) CZ->text = "Balls: " + engine::formatFloat(balls);
}

engine::Seq TestPlayer::CleanUp() {
  co_await engine::wait(10);
  world().destroy(world().find("L"));
  world().destroy(world().find("L2"));
}

void TestPlayer::spawnResource(const std::string& path) {
  const engine::Template* t = world().getTemplate(path);
  if (!t) {
    world().log().warning(displayName() + ": no resource \"" + path + "\" to spawn");
    return;
  }
  world().spawn(t, kSpawnPoint, kNoRotation);
}

engine::Seq TestPlayer::Spawn() {
  spawnResource("OrangeMonster");
  co_await engine::wait(10);
  spawnResource("BlueMonster");
  co_await engine::wait(10);
  spawnResource("GreenMonster");
}

void TestPlayer::Throw() {
  // Checked before the template, so an empty stock returns without logging an error. Starting from
  // 30, thirty throws bring the count to 0.
  if (balls <= 0) return;
  if (!Ball) {
    world().log().error(displayName() + ": no Ball template to throw");
    return;
  }
  engine::Object* ball = world().spawn(Ball, ThrowSpot->position(), kNoRotation);
  // A null spawn result or a ball without a Rigidbody skips the launch velocity instead of
  // dereferencing null.
  if (auto* body = ball ? ball->getComponent<engine::Rigidbody>() : nullptr)
    body->setVelocity(ThrowSpot->forward() * force * world().frameTime());
  balls -= 1;
}

void TestPlayer::PlayerJump() {
  // Replaces the whole velocity, so sideways speed is dropped as well.
  if (isGrounded) myRigidbody->setVelocity(engine::Vec3(0, 5, 0));
}

void TestPlayer::Run() {
  running = !running;
  Speed = running ? 0.2f : 0.11f;
}

void TestPlayer::load() { Load->show(); }

void TestPlayer::GH() {}

void TestPlayer::Restore() {}

void TestPlayer::Buy(int) {}

void TestPlayer::Describe(engine::ClassDef<TestPlayer>& d) {
  d.field("moveJoystickName", &TestPlayer::moveJoystickName)
      .field("Gold", &TestPlayer::Gold)
      .field("Diamonds", &TestPlayer::Diamonds)
      .field("ZR", &TestPlayer::ZR)
      .field("CZ", &TestPlayer::CZ)
      .field("BattleText", &TestPlayer::BattleText)
      .field("Speed", &TestPlayer::Speed)
      .field("Load", &TestPlayer::Load)
      .field("Ball", &TestPlayer::Ball)
      .field("ThrowSpot", &TestPlayer::ThrowSpot)
      .field("force", &TestPlayer::force)
      .field("balls", &TestPlayer::balls)
      .field("sfx", &TestPlayer::sfx)
      .field("running", &TestPlayer::running);
  d.method("Spawn", &TestPlayer::Spawn)
      .method("Throw", &TestPlayer::Throw)
      .method("PlayerJump", &TestPlayer::PlayerJump)
      .method("Run", &TestPlayer::Run)
      .method("load", &TestPlayer::load)
      .method("GH", &TestPlayer::GH)
      .method("Restore", &TestPlayer::Restore)
      .method("Buy", &TestPlayer::Buy);
}

ENGINE_CLASS(TestPlayer)
