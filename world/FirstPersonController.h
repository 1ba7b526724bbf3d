#pragma once
// The player mover: walks the object in its own frame from the on-screen
// joystick each physics step, sets the walk and idle flags, jumps from the
// ground, toggles a run speed and passes a look sensitivity on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "engine/input/LookController.h"
#include "engine/physics/Rigidbody.h"

class FirstPersonController : public engine::Component {
  ENGINE_COMPONENT(FirstPersonController)
 public:
  std::string moveJoystickName = "Movement";
  engine::Ref<engine::Object> myTransform;
  engine::Ref<engine::Rigidbody> myRigidbody;
  engine::Ref<engine::LookController> rc;
  // Displacement per physics step at full deflection.
  float Speed = 0.1f;
  // Upward velocity of a jump.
  float jumpHeight = 5;
  bool isGrounded = false;
  bool running = false;
  bool canWalk = false;
  engine::Ref<engine::Animator> anim;

  // Takes its own body and look controller; lets the player through the "Water" box.
  void Awake() override;
  // Re-allows walking.
  void OnEnable() override;
  // Joystick walk and animator flags.
  void FixedUpdate() override;
  // Grounded on touching a "Ground" object.
  void OnCollisionEnter(engine::Collision& collision) override;
  // Airborne on leaving a "Ground" object.
  void OnCollisionExit(engine::Collision& collision) override;
  // Freezes the player: idle and disabled until enabled again.
  void Stop();
  // Toggles running and its speed.
  void Run();
  // Leaves running, keeping the speed.
  void Bike();
  // Sets the look rotation speed.
  void OnSliderChange(float value);
  // Jumps while grounded.
  void PlayerJump();

  static void Describe(engine::ClassDef<FirstPersonController>& d);

 private:
  // The animator's "Walk" and "Idle" flags; nothing without an animator.
  void setWalking(bool walking);
};
