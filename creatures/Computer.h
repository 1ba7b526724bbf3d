#pragma once
// A component without behaviour: its creation, frame and OnMove steps do nothing.
#include "engine/core/Component.h"

class Computer : public engine::Component {
  ENGINE_COMPONENT(Computer)
 public:
  void OnMove() {}
  static void Describe(engine::ClassDef<Computer>& d);
};
