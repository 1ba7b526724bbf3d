#pragma once
// Keeps facing the target about the vertical axis.
#include "engine/Component.h"
#include "engine/Object.h"

class Look : public engine::Component {
  ENGINE_COMPONENT(Look)
 public:
  engine::Ref<engine::Object> target;

  // Defaults the target to the player.
  void Start() override;
  // Faces the target at its own height.
  void Update() override;

  static void Describe(engine::ClassDef<Look>& d);
};
