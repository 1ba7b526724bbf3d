#pragma once
// Move set of the species Quarox: its slots are loaded from the store when
// created, empty ones filled with the default moves and stored back.
#include <string>

#include "battle/CreatureMoveSet.h"
#include "engine/Object.h"

class Quarox : public SpeciesMoveSet<Quarox> {
  ENGINE_COMPONENT(Quarox)
 public:
  // The player-side load: stored slots, defaults for empty ones, stored back.
  void Awake() override;

  static void Describe(engine::ClassDef<Quarox>& d);
};
