#pragma once
// Faces the target like Look, pitched -90 with a clamped roll.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LookZade : public engine::Component {
  ENGINE_COMPONENT(LookZade)
 public:
  engine::Ref<engine::Object> target;

  // Defaults the target to the player.
  void Start() override;
  // Faces the target, then fixes pitch and clamps roll.
  void Update() override;

  static void Describe(engine::ClassDef<LookZade>& d);
};
