#pragma once
// A navigation agent without a mesh: each frame step it moves its object
// straight toward the destination at `speed` units per scaled second, turned
// to face the way it goes, until it is within `stoppingDistance` or stopped.
#include "engine/core/Component.h"
#include "engine/core/Values.h"

namespace engine {

class NavMeshAgent : public Component {
  ENGINE_COMPONENT(NavMeshAgent)
 public:
  static void Describe(ClassDef<NavMeshAgent>& d);

  float speed = 3.5f;
  float stoppingDistance = 0.0f;
  bool updateRotation = true;
  bool isStopped = false;

  // Sets the goal and moves on toward it (clears isStopped).
  void setDestination(const Vec3& target);
  const Vec3& destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  void stop() { isStopped = true; }
  void resume() { isStopped = false; }
  // Straight-line distance to the destination; 0 without one.
  float remainingDistance() const;

  void Update() override;

 private:
  Vec3 destination_{0, 0, 0};
  bool hasDestination_ = false;
};

}  // namespace engine
