#pragma once
// Marks the starter-choice scene; it has no behaviour.
#include "engine/core/Component.h"

class Tutorial : public engine::Component {
  ENGINE_COMPONENT(Tutorial)
 public:
  static void Describe(engine::ClassDef<Tutorial>&) {}
};
