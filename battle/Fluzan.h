#pragma once
// Move-set component of the species Fluzan: it holds no moves and does nothing.
#include "engine/Component.h"

class Fluzan : public engine::Component {
  ENGINE_COMPONENT(Fluzan)
};
