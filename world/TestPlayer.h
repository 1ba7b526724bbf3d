#pragma once
// An early test player: joystick walk, ball throws and timed test-creature
// spawns.
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Widgets.h"

class TestPlayer : public engine::Component {
  ENGINE_COMPONENT(TestPlayer)
 public:
  std::string moveJoystickName = "Movement";
  engine::Ref<engine::Object> myTransform;
  engine::Ref<engine::Rigidbody> myRigidbody;
  engine::Ref<engine::Text> Gold;
  engine::Ref<engine::Text> Diamonds;
  engine::Ref<engine::Text> ZR;
  engine::Ref<engine::Text> CZ;
  engine::Ref<engine::Text> BattleText;
  float Speed = 0.1f;
  engine::Ref<engine::Object> Load;
  const engine::Template* Ball = nullptr;
  engine::Ref<engine::Object> ThrowSpot;
  float force = 100;
  float balls = 30;
  engine::Ref<engine::AudioSource> sfx;
  bool isGrounded = false;
  bool running = false;

  // Takes its transform and body, starts the clean-up and the repeating spawns.
  void Awake() override;
  // Joystick walk and the ground ray.
  void FixedUpdate() override;
  // Writes the "ZR" store value and the ball count.
  void Update() override;
  // Removes "L" and "L2" after 10 seconds.
  engine::Seq CleanUp();
  // Spawns the three test creatures 10 seconds apart.
  engine::Seq Spawn();
  // Throws a ball from ThrowSpot while any are left.
  void Throw();
  // Jumps while grounded.
  void PlayerJump();
  // Toggles running and its speed.
  void Run();
  // Shows Load.
  void load();
  // Does nothing.
  void GH();
  // Does nothing.
  void Restore();
  // Does nothing.
  void Buy(int i);

  static void Describe(engine::ClassDef<TestPlayer>& d);

 private:
  // Spawns the resource at the test spawn point; a missing one is warned.
  void spawnResource(const std::string& path);
};
