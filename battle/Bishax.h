#pragma once
// Move set of the species Bishax: its slots are loaded from the store when
// created, empty ones filled with the default moves and stored back;
// moves are learnt at fixed levels on "Grow".
#include <string>

#include "battle/CreatureMoveSet.h"
#include "engine/Object.h"

class Bishax : public SpeciesMoveSet<Bishax> {
  ENGINE_COMPONENT(Bishax)
 public:
  // The player-side load: stored slots, defaults for empty ones, stored back.
  void Awake() override;
  // At a learning level: learns the move and stores its slot.
  void Grow(int lvl);

  static void Describe(engine::ClassDef<Bishax>& d);
};
