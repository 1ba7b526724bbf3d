#pragma once
// Effectiveness of an attacking element against a defender of one or two types.
// 0 means the hit has no effect: the chart says 0, or it has no entry at all.
#include "battle/QuorvetType.h"

class ElementChart {
 public:
  // Defender with one type. Only twelve defender types have entries; an
  // attacking type of None never has an effect here.
  static float single(QuorvetType attack, QuorvetType defender);

  // Defender with two types, in this order. 26 pairs have entries, most of
  // them in either order; a None attack counts as 1 against any listed pair.
  static float dual(QuorvetType attack, QuorvetType first, QuorvetType second);

  // Whether the ordered pair has an entry in the dual chart.
  static bool hasDualEntry(QuorvetType first, QuorvetType second);
};
