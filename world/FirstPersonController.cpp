/*
 * Turns a named joystick into player movement through the joystickwalk helpers, once per physics
 * step. canWalk gates the walking: OnEnable sets it, and Stop clears it and disables the
 * component, so enabling the component undoes a stop. Collisions with objects tagged "Ground"
 * maintain isGrounded for PlayerJump, and Run changes the Speed that FixedUpdate uses.
 */
#include "world/FirstPersonController.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "world/JoystickWalk.h"

void FirstPersonController::Awake() {
  myTransform = &object();
  myRigidbody = getComponent<engine::Rigidbody>();
  rc = getComponent<engine::LookController>();
  running = false;
  // The player walks through the water object's box.
  if (engine::Object* water = world().find("Water")) {
    auto* box = water->getComponent<engine::BoxCollider>();
    auto* capsule = getComponent<engine::CapsuleCollider>();
    // The exemption covers this one pair of colliders; if either is missing, nothing changes.
    if (box && capsule) engine::Physics::ignoreCollision(world(), box, capsule);
  }
}

void FirstPersonController::OnEnable() { canWalk = true; }

void FirstPersonController::setWalking(bool walking) {
  if (!anim) return;
  anim->SetBool("Idle", !walking);
  anim->SetBool("Walk", walking);
}

void FirstPersonController::FixedUpdate() {
  engine::Vec2 axes = joystickwalk::read(world(), moveJoystickName);
  // Rest is tested before canWalk, so releasing the stick brings back the idle flags even while
  // walking is barred.
  if (joystickwalk::atRest(axes)) {
    setWalking(false);
    return;
  }
  if (!canWalk) return;
  setWalking(true);
  // No frame time is passed, so distance depends on the step rate: at 50 steps a second, a Speed
  // of 0.1 covers 5 units a second at full deflection.
  joystickwalk::step(object(), axes, Speed);
}

void FirstPersonController::OnCollisionEnter(engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("Ground")) isGrounded = true;
}

void FirstPersonController::OnCollisionExit(engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->compareTag("Ground")) isGrounded = false;
}

void FirstPersonController::Stop() {
  canWalk = false;
  // The idle flags must be set here, because a disabled component gets no further FixedUpdate to
  // set them.
  setWalking(false);
  setEnabled(false);
}

void FirstPersonController::Run() {
  running = !running;
  // Speed is overwritten, not scaled: starting at 0.1, the first call gives 0.2 and the second
  // 0.11.
  Speed = running ? 0.2f : 0.11f;
}

void FirstPersonController::Bike() { running = false; }

void FirstPersonController::OnSliderChange(float value) { rc->rotationSpeed = value; }

void FirstPersonController::PlayerJump() {
  if (!isGrounded) return;
  world().log().info("jump");
  // This replaces the whole velocity, so the body's sideways speed is dropped; joystick walking
  // continues because it translates the object.
  myRigidbody->setVelocity(engine::Vec3(0, jumpHeight, 0));
}

void FirstPersonController::Describe(engine::ClassDef<FirstPersonController>& d) {
  d.field("moveJoystickName", &FirstPersonController::moveJoystickName)
      .field("Speed", &FirstPersonController::Speed)
      .field("jumpHeight", &FirstPersonController::jumpHeight)
      .field("anim", &FirstPersonController::anim);
  d.method("Stop", &FirstPersonController::Stop)
      .method("Run", &FirstPersonController::Run)
      .method("Bike", &FirstPersonController::Bike)
      .method("OnSliderChange", &FirstPersonController::OnSliderChange)
      .method("PlayerJump", &FirstPersonController::PlayerJump);
}

ENGINE_CLASS(FirstPersonController)
