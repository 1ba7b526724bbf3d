#pragma once
// Move set of the species Plisigox: its slots are loaded from the store when
// created, empty ones filled with the default moves and stored back;
// learning levels offer a move in ExtraMove.
#include <string>

#include "battle/CreatureMoveSet.h"
#include "engine/Object.h"

class Plisigox : public SpeciesMoveSet<Plisigox> {
  ENGINE_COMPONENT(Plisigox)
 public:
  static std::string& ExtraMove() { return slots().ExtraMove; }

  // The player-side load: stored slots, defaults for empty ones, stored back.
  void Awake() override;
  // At a learning level: offers the move in ExtraMove.
  void Grow(int lvl);
  // Slot 1 to 4 takes the move and stores it; other slots do nothing.
  void ReplaceMove(int slot, const std::string& move);

  static void Describe(engine::ClassDef<Plisigox>& d);
};
