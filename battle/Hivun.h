#pragma once
// Move-set component of the species Hivun: it holds no moves and does nothing.
#include "engine/Component.h"

class Hivun : public engine::Component {
  ENGINE_COMPONENT(Hivun)
};
