#pragma once
// A fading notice shown while the player is inside.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class TriggerText : public engine::Component {
  ENGINE_COMPONENT(TriggerText)
 public:
  engine::Ref<engine::Text> t;
  std::string Msg;

  // Fades the notice in, translating "Coming Soon...".
  void OnTriggerEnter(engine::Collider& other) override;
  // Fades the notice out and empties it.
  void OnTriggerExit(engine::Collider& other) override;

  static void Describe(engine::ClassDef<TriggerText>& d);
};
