#pragma once
// Move set of the species Poxor: its slots are loaded from the store when
// started, empty ones filled with the default moves and stored back.
#include <string>

#include "battle/CreatureMoveSet.h"
#include "engine/Object.h"

class Poxor : public SpeciesMoveSet<Poxor> {
  ENGINE_COMPONENT(Poxor)
 public:
  // The player-side load: stored slots, defaults for empty ones, stored back.
  void Start() override;

  static void Describe(engine::ClassDef<Poxor>& d);
};
