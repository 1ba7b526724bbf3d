#pragma once
// Move-set component of the species Sneda: it holds no moves and does nothing.
#include "engine/Component.h"

class Sneda : public engine::Component {
  ENGINE_COMPONENT(Sneda)
};
