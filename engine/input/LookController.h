#pragma once
// Touch-drag look: each frame step the injected drag turns its object's
// heading (x) and a camera's pitch (y, dragging up looks up), by
// `rotationSpeed` degrees per pixel; the pitch stays within ±80°.
#include "engine/core/Component.h"

namespace engine {

class LookController : public Component {
  ENGINE_COMPONENT(LookController)
 public:
  static void Describe(ClassDef<LookController>& d);

  static constexpr float kPitchLimit = 80.0f;

  float rotationSpeed = 0.2f;
  // The object pitched; unset: the first camera on or below its object.
  Ref<Object> camera;

  // The pitched object's pitch in -180..180 degrees (0 without one).
  float pitch() const;

  void Update() override;

 private:
  Object* pitchTarget() const;
};

}  // namespace engine
