#pragma once
// Episode "1": an opening over three cameras, a free walk, the rival's chase
// across the navigation agent, and a one-move battle between the player's
// starter and the rival's counter-starter at level 5, which ends in "Menu".
// The battle's turn logic is its own; the damage is the shared rule. The
// player's creature faints at the end of the rival's turn.
#include <string>

#include "battle/BattleResolution.h"
#include "battle/EpisodeTurns.h"
#include "battle/QuorvetType.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "creatures/Stat.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/LookController.h"
#include "engine/ui/Widgets.h"

class HealthBar;

class One : public EpisodeTurns, public HitDealer {
  ENGINE_DERIVED_COMPONENT(One, EpisodeTurns)
 public:
  engine::Ref<engine::Image> blk;
  // The letterbox bars.
  engine::Ref<engine::Image> top;
  engine::Ref<engine::Image> bottom;
  // The opening caption (its text is the scene's).
  engine::Ref<engine::Text> Introtxt;
  // The line during the chase.
  engine::Ref<engine::Text> CC;
  // The battle line.
  engine::Ref<engine::Text> bttleTxt;
  // The opening set, hidden when the opening ends.
  engine::Ref<engine::Object> IntroAn;
  engine::Ref<engine::Object> cam1;
  engine::Ref<engine::Object> cam2;
  engine::Ref<engine::Object> cam3;
  // The rival: a navigation agent, an animator, a capsule collider and a child "Spot".
  engine::Ref<engine::Object> Dastro;
  // The battle-intro panels.
  engine::Ref<engine::Object> panels;
  // The battle panel with the move button.
  engine::Ref<engine::Object> bp;
  // The player-side and rival-side models of the three starters.
  engine::Ref<engine::Object> sirroden;
  engine::Ref<engine::Object> dreltal;
  engine::Ref<engine::Object> zadeshish;
  engine::Ref<engine::Object> e_sirroden;
  engine::Ref<engine::Object> e_dreltal;
  engine::Ref<engine::Object> e_zadeshish;
  // The battle arena.
  engine::Ref<engine::Object> battle;
  engine::Ref<engine::AudioSource> audio_;
  engine::AudioClip* battle_ = nullptr;
  // Found when the scene starts.
  engine::Ref<engine::Object> player;    // tag "Player"
  engine::Ref<engine::Object> joystick;  // "Joystick"
  engine::Ref<engine::Object> ai2;       // "AI2"
  engine::Ref<engine::LookController> rc;
  bool chase = false;
  // 1: the next toggle hides the bars; 2: it shows them.
  int tog = 1;

  // The battle.
  std::string Move1, Move2, Move3, Move4;
  std::string EnemyMove1, EnemyMove2, EnemyMove3, EnemyMove4;
  std::string CurrentEnemyQuorvet;
  engine::Ref<engine::Object> CurrentEnemyQuorvetGO;
  engine::Ref<EnemyQuorvet> CurrentEnemyQuorvetClass;
  Stat Stat_;
  engine::Ref<engine::Text> Move1Txt;  // not used
  int EnemyLevel = 0;
  engine::Ref<HealthBar> MyBar;
  // Registered by the rival's label itself.
  engine::Ref<HealthBar> EnemyBar;
  engine::Ref<engine::Animator> currentAnimation;
  engine::Ref<engine::Animator> currentEnemyAnimation;
  // The move button's label.
  engine::Ref<engine::Text> move1Txt;
  int Base = 0;
  int EnemyBase = 0;
  QuorvetType MyType = QuorvetType::None;
  QuorvetType MyType2 = QuorvetType::None;
  QuorvetType EnemyType = QuorvetType::None;
  QuorvetType EnemyType2 = QuorvetType::None;
  QuorvetType MyHitType = QuorvetType::None;
  QuorvetType EnemyHitType = QuorvetType::None;
  bool canAttack = true;
  bool e_canAttack = true;
  bool died = false;
  bool enemy_died = false;
  std::string currentQuorvet;
  engine::Ref<Quorvet> currentQuorvetClass;
  engine::Ref<CurrentHealth> cH;
  engine::Ref<CurrentHealth> enemyCH;
  engine::Ref<engine::Object> currentQuorvetGO;

  // Its battle as the labels and the battle panel see it.
  int episode() const override { return 1; }
  const Stat& bars() const override { return Stat_; }
  const engine::Ref<Quorvet>& playerRecord() const override { return currentQuorvetClass; }
  const engine::Ref<EnemyQuorvet>& enemyRecord() const override { return CurrentEnemyQuorvetClass; }
  void setEnemyBar(HealthBar* bar) override;
  std::array<const std::string*, 4> moves() const override { return {&Move1, &Move2, &Move3, &Move4}; }

  // Makes sure the species catalogue exists.
  void Awake() override;
  // Finds the references and begins the opening.
  void Start() override;
  // Space toggles the speed; the battle panel stays hidden once a side fainted.
  void Update() override;

  engine::Seq Intro();
  // The rival appears (a trigger volume).
  engine::Seq X();
  // The rival has reached the player (a trigger volume).
  engine::Seq S();
  engine::Seq C();
  // The rival's taunt.
  void C_();
  void TopBottomToggle();

  // The battle's set-up.
  void CheckQuorvet();
  void CheckEnemyQuorvet();
  void ChangeCurrentQuorvet(const std::string& n, engine::Object* model);
  void MoveChecker();
  void ChangeCurrentE_Quorvet(const std::string& n, engine::Object* model);
  void EnemyMoveChecker();
  // The fight button: the move's name and element icon.
  void FightButtonConfiguration();
  // The move button (slot 1).
  void UseMove(int slot) override;
  void ExecuteMove(const std::string& move);
  engine::Seq EnemyAttack(float f);
  void EnemyUseMove();
  void EnemyExecuteMove(const std::string& move);
  void HealthDealer(HitTarget side, HealthAction action, float dmg);
  void CheckHealth(int i);
  void Die(int num);
  engine::Seq WaitPanel(float seconds, std::string d);
  engine::Seq Ran();
  engine::Seq Lost();

  static void Describe(engine::ClassDef<One>& d);

 private:
  Duel duel() const override;
  void landHit(HitTarget target, float damage) override;
  BattleHealth health();
  engine::Seq Leave(const char* line);
};
