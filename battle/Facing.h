#pragma once
// A component that keeps its object facing a target, as a trainer switches
// it on and off on its own object. Look (in the story world) derives from it
// and is the only one; a scene cannot make one.
#include "engine/core/Component.h"

class Facing : public engine::Component {
  ENGINE_COMPONENT(Facing)

 protected:
  Facing() = default;
};
