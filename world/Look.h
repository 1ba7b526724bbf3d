#pragma once
// Keeps facing the target about the vertical axis.
#include "battle/Facing.h"
#include "engine/core/Object.h"

class Look : public Facing {
  ENGINE_DERIVED_COMPONENT(Look, Facing)
 public:
  engine::Ref<engine::Object> target;

  // Defaults the target to the player.
  void Start() override;
  // Faces the target at its own height.
  void Update() override;

  // Turns `self` about the vertical axis toward the target's x and z.
  static void faceAtOwnHeight(engine::Object& self, const engine::Object& target);
  // The target, or the object tagged "Player" when unset.
  static engine::Ref<engine::Object> targetOrPlayer(const engine::Ref<engine::Object>& target,
                                                    engine::World& world);

  static void Describe(engine::ClassDef<Look>& d);
};
