#pragma once
// The first advertising network's identifiers, taken from the settings when
// first asked for.
#include <string>

#include "engine/core/Component.h"

class Constants : public engine::Component {
  ENGINE_COMPONENT(Constants)
 public:
  // Application identifier.
  static const std::string& AppID();
  // Interstitial zone identifier.
  static const std::string& Interstitial();

  static void Describe(engine::ClassDef<Constants>& d);
};
