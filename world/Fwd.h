#pragma once
// Moves steadily along one of its own axes.
#include "engine/core/Component.h"

class Fwd : public engine::Component {
  ENGINE_COMPONENT(Fwd)
 public:
  enum class Aziz : int { forward = 0, back = 1, right = 2, left = 3 };

  Fwd::Aziz Z = Aziz::forward;
  float speed = 0;

  // Moves by the direction times speed per second.
  void FixedUpdate() override;

  static void Describe(engine::ClassDef<Fwd>& d);
};

ENGINE_ENUM(Fwd::Aziz, {{"forward", 0}, {"back", 1}, {"right", 2}, {"left", 3}})
