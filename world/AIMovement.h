#pragma once
// A wandering creature: alternating walk and idle phases, random turns, and a
// turn away from obstacles.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Values.h"
#include "engine/animation/Animator.h"
#include "world/HeadingTurn.h"

class AIMovement : public engine::Component {
  ENGINE_COMPONENT(AIMovement)
 public:
  // Yes: wander; No: animate and turn in place; YOnly: wander at a fixed height; ForwardOnly: drift.
  enum class T : int { Yes = 0, No = 1, YOnly = 2, ForwardOnly = 3 };

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> P;
  engine::Vec3 vec{0, 0, 0};
  engine::Vec3 myFwd{0, 0, 0};
  float timer = 100;
  float speed = 0;
  bool move = false;
  AIMovement::T Moveable = T::Yes;
  float spotY = 0;

  // Remembers the start state and finds the animator.
  void Start() override;
  // Begins the walk and turn cycles, except for ForwardOnly.
  void OnEnable() override;
  // Walks, avoids obstacles, keeps the height or drifts.
  void FixedUpdate() override;
  // Flips the walk phase and schedules the next one.
  void WalkCycle();
  // After wait, a random turn, then again.
  engine::Seq TurnCycle(float wait);
  // Turns gradually toward a heading.
  engine::Seq TurnToward(float heading);
  // Turns at once away from an obstacle.
  void ObstacleTurn();

  static void Describe(engine::ClassDef<AIMovement>& d);

 private:
  // On the object, else below it, else a new one on the object.
  void findAnimator();
  heading::Turns turns_;
};

ENGINE_ENUM(AIMovement::T, {{"Yes", 0}, {"No", 1}, {"YOnly", 2}, {"ForwardOnly", 3}})
