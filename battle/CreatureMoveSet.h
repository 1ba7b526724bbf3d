#pragma once
// Base of the species move-set components: the species' four move slots are
// kept once per class (shared by every instance, for the whole run), here in
// the current world's class state so that each world starts with empty slots.
// Slots are move names; an empty slot is the empty text.
#include <stdexcept>
#include <string>

#include "battle/MoveSetBase.h"
#include "engine/World.h"

template <class Species>
class SpeciesMoveSet : public MoveSetBase {
 public:
  static std::string& Move1() { return slots().Move1; }
  static std::string& Move2() { return slots().Move2; }
  static std::string& Move3() { return slots().Move3; }
  static std::string& Move4() { return slots().Move4; }

 protected:
  // One state type per species class, so each class keeps its own slots.
  struct State : SpeciesSlots {};
  static SpeciesSlots& slots() {
    engine::World* w = engine::World::current();
    if (!w) throw std::logic_error("species move slots used with no world");
    return w->classState<State>();
  }
};
