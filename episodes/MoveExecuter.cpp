/*
 * Resolves single moves of the battle and ends it when a side faints. ExecuteMove and
 * EnemyExecuteMove choose power, type, clip and animation, then call dealOn; duel() supplies the
 * figures for the damage and landHit() passes the result to HealthDealer. From there CheckHealth
 * may lead to Die, which starts WaitPanel for the closing line. MoveList drives the turns and
 * reads the died flags to know when to stop.
 */
#include "episodes/MoveExecuter.h"

#include "battle/BattlePanel_Story.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "episodes/Localised.h"
#include "episodes/MoveList.h"
#include "episodes/Three.h"

namespace {

// The texts follow the field order of Localised: English, Korean, Portuguese, Spanish, Thai.
const Localised kLostLine{"Guy : Hah! That's what I thought...", "Guy : 하하! 그것이 내가 생각했던 거죠...",
                          "Guy: kkkk! Isso foi o que eu pensei...", "Guy: ¡Jaja! Es lo que pensaba...",
                          "Guy: ฮ่าฮ่า! นั่นคือสิ่งที่ฉันคิดว่า..."};
const Localised kWonLine{"Guy : Darn it! Alright...", "Guy : 그것을 열심히! 좋구나...", "Guy: Darn it! Bem...",
                         "Guy: ¡Maldición! Bien...", "Guy: เอาล่ะ! เอาล่ะ ..."};

}  // namespace

bool MoveExecuter::inEpisodeScene() const { return world().activeSceneName() == "3"; }

void MoveExecuter::Awake() {
  mL = getComponent<MoveList>();
  a = getComponent<engine::AudioSource>();
  // Looked up only in the episode scene; in other scenes the reference stays null, so CheckHealth
  // tests the scene before writing to it.
  if (inEpisodeScene()) three = world().findComponent<Three>();
}

void MoveExecuter::Start() { start(ShowPanel()); }

engine::Seq MoveExecuter::ShowPanel() {
  co_await engine::wait(2);
  bp->object().show();
}

void MoveExecuter::ExecuteMove(const std::string& move) {
  // Leaves before the sound and the damage, so a side that may not attack does nothing at all.
  if (!canAttack) return;
  if (move == "Tackle") {
    // Base must be set before dealOn, because duel() copies it into the damage figures.
    Base = 40;
    MyHitType = QuorvetType::Normal;
    a->setClip(Tackle);
    if (mL->currentQuorvet == "Zadeshish")
      currentAnimation->PlayFromStart("zadeshish_tackle");
    else if (mL->currentQuorvet == "Dreltal")
      currentAnimation->PlayFromStart("dreltal_tackle");
  } else if (move == "Scratch") {
    Base = 40;
    MyHitType = QuorvetType::Normal;
    a->setClip(Scratch);
    currentAnimation->PlayFromStart("sirroden_scratch");
  }
  a->play();
  dealOn(HitTarget::Enemy, MyHitType);
}

void MoveExecuter::EnemyExecuteMove(const std::string& move) {
  if (!e_canAttack) return;
  // An unset enemy name reads as empty text, which matches no species, so Tackle then starts no
  // animation.
  const std::string enemy = mL->CurrentEnemyQuorvet.value_or("");
  if (move == "Tackle") {
    EnemyBase = 40;
    EnemyHitType = QuorvetType::Normal;
    a->setClip(Tackle);
    if (enemy == "Zadeshish")
      currentEnemyAnimation->PlayFromStart("zadeshish_tackle");
    else if (enemy == "Dreltal")
      currentEnemyAnimation->PlayFromStart("dreltal_tackle");
  } else if (move == "Scratch") {
    // The source keeps whatever clip it holds.
    EnemyBase = 40;
    EnemyHitType = QuorvetType::Normal;
    currentEnemyAnimation->PlayFromStart("sirroden_scratch");
  } else if (move == "Acid") {
    EnemyBase = 40;
    EnemyHitType = QuorvetType::Poison;
    currentEnemyAnimation->PlayFromStart("skonden_acid");
    a->setClip(Acid);
  }
  a->play();
  dealOn(HitTarget::Me, EnemyHitType);
}

// Built from the current fields at the time of the call. Both creature records are dereferenced,
// so ChangeCurrentQuorvet and ChangeCurrentE_Quorvet must have succeeded before a move is dealt.
Duel MoveExecuter::duel() const {
  return {*mL->currentQuorvetClass, *mL->CurrentEnemyQuorvetClass, mL->EnemyLevel, Base, EnemyBase, MyType,
          MyType2, EnemyType, EnemyType2, world().random()};
}

