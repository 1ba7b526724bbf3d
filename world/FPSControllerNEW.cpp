/*
 * Moves a character controller in two halves that share the walking flag: FixedUpdate reads the
 * input, sets the flag and moves the body, and Update turns the flag into footstep sounds.
 * ToggleCrouch and Jump move the same controller directly, without touching the fall speed kept in
 * veloc. The moves need character, which comes from the described fields or from Awake.
 */
#include "world/FPSControllerNEW.h"

#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"

void FPSControllerNEW::Awake() {
  timeInAir = 0;
  canWalk = true;
  // A component found on the object replaces the described reference; otherwise the described one
  // stays.
  if (auto* c = getComponent<engine::CharacterController>()) character = c;
  if (auto* a = getComponent<engine::AudioSource>()) a_source = a;
}

void FPSControllerNEW::setWalk(bool walk, bool idle) {
  if (!bodyAnim) return;
  bodyAnim->SetBool("walk", walk);
  bodyAnim->SetBool("idle", idle);
}

void FPSControllerNEW::FixedUpdate() {
  if (editor) {
    auto& input = world().module<engine::InputModule>();
    walking = input.axis("Horizontal") > 0 || input.axis("Vertical") > 0;
    setWalk(walking, !walking);
    // Editor mode ends here, so it sets the flags but applies neither movement nor gravity.
    return;
  }
  if (!canWalk) {
    // Neither walk nor idle is set while walking is barred, and a disabled component leaves the
    // animator alone.
    if (enabled()) setWalk(false, false);
    return;
  }
  engine::Vec2 axes = moveFJ ? moveFJ->axes() : engine::Vec2(0, 0);
  walking = std::fabs(axes.x) != std::fabs(axes.y);
  setWalk(walking, !walking);
  float dt = world().frameTime();
  character->move((object().right() * axes.x + object().forward() * axes.y) * forwardSpeed * dt);
  // Frame time enters twice, once for speed and once for distance: from rest, a step of 0.02 gives
  // a speed of -0.1962 and a drop of about 0.0039.
  veloc.y += gravity * dt;
  character->move(veloc * dt);
  // Standing on the ground holds the fall speed at zero instead of letting it grow without end.
  if (character->isGrounded() && veloc.y < 0) veloc.y = 0;
}

void FPSControllerNEW::Update() {
  if (!walking) {
    walkTimer = 0;
    return;
  }
  // Rest zeroes the timer, so the first walking frame sounds at once; later steps wait until 0.6 s
  // has been counted down.
  if (walkTimer <= 0) {
    if (a_source) a_source->play();
    walkTimer = 0.6f;
  } else {
    walkTimer -= world().frameTime();
  }
}

void FPSControllerNEW::ToggleCrouch() {
  playerCrouch = !playerCrouch;
  if (!playerCrouch) {
    character->height = 1.9f;
    character->move(engine::Vec3(0, 2, 0));
  } else {
    character->height = 0.6f;
    character->center = engine::Vec3(0, 0, 0);
  }
}

void FPSControllerNEW::Jump() { character->move(engine::Vec3(0, jumpSpeed, 0)); }

void FPSControllerNEW::Describe(engine::ClassDef<FPSControllerNEW>& d) {
  d.field("gravity", &FPSControllerNEW::gravity)
      .field("forwardSpeed", &FPSControllerNEW::forwardSpeed)
      .field("jumpSpeed", &FPSControllerNEW::jumpSpeed)
      .field("canWalk", &FPSControllerNEW::canWalk)
      .field("editor", &FPSControllerNEW::editor)
      .field("moveFJ", &FPSControllerNEW::moveFJ)
      .field("bodyAnim", &FPSControllerNEW::bodyAnim)
      .field("a_source", &FPSControllerNEW::a_source)
      .field("character", &FPSControllerNEW::character);
  d.method("ToggleCrouch", &FPSControllerNEW::ToggleCrouch)
      .method("Jump", &FPSControllerNEW::Jump);
}

ENGINE_CLASS(FPSControllerNEW)
