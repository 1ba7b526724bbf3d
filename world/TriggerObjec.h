#pragma once
// Shows an object while the player is inside.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TriggerObjec : public engine::Component {
  ENGINE_COMPONENT(TriggerObjec)
 public:
  engine::Ref<engine::Object> GOToSetFalse;
  bool inside = false;

  // Keeps the object's shown state in step with inside.
  void Update() override;
  // inside = true.
  void OnTriggerEnter(engine::Collider& other) override;
  // inside = false.
  void OnTriggerExit(engine::Collider& other) override;

  static void Describe(engine::ClassDef<TriggerObjec>& d);
};