void MoveExecuter::landHit(HitTarget target, float damage) { HealthDealer(target, damage); }

BattleHealth MoveExecuter::health() const { return {mL->Stat_, cH, enemyCH}; }

// The order matters: the bar moves first, so that CheckHealth(1) copies the reduced figure to the
// director. The enemy is checked only after its stored health has been lowered.
void MoveExecuter::HealthDealer(HitTarget target, float damage) {
  const BattleHealth h = health();
  // The bars are the episode scene's; elsewhere only the creatures' health moves.
  if (inEpisodeScene()) h.moveBar(target, HealthAction::Subtract, damage);
  // The player's creature faints at the hit, before its health is stored.
  if (target == HitTarget::Me && inEpisodeScene()) CheckHealth(1);
  h.lowerHealth(target, damage);
  if (target == HitTarget::Enemy) CheckHealth(2);
  h.blink(target);
}

// Also called by MoveList after the enemy's turn, not only at a hit. Sides other than 1 and 2 do
// nothing.
void MoveExecuter::CheckHealth(int side) {
  const BattleHealth h = health();
  if (side == 2) {
    // The enemy's bar is the episode scene's alone.
    if (inEpisodeScene() && h.checkFaint(HitTarget::Enemy, e_canAttack)) Die(2);
  } else if (side == 1) {
    if (inEpisodeScene()) {
      // Refreshed at each check of the player's side, fainted or not, so the director keeps the
      // latest health.
      three->health = h.bars.CurrentVal();
      three->mxhealth = h.bars.MaxVal();
    }
    if (h.checkFaint(HitTarget::Me, canAttack)) Die(1);
  }
}

// The died flags passed to faint are the ones MoveList::EnemyAttack tests before it goes on with
// the turn.
void MoveExecuter::Die(int side) {
  if (side == 2) {
    health().faint(HitTarget::Enemy, enemy_died, e_canAttack);
    // A win waits 2 s before the panel hides, a loss 0. With the fixed waits of 1 s and 3 s, the
    // won line appears after about 3 s and Win starts after about 6; a loss shows its line after
    // about 1 s and leaves for the menu after about 4.
    start(WaitPanel(2, "Won"));
  } else if (side == 1) {
    health().faint(HitTarget::Me, died, canAttack);
    start(WaitPanel(0, "Lost"));
  }
}

// The outcome is taken by value because the coroutine outlives the call: a reference to the
// caller's temporary string would dangle after the first wait.
engine::Seq MoveExecuter::WaitPanel(float seconds, std::string outcome) {
  co_await engine::wait(seconds);
  bp->object().hide();
  co_await engine::wait(1);
  const engine::SystemLanguage language = world().app().systemLanguage();
  if (outcome == "Lost") {
    mL->bttleTxt->text = kLostLine.in(language);
    co_await engine::wait(3);
    three->blk->crossFadeAlpha(1, 1);
    world().switchScene("Menu");
  } else if (outcome == "Won") {
    mL->bttleTxt->text = kWonLine.in(language);
    co_await engine::wait(3);
    mL->bttleTxt->text = "";
    // Hosted by the director: the battle set it hides would end it.
    three->start(three->Win());
  }
}

void MoveExecuter::ChangeEnemyAnimation(engine::Animator* animator, engine::Object* creature) {
  currentEnemyAnimation = animator;
  // A null creature clears the reference, so health() does not keep the previous enemy's
  // component.
  enemyCH = creature ? creature->getComponent<CurrentHealth>() : nullptr;
}

void MoveExecuter::Describe(engine::ClassDef<MoveExecuter>& d) {
  using M = MoveExecuter;
  d.field("currentAnimation", &M::currentAnimation)
      .field("currentEnemyAnimation", &M::currentEnemyAnimation)
      .field("MyArea", &M::MyArea)
      .field("bp", &M::bp)
      .field("Base", &M::Base)
      .field("EnemyBase", &M::EnemyBase)
      .field("Tackle", &M::Tackle)
      .field("Acid", &M::Acid)
      .field("Scratch", &M::Scratch);
  d.method("ExecuteMove", &M::ExecuteMove)
      .method("EnemyExecuteMove", &M::EnemyExecuteMove)
      .method("CheckHealth", &M::CheckHealth)
      .method("Die", &M::Die);
}

ENGINE_CLASS(MoveExecuter)
