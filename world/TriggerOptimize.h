#pragma once
// Switches a group of objects on or off as the player enters and leaves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TriggerOptimize : public engine::Component {
  ENGINE_COMPONENT(TriggerOptimize)
 public:
  enum class T : int { TurnOnWhenLeave = 0, TurnOffWhenLeave = 1 };

  TriggerOptimize::T Option = T::TurnOnWhenLeave;
  std::vector<engine::Ref<engine::Object>> GO;
  bool InTrigger = false;

  // Starts the short postponement that sets the outside state.
  void Start() override;
  // Inside state.
  void OnTriggerEnter(engine::Collider& other) override;
  // Outside state.
  void OnTriggerExit(engine::Collider& other) override;
  // After 0.1 seconds, the outside state unless the player is inside.
  engine::Seq Postpone();

  static void Describe(engine::ClassDef<TriggerOptimize>& d);

 private:
  // Shows or hides every object of GO.
  void setGroup(bool shown);
};

ENGINE_ENUM(TriggerOptimize::T, {{"TurnOnWhenLeave", 0}, {"TurnOffWhenLeave", 1}})
