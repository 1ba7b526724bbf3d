/*
 * Picks the enemy's slot with one or two draws; rangeInt's upper bound is exclusive, so (1, 5)
 * gives 1 to 4.
 */
#include "battle/EnemySlot.h"

int drawEnemySlot(engine::Random& random, bool empty2, bool empty3, bool empty4) {
  int drawn = random.rangeInt(1, 5);
  if (empty2 && empty3 && empty4)
    drawn = random.rangeInt(1, 2);
  else if (empty3 && empty4)
    drawn = random.rangeInt(1, 3);
  else if (empty4)
    drawn = random.rangeInt(1, 4);
  return drawn;
}
