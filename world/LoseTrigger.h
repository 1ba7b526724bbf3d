#pragma once
// A beaten trainer's parting line and voice.
#include "engine/core/Component.h"

class Audio_Story;
class Manager;
class Trainer;
class UIHolder;

class LoseTrigger : public engine::Component {
  ENGINE_COMPONENT(LoseTrigger)
 public:
  // Found in the parent objects when created.
  engine::Ref<Trainer> t;
  engine::Ref<UIHolder> ui;
  engine::Ref<Manager> M;
  engine::Ref<Audio_Story> aS;

  // Finds the trainer, the UIHolder, the Manager and the clip library.
  void Awake() override;
  // Shows the trainer's phrase and plays a random voice.
  void OnTriggerEnter(engine::Collider& other) override;
  // Hides the guide line.
  void OnTriggerExit(engine::Collider& other) override;

  static void Describe(engine::ClassDef<LoseTrigger>& d);
};
