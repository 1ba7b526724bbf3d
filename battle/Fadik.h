#pragma once
// Move set of the species Fadik: its slots are loaded from the store when
// started, empty ones filled with the default moves and stored back;
// moves are learnt at fixed levels on "Grow"; on an enemy model
// it sets up the enemy's moves by level instead.
#include <string>

#include "battle/CreatureMoveSet.h"
#include "creatures/EnemyQuorvet.h"
#include "engine/Object.h"

class MoveList_Story;

class Fadik : public SpeciesMoveSet<Fadik> {
  ENGINE_COMPONENT(Fadik)
 public:
  bool enemy = false;
  engine::Ref<EnemyQuorvet> EP;
  engine::Ref<MoveList_Story> ml;

  // The player-side load, or the enemy set-up when `enemy` is set.
  void Start() override;
  // At a learning level: learns the move and stores its slot.
  void Grow(int lvl);
  // Sets the enemy's move slots by the enemy's level.
  void CheckEnemyMoves();

  static void Describe(engine::ClassDef<Fadik>& d);
};
