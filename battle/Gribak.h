#pragma once
// Move set of the species Gribak: its slots are loaded from the store when
// created, empty ones filled with the default moves and stored back.
// On an enemy model it sets up the enemy's moves by level instead.
#include <string>

#include "battle/CreatureMoveSet.h"
#include "engine/Object.h"

class MoveList_Story;

class Gribak : public SpeciesMoveSet<Gribak> {
  ENGINE_COMPONENT(Gribak)
 public:
  bool enemy = false;
  engine::Ref<MoveList_Story> ml;

  // The player-side load, or the enemy set-up when `enemy` is set.
  void Awake() override;
  // Sets the enemy's move slots by the enemy's level.
  void CheckEnemyMoves();

  static void Describe(engine::ClassDef<Gribak>& d);
};
