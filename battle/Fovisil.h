#pragma once
// Move-set component of the species Fovisil: it holds no moves and does nothing.
#include "engine/Component.h"

class Fovisil : public engine::Component {
  ENGINE_COMPONENT(Fovisil)
};
