#pragma once
// The species catalogue: one row of attack, defence and health coefficients
// per species, answering the stats messages "<species>Stats" (a Quorvet) and
// "X<species>Stats" (an EnemyQuorvet) with SetStats. Also the experience
// table, the maximum-health lookup and the fast-forward toggle.
//
// One catalogue a run, obtained through Instance(); it keeps its object across
// scene loads.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

struct SpeciesRow {
  std::string_view species;
  int atk;
  int def;
  int hp;
  // Whether "X<species>Stats" is answered.
  bool enemyRow;
};

class QuorvetStats : public engine::Component {
  ENGINE_COMPONENT(QuorvetStats)
 public:
  // The catalogue of the current world: the one taken before, else the first
  // one found among the shown objects, else a new object "Stats" with one.
  static QuorvetStats* Instance();

  // Makes sure the catalogue exists (through Instance); does nothing itself.
  void A() {}

  // Experience needed to leave level i: the table entry for 1..100, else 0.
  static int MaxXp(int i);
  // Maximum health of a species at a level; 0 for an absent or unknown name.
  static int MaxHealth(const std::optional<std::string>& species, int level);
  // Time scale exactly 1 becomes 2; anything else becomes 1.
  static void FastForwardToggle();

  // Row formulas, 32-bit integer arithmetic truncating toward zero.
  static int AttackAt(const SpeciesRow& row, int level) { return level * row.atk / 100 + 5; }
  static int DefenseAt(const SpeciesRow& row, int level) { return level * row.def / 100 + 5; }
  static int MaxHealthAt(const SpeciesRow& row, int level) { return level + level * row.hp / 100 + 10; }

  // The rows in catalogue order, and one by exact species name (nullptr if none).
  static std::span<const SpeciesRow> Rows();
  static const SpeciesRow* Row(std::string_view species);

  void Awake() override;

  static void Describe(engine::ClassDef<QuorvetStats>& d);
};
