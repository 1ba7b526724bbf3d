#pragma once
// The episode-3 battle's turn engine: both sides' move slots, the turn (the
// player's move, 2 s, the enemy's random move, 2 s, the panel back), and the
// set-up of the starter and of the enemy.
#include <optional>
#include <string>

#include "battle/EpisodeTurns.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "creatures/Stat.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

class HealthBar;
class MoveExecuter;

class MoveList : public EpisodeTurns {
  ENGINE_DERIVED_COMPONENT(MoveList, EpisodeTurns)
 public:
  std::string Move1;
  std::string Move2;
  std::string Move3;
  std::string Move4;
  std::string currentQuorvet;
  engine::Ref<engine::Object> currentQuorvetGO;
  engine::Ref<Quorvet> currentQuorvetClass;
  engine::Ref<CurrentHealth> cH;
  engine::Ref<CurrentHealth> enemyCH;
  // An absent slot counts as filled: its move is drawn like any other.
  std::optional<std::string> EnemyMove1;
  std::optional<std::string> EnemyMove2;
  std::optional<std::string> EnemyMove3;
  std::optional<std::string> EnemyMove4;
  std::optional<std::string> CurrentEnemyQuorvet;
  engine::Ref<engine::Object> CurrentEnemyQuorvetGO;
  int EnemyLevel = 0;
  engine::Ref<EnemyQuorvet> CurrentEnemyQuorvetClass;
  Stat Stat_;
  float e_damage = 0;  // not used
  engine::Ref<MoveExecuter> E;
  engine::Ref<engine::Text> bttleTxt;
  engine::Ref<HealthBar> MyBar;
  engine::Ref<HealthBar> EnemyBar;  // not used

  // Its battle as the labels and the battle panel see it.
  int episode() const override { return 3; }
  const Stat& bars() const override { return Stat_; }
  const engine::Ref<Quorvet>& playerRecord() const override { return currentQuorvetClass; }
  const engine::Ref<EnemyQuorvet>& enemyRecord() const override { return CurrentEnemyQuorvetClass; }
  void setEnemyBar(HealthBar* bar) override;
  std::array<const std::string*, 4> moves() const override { return {&Move1, &Move2, &Move3, &Move4}; }

  // The resolver beside it.
  void Start() override;

  // A move button: the player's move, then the enemy's turn.
  void UseMove(int slot) override;
  engine::Seq EnemyAttack(int seconds);
  void EnemyUseMove();
  // The starter: types and move slots by species, health and bars.
  void ChangeCurrentQuorvet(const std::string& species, engine::Object* model);
  // The enemy: record, level, stats from the catalogue, bar.
  void ChangeCurrentE_Quorvet(const std::string& species, engine::Object* model);
  void CheckQuorvet();
  void CheckEnemyQuorvet();
  void MoveChecker();
  void EnemyMoveChecker();

  static void Describe(engine::ClassDef<MoveList>& d);
};
