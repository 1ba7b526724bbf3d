#pragma once
// The thrown capture ball. Touching the creature's capture target (tag
// "Finish") stops it in the air and hands it to the director's capture
// struggle; touching water (tag "Water") splashes and lets it sink. It removes
// itself 10 s after it was made.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

class CzBall : public engine::Component {
  ENGINE_COMPONENT(CzBall)
 public:
  // Glow shown while the ball hangs in the air.
  engine::Ref<engine::Object> flare;
  // Shown 3 s after the ball stops.
  engine::Ref<engine::Object> effect2;
  engine::Ref<engine::Rigidbody> r;
  // Not used.
  engine::RaycastHit hit;
  // The ball's solid box.
  engine::Ref<engine::BoxCollider> bxc;
  // A capture target has been touched.
  bool entered = false;
  // Cleared when a water contact ends.
  bool inWater = false;

  // Takes its body and solid box, flies over the sea blocker, and starts its lifetime.
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // Stops the ball and begins the director's struggle; a second contact ends at once.
  engine::Seq StartCaptureProcess();
  // The ball drops.
  void Caught();
  // The ball breaks.
  void NotCaught();
  // The director began a struggle with this ball.
  void struggleBegan() { struggled_ = true; }

  static void Describe(engine::ClassDef<CzBall>& d);

 private:
  // Removes the ball 10 s after it was made.
  engine::Seq Lifetime();
  // Tells the director, once, that the ball is gone, then removes it.
  void end();

  bool struggled_ = false;
  bool ended_ = false;
};
