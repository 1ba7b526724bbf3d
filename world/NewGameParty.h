#pragma once
// Gives a new game its first creature when the chapter is played on its own
// (the party is otherwise chosen before the first chapter). Place it before
// the player object: the hub reads the party when it is created.
#include <string>

#include "engine/Component.h"

class NewGameParty : public engine::Component {
  ENGINE_COMPONENT(NewGameParty)
 public:
  std::string starter;

  // An empty party gets `starter` in slot 1; a party with a creature is left alone.
  void Awake() override;

  static void Describe(engine::ClassDef<NewGameParty>& d);
};
