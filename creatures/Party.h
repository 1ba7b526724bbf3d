#pragma once
// The six party slots as the story hub holds them (a copy of the encrypted
// "Slot1" .. "Slot6"), for the components below the hub's folder that read
// the party. The story hub derives from it; nothing else is one, and a scene
// cannot make one.
#include <string>

#include "engine/core/Component.h"

class Party : public engine::Component {
  ENGINE_COMPONENT(Party)
 public:
  std::string Slot1;
  std::string Slot2;
  std::string Slot3;
  std::string Slot4;
  std::string Slot5;
  std::string Slot6;

 protected:
  Party() = default;
};
