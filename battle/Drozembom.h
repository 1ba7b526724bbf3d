#pragma once
// Move set of the species Drozembom: its slots are loaded from the store when
// created, empty ones filled with the default moves and stored back;
// learning levels offer a move in ExtraMove; on an enemy model
// it sets up the enemy's moves by level instead.
#include <string>

#include "battle/CreatureMoveSet.h"
#include "creatures/EnemyQuorvet.h"
#include "engine/Object.h"

class MoveList_Story;

class Drozembom : public SpeciesMoveSet<Drozembom> {
  ENGINE_COMPONENT(Drozembom)
 public:
  bool enemy = false;
  engine::Ref<EnemyQuorvet> EP;
  engine::Ref<MoveList_Story> ml;

  static std::string& ExtraMove() { return slots().ExtraMove; }

  // The player-side load, or the enemy set-up when `enemy` is set.
  void Awake() override;
  // At a learning level: offers the move in ExtraMove.
  void Grow(int lvl);
  // Sets the enemy's move slots by the enemy's level.
  void CheckEnemyMoves();
  // Slot 1 to 4 takes the move and stores it; other slots do nothing.
  void ReplaceMove(int slot, const std::string& move);

  static void Describe(engine::ClassDef<Drozembom>& d);
};
