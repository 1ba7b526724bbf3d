#pragma once
// A kill zone: removes what falls in, except the player, for whom it asks for
// an interstitial advertisement.
#include <string>

#include "engine/core/Component.h"

class Destroyer : public engine::Component {
  ENGINE_COMPONENT(Destroyer)
 public:
  std::string scene = "Menu";

  // Removes the other object, or asks for an advertisement for "Player".
  void OnCollisionEnter(engine::Collision& collision) override;

  static void Describe(engine::ClassDef<Destroyer>& d);
};
