#pragma once
// The two sides' move tables: the player's creature's (41 names) and the
// enemy's (44). They agree on most moves; the differences are deliberate.
#include <string_view>
#include <vector>

#include "battle/MoveRow.h"

enum class BattleSide { Player, Enemy };

class MoveTable {
 public:
  static const MoveTable& player();
  static const MoveTable& enemy();
  static const MoveTable& of(BattleSide side);

  // The row for a name, compared exactly; nullptr for a name the side does
  // not list (the empty name included).
  const MoveRow* find(std::string_view name) const;
  const std::vector<MoveRow>& rows() const { return rows_; }

  // Writes the row's power and element into the side's fields. An unlisted
  // name (row nullptr) or a row without a hit leaves both as they were.
  // Returns whether they were written.
  static bool applyHit(const MoveRow* row, int& power, QuorvetType& element);

 private:
  explicit MoveTable(BattleSide side);
  std::vector<MoveRow> rows_;
};
