#pragma once
// Move set of the species Quoshom: its slots are loaded from the store when
// created, empty ones filled with the default moves and stored back.
#include <string>

#include "battle/CreatureMoveSet.h"
#include "engine/Object.h"

class Quoshom : public SpeciesMoveSet<Quoshom> {
  ENGINE_COMPONENT(Quoshom)
 public:
  // The player-side load: stored slots, defaults for empty ones, stored back.
  void Awake() override;

  static void Describe(engine::ClassDef<Quoshom>& d);
};
