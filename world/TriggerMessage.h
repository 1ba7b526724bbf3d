#pragma once
// Sends a method name to a receiver when a tagged collider enters, and
// another when it leaves.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TriggerMessage : public engine::Component {
  ENGINE_COMPONENT(TriggerMessage)
 public:
  std::string TagName = "Player";
  // Method name sent on entry.
  std::string Message;
  // Method name sent on leaving.
  std::string MessageLeave;
  // Receiver; the Manager's object when unset.
  engine::Ref<engine::Object> GO;
  // Remove the volume after its entry message.
  bool destroy = false;
  bool NoExitMSG = false;

  // Defaults the receiver to the Manager's object.
  void Start() override;
  // Sends Message.
  void OnTriggerEnter(engine::Collider& other) override;
  // Sends MessageLeave.
  void OnTriggerExit(engine::Collider& other) override;

  static void Describe(engine::ClassDef<TriggerMessage>& d);
};
