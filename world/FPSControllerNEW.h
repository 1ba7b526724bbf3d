#pragma once
// A character-controller mover with gravity, footsteps and crouching,
// read from a fixed on-screen joystick (or the keyboard axes in editor mode).
#include "engine/core/Component.h"
#include "engine/core/Values.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CharacterController.h"

class FPSControllerNEW : public engine::Component {
  ENGINE_COMPONENT(FPSControllerNEW)
 public:
  float gravity = -9.81f;
  float forwardSpeed = 4;
  float jumpSpeed = 8;
  bool canWalk = true;
  bool editor = false;
  engine::Ref<engine::Joystick> moveFJ;
  engine::Ref<engine::Animator> bodyAnim;
  engine::Ref<engine::AudioSource> a_source;
  engine::Ref<engine::CharacterController> character;
  engine::Vec3 veloc{0, 0, 0};
  bool walking = false;
  float walkTimer = 0;
  bool playerCrouch = false;
  float timeInAir = 0;

  // Resets the air time and takes its controller and audio source.
  void Awake() override;
  // Walk flags and the controller move with gravity; overridable.
  void FixedUpdate() override;
  // Footstep timer.
  void Update() override;
  // Enters or leaves the crouch.
  void ToggleCrouch();
  // Moves the controller up by jumpSpeed.
  void Jump();

  static void Describe(engine::ClassDef<FPSControllerNEW>& d);

 private:
  // The animator's "walk" and "idle" flags; nothing without an animator.
  void setWalk(bool walk, bool idle);
};
