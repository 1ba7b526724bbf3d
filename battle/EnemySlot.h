#pragma once
// The enemy's move slot for its turn: a first draw over 1 .. 4, replaced by
// a draw over the slots up to the last filled one when the later slots are
// empty (slot 1 is always counted). The caller says which slots are empty.
#include "engine/core/Random.h"

int drawEnemySlot(engine::Random& random, bool empty2, bool empty3, bool empty4);
