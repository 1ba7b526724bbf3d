#pragma once
// Spins about one of its own axes.
#include "engine/core/Component.h"

class RotateAxis : public engine::Component {
  ENGINE_COMPONENT(RotateAxis)
 public:
  enum class Axix : int { Up = 0, left = 1, right = 2, down = 3, y = 4, x = 5, z = 6 };

  RotateAxis::Axix X = Axix::Up;
  // Degrees per second.
  float speed = 0;

  // Spins.
  void FixedUpdate() override;

  static void Describe(engine::ClassDef<RotateAxis>& d);
};

ENGINE_ENUM(RotateAxis::Axix,
            {{"Up", 0}, {"left", 1}, {"right", 2}, {"down", 3}, {"y", 4}, {"x", 5}, {"z", 6}})
