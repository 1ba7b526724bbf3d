/*
 * Moves an object straight towards its destination, a step each Update, until it is within the
 * stopping distance.
 */
#include "engine/render/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void NavMeshAgent::setDestination(const Vec3& target) {
  // A new destination also sets a stopped agent moving again.
  destination_ = target;
  hasDestination_ = true;
  isStopped = false;
}

float NavMeshAgent::remainingDistance() const {
  // Ignores stoppingDistance; 0 can mean either arrival or no destination.
  return hasDestination_ ? glm::length(destination_ - object().position()) : 0.0f;
}

void NavMeshAgent::Update() {
  if (!hasDestination_ || isStopped) return;
  const Vec3 from = object().position();
  // Negative inside the stopping distance, which ends the update below. With 5 to go,
  // stoppingDistance 1 and 10 units allowed this frame, the step is 4.
  const float left = glm::length(destination_ - from) - std::max(0.0f, stoppingDistance);
  const float step = std::min(std::max(0.0f, speed) * world().deltaTime(), left);
  if (!(step > 0.0f)) return;
  const Vec3 to = moveTowards(from, destination_, step);
  object().setPosition(to);
  // Height is left out, so the agent stays upright, and a purely vertical move keeps its rotation.
  const Vec3 flat(to.x - from.x, 0.0f, to.z - from.z);
  if (updateRotation && glm::length(flat) > 1e-6f) object().setRotation(lookRotation(flat));
}

void NavMeshAgent::Describe(ClassDef<NavMeshAgent>& d) {
  d.field("speed", &NavMeshAgent::speed).field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  d.field("updateRotation", &NavMeshAgent::updateRotation).field("isStopped", &NavMeshAgent::isStopped);
  d.method("Stop", &NavMeshAgent::stop).method("Resume", &NavMeshAgent::resume);
}

ENGINE_CLASS(NavMeshAgent)

}  // namespace engine
