#pragma once
// The one-time debris prompt.
#include "engine/core/Component.h"

class Manager;
class UIHolder;

class DebrisChecker : public engine::Component {
  ENGINE_COMPONENT(DebrisChecker)
 public:
  engine::Ref<UIHolder> ui;
  engine::Ref<Manager> m;

  // Finds the UIHolder and the Manager; removes itself once "Debris1" is set.
  void Awake() override;
  // Shows the prompt and hides the joystick.
  void OnTriggerEnter(engine::Collider& other) override;
  // Closes the prompt for good.
  void V();

  static void Describe(engine::ClassDef<DebrisChecker>& d);
};
