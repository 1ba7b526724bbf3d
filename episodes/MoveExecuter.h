#pragma once
// The episode-3 battle's resolver: a three-move table ("Tackle", "Scratch",
// "Acid"), the shared damage rule, the health steps and the faint of either
// side, which ends the battle with the villain's line. The player's creature
// faints at the hit. Side numbers: 1 the player's creature, 2 the enemy.
#include <string>

#include "battle/BattleResolution.h"
#include "battle/QuorvetType.h"
#include "creatures/CurrentHealth.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

class BattlePanel_Story;
class MoveList;
class Three;

class MoveExecuter : public engine::Component, public HitDealer {
  ENGINE_COMPONENT(MoveExecuter)
 public:
  engine::Ref<engine::Animator> currentAnimation;
  engine::Ref<engine::Animator> currentEnemyAnimation;
  // Not read.
  engine::Ref<engine::Object> MyArea;
  bool canAttack = true;
  bool e_canAttack = true;
  bool died = false;
  bool enemy_died = false;
  engine::Ref<BattlePanel_Story> bp;
  engine::Ref<MoveList> mL;
  engine::Ref<CurrentHealth> enemyCH;
  engine::Ref<CurrentHealth> cH;
  int Base = 0;
  int EnemyBase = 0;
  QuorvetType MyType = QuorvetType::None;
  QuorvetType MyType2 = QuorvetType::None;
  QuorvetType EnemyType = QuorvetType::None;
  QuorvetType EnemyType2 = QuorvetType::None;
  QuorvetType MyHitType = QuorvetType::None;
  QuorvetType EnemyHitType = QuorvetType::None;
  engine::AudioClip* Tackle = nullptr;
  engine::AudioClip* Acid = nullptr;
  engine::AudioClip* Scratch = nullptr;
  // The episode director, in scene "3".
  engine::Ref<Three> three;
  // Plays the move sounds.
  engine::Ref<engine::AudioSource> a;

  // The turn engine and sound source beside it; the director in scene "3".
  void Awake() override;
  // Shows the battle panel 2 s after the battle set is first shown.
  void Start() override;
  engine::Seq ShowPanel();

  void ExecuteMove(const std::string& move);
  void EnemyExecuteMove(const std::string& move);
  // The player's creature or the enemy takes the damage.
  void HealthDealer(HitTarget target, float damage);
  void CheckHealth(int side);
  void Die(int side);
  // The end of the battle: "Lost" returns to the menu, "Won" hands back to the director.
  engine::Seq WaitPanel(float seconds, std::string outcome);
  void ChangeEnemyAnimation(engine::Animator* animator, engine::Object* creature);

  static void Describe(engine::ClassDef<MoveExecuter>& d);

 private:
  bool inEpisodeScene() const;
  Duel duel() const override;
  void landHit(HitTarget target, float damage) override;
  BattleHealth health() const;
};
