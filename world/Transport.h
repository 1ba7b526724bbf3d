#pragma once
// A placeholder volume that seeds the stored "Spot".
#include <string>

#include "engine/core/Component.h"

class Transport : public engine::Component {
  ENGINE_COMPONENT(Transport)
 public:
  std::string GoToDestination;
  std::string ReturnDestination;
  std::string s;

  // Seeds "Spot" with "OrlaneMart" when empty.
  void Awake() override;
  // Nothing.
  void OnTriggerEnter(engine::Collider& other) override;

  static void Describe(engine::ClassDef<Transport>& d);
};
