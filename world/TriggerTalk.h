#pragma once
// A standing character's line on the guide line while the player is near.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class UIHolder;

class TriggerTalk : public engine::Component {
  ENGINE_COMPONENT(TriggerTalk)
 public:
  std::string person;
  std::string msg;
  engine::Ref<UIHolder> ui;
  engine::Ref<engine::Text> t;

  // Finds the UIHolder.
  void Start() override;
  // Shows "person : msg".
  void OnTriggerEnter(engine::Collider& other) override;
  // Turns to face the player about the vertical axis.
  void OnTriggerStay(engine::Collider& other) override;
  // Empties and hides the guide line.
  void OnTriggerExit(engine::Collider& other) override;

  static void Describe(engine::ClassDef<TriggerTalk>& d);
};
