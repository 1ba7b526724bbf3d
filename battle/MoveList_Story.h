#pragma once
// The story battle's turn engine and per-side battle data: both sides' move
// slots, the enemy's species, model, record and level, the bar value model,
// the two creature labels and the battle text. The player's move is applied
// at once; 2 s later the enemy uses a random filled slot, and 2 s after that
// the turn goes back to the player. Also sets up the enemy creature and fills
// both sides' slots by species. An empty slot is the empty text.
#include <string>

#include "creatures/EnemyQuorvet.h"
#include "creatures/Stat.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

class Executer;
class BattlePanel_Story;
class StoryHub;
class HealthBar;
class Trainer;

class MoveList_Story : public engine::Component {
  ENGINE_COMPONENT(MoveList_Story)
 public:
  std::string Move1;
  std::string Move2;
  std::string Move3;
  std::string Move4;
  std::string EnemyMove1;
  std::string EnemyMove2;
  std::string EnemyMove3;
  std::string EnemyMove4;
  // The current trainer's party, kept here by the story hub.
  std::string TrainerSlot1;
  std::string TrainerSlot2;
  std::string TrainerSlot3;
  std::string TrainerSlot4;
  std::string TrainerSlot5;
  std::string TrainerSlot6;
  std::string CurrentEnemyQuorvet;
  engine::Ref<engine::Object> CurrentEnemyQuorvetGO;
  engine::Ref<EnemyQuorvet> CurrentEnemyQuorvetClass;
  Stat Stat_;
  int EnemyLevel = 0;
  engine::Ref<Executer> E;
  engine::Ref<BattlePanel_Story> bp;
  engine::Ref<StoryHub> p;
  engine::Ref<engine::Text> bttleTxt;
  engine::Ref<HealthBar> MyBar;
  engine::Ref<HealthBar> EnemyBar;
  bool enemyAttack = false;

  // Finds the resolver, the hub and the battle panel.
  void Start() override;

  // The player's move in slot 1 to 4, then the enemy's turn.
  void UseMove(int slot);
  // The enemy's turn: waits, moves, waits, then hands the turn back.
  engine::Seq EnemyAttack(int seconds);
  // Starts EnemyAttack as the running turn, which UseMove waits out.
  void startEnemyTurn(int seconds);
  // The enemy uses a random filled move slot: a drawn empty slot (one under a
  // filled one) is drawn again among the filled ones.
  void EnemyUseMove();
  // Sets up a wild enemy creature: record, health, stats and label.
  void ChangeCurrentE_Quorvet(const std::string& species, engine::Object* model);
  // Sets up a trainer's creature at the level the trainer gives it.
  void ChangeCurrentETrainer_Quorvet(const std::string& species, engine::Object* model, Trainer* trainer);
  // Fills the player's slots by the player's current species.
  void MoveChecker();
  // Fills the enemy's slots by the enemy's species.
  void EnemyMoveChecker();
  // The enemy's slots for the creature just bound: none kept from an earlier
  // creature; the model's move set (where it carries one) sets up again at
  // this battle's level, then EnemyMoveChecker copies. A creature left with
  // no move takes its species' default moves, or "Tackle".
  void SetUpEnemyMoves();
  // Experience for the fainted enemy: level times yield over 7, 1.5 times for a trainer's.
  float SummedExperience(bool wildBattle);
  // The enemy species' experience yield; 0 for a species not listed.
  int QuorvetBaseExperience();

  // The trainer's slot (1 to 6) holding the species: the first equal slot not
  // yet marked fainted, else the first equal one; 0 when no slot holds it.
  // Skipping fainted slots lets a trainer field one species twice.
  static int trainerSlotOf(const Trainer& trainer, const std::string& species);

  static void Describe(engine::ClassDef<MoveList_Story>& d);

 private:
  // Hides the panel's guide line when it is shown.
  void hideGuideLine();
  // The hub says the battle has been left (or is being left).
  bool battleLeft() const;
  // The player's creature is in the arena, with its record and its health.
  bool playerCreatureOut() const;
  // Species, model, record and its level; false (logged) for a model that is
  // missing or lacks its record or health.
  bool bindEnemy(const std::string& species, engine::Object* model, const char* operation);
  // Catalogue stats for the enemy's level, its label and a full enemy bar.
  void fillEnemyStatsAndBar(engine::Object* model);

  // The enemy's turn last started.
  engine::SeqHandle turn_;
};
