#pragma once
// A component without behaviour: its creation, frame and OnMove steps do nothing.
#include "engine/core/Component.h"

class Move : public engine::Component {
  ENGINE_COMPONENT(Move)
 public:
  void OnMove() {}
  static void Describe(engine::ClassDef<Move>& d);
};
