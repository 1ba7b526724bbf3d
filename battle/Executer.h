#pragma once
// The story battle's resolver: applies one move of either side (move table,
// then damage rule), moves the bars and the creatures' health, decides when a
// creature faints and ends the battle (experience, the trainer's next creature
// or gold, a forced switch, or the lost battle).
// Side numbers: 1 is the player's creature, 2 the enemy.
#include <string>

#include "battle/BattleResolution.h"
#include "battle/MoveTable.h"
#include "battle/QuorvetType.h"
#include "creatures/CurrentHealth.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"

class BattleSounds;
class ChapterAudio;
class StoryHub;
class MoveList_Story;
class BattlePanel_Story;

class Executer : public engine::Component, public HitDealer {
  ENGINE_COMPONENT(Executer)
 public:
  engine::Ref<engine::Animator> currentAnimation;
  engine::Ref<engine::Animator> currentEnemyAnimation;
  engine::Ref<BattleSounds> aS;
  engine::Ref<ChapterAudio> M;
  bool canAttack = true;
  bool e_canAttack = true;
  bool died = false;
  bool enemy_died = false;
  engine::Ref<StoryHub> p;
  engine::Ref<MoveList_Story> mL;
  engine::Ref<CurrentHealth> enemyCH;
  engine::Ref<CurrentHealth> cH;
  QuorvetType MyType = QuorvetType::None;
  QuorvetType MyType2 = QuorvetType::None;
  QuorvetType EnemyType = QuorvetType::None;
  QuorvetType EnemyType2 = QuorvetType::None;
  QuorvetType MyHitType = QuorvetType::None;
  QuorvetType EnemyHitType = QuorvetType::None;
  engine::Ref<BattlePanel_Story> bp;
  float one = 0;
  float two = 0;
  float three = 0;
  float four = 0;
  float five = 0;
  float six = 0;
  int Base = 0;
  int EnemyBase = 0;

  // Both sides may act.
  void Awake() override;
  // Finds the hub, turn engine, battle panel, sound library and manager.
  void Start() override;
  // A battle begins: both sides may act, neither has fainted.
  void NewBattle();
  // A new enemy creature is out: it may act, it has not fainted.
  void NewEnemy();

  // The player's move: its row of the move table, then the hit on the enemy.
  void ExecuteMove(const std::string& move);
  // The enemy's move: its row of the move table, then the hit on the player's creature.
  void EnemyExecuteMove(const std::string& move);
  // Applies a hit (Subtract) or a gain (Add) to the player's creature or the enemy.
  void HealthDealer(HitTarget target, HealthAction action, float damage);
  // Faints the side at 0 or less, otherwise lets it act again.
  void CheckHealth(int side);
  // A fainted side: stops it, slides it away and goes on to the battle's end.
  void Die(int side);
  // The party-wipe test: reads the party's stored healths and sizes the party.
  void Check();
  // Lost when every party creature is stored as fainted, otherwise the forced switch.
  void Actual(const std::string& partySize);
  // A trainer's creature fainted: experience, then the next creature or the win.
  engine::Seq EnemyCheck();
  // After `seconds`: the "Lost", "Won" or "TWon" ending.
  engine::Seq WaitPanel(float seconds, std::string outcome);
  // Fog on for 1.5 s.
  engine::Seq WPuls();
  // The enemy's first element from its name; other names change nothing.
  void ChangeEnemyType(const std::string& typeName);
  void ChangeEnemyAnimation(engine::Animator* animator, engine::Object* creature);

  static void Describe(engine::ClassDef<Executer>& d);

 private:
  // The side's row of the move table: power and element, sound, then the
  // show (or the escape); an unlisted name does nothing. False when the move
  // has no hit to follow (the escape move).
  bool applyRow(BattleSide side, const std::string& move);
  // Both creatures are in the arena: a hit has a side to come from and one
  // to land on (a switch panel closed without a choice leaves the player's
  // side empty).
  bool bothCreaturesOut() const;
  // The player's creature and the enemy as they stand, for the damage operations.
  Duel duel() const override;
  void landHit(HitTarget target, float damage) override;
  BattleHealth health() const;
  // Adds the fainted enemy's experience to the record and the bar, and shows it.
  float awardExperience();
  void hideXPText();
  // Starts one of the hub's battle sequences by name ("Ran", "Lost", "TrainerDefeat").
  void hub(const char* sequence);
};
