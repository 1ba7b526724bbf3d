/*
 * Carries out a move for either side of a story battle and everything that follows from it. A
 * move's table row sets power, type, sound and animation; the damage then reaches the health bars
 * through HealthDealer. An enemy faint is tested at the hit, the player's only when CheckHealth(1)
 * is called. Die then either starts a timed sequence that awards experience and messages the hub,
 * or checks the party for a creature that can still fight. Start must have found the hub and the
 * turn engine before any of this runs.
 */
#include "battle/Executer.h"

#include <array>

#include "battle/BattlePanel_Story.h"
#include "battle/BattleSounds.h"
#include "battle/ChapterAudio.h"
#include "battle/HealthBar.h"
#include "battle/MoveList_Story.h"
#include "battle/MoveTable.h"
#include "battle/StoryHub.h"
#include "battle/Trainer.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/audio/AudioSource.h"

namespace {

// Gives nullptr for None and for a clip that is not set, so the caller tests the result before
// playing it.
engine::AudioClip* clipOf(const BattleSounds& a, MoveSound s) {
  switch (s) {
    case MoveSound::Fire: return a.Fire;
    case MoveSound::Bubble: return a.Bubble;
    case MoveSound::Hit1: return a.Hit1;
    case MoveSound::Scratch: return a.Scratch;
    case MoveSound::Bite: return a.Bite;
    case MoveSound::Punch: return a.Punch;
    case MoveSound::None: break;
  }
  return nullptr;
}

}  // namespace

void Executer::Awake() {
  canAttack = true;
  e_canAttack = true;
}

void Executer::Start() {
  p.reset(world().findComponent<StoryHub>());
  mL.reset(getComponent<MoveList_Story>());
  // Copied once, so the hub's panel must be set before Start runs; with no bp, the steps that show
  // the panel are skipped.
  if (p) bp = p->bp;
  aS.reset(world().findComponent<BattleSounds>());
  // Asked for by its base type: the story scene manager derives from ChapterAudio and has to sit
  // on this same object.
  M.reset(getComponent<ChapterAudio>());
}

void Executer::NewBattle() {
  canAttack = true;
  died = false;
  NewEnemy();
}

// Resets the enemy's flags alone, leaving the player's as they are; NewBattle resets both sides.
void Executer::NewEnemy() {
  e_canAttack = true;
  enemy_died = false;
}

// Returns false for an escape row alone, which tells the caller to skip the damage. A name without
// a row changes nothing here and returns true.
bool Executer::applyRow(BattleSide side, const std::string& move) {
  const MoveRow* row = MoveTable::of(side).find(move);
  if (!row) return true;
  const bool player = side == BattleSide::Player;
  MoveTable::applyHit(row, player ? Base : EnemyBase, player ? MyHitType : EnemyHitType);

  if (row->sound != MoveSound::None && aS && M && M->SFX) {
    if (engine::AudioClip* clip = clipOf(*aS, row->sound)) M->SFX->PlayOneShot(clip);
  }
  if (row->escape) {
    // Out of a wild battle only, as the run button; no hit either way.
    if (!p->trainerBattle) hub("Ran");
    return false;
  }
  // Runs as a sequence of its own, so the hit does not wait for the 1.5 seconds of fog.
  if (row->fogPulse) start(WPuls(), "Executer.WPuls");

  const std::string& species = player ? p->currentQuorvet : mL->CurrentEnemyQuorvet;
  // The row is asked with the attacker's species, since the same move can be shown differently
  // from one species to another.
  const MoveShow show = row->showFor(species);
  engine::Ref<engine::Animator>& animator = player ? currentAnimation : currentEnemyAnimation;
  if (show.state && animator) animator->PlayFromStart(std::string(*show.state));
  if (show.tackle) world().send(player ? p->currentQuorvetGO : mL->CurrentEnemyQuorvetGO, "Tackle");
  return true;
}

// Guards the code that dereferences both records, such as duel(). The hub and the turn engine are
// tested before the records read through them.
bool Executer::bothCreaturesOut() const {
  return p && p->currentQuorvetClass && mL && mL->CurrentEnemyQuorvetClass;
}

// The order matters: applyRow uses the hub and the turn engine untested, so the guard comes first,
// and the hit type is read only after the row has set it.
void Executer::ExecuteMove(const std::string& move) {
  if (!canAttack || !bothCreaturesOut()) return;
  if (!applyRow(BattleSide::Player, move)) return;
  dealOn(HitTarget::Enemy, MyHitType);
}

void Executer::EnemyExecuteMove(const std::string& move) {
  if (!e_canAttack || !bothCreaturesOut()) return;
  if (!applyRow(BattleSide::Enemy, move)) return;
  dealOn(HitTarget::Me, EnemyHitType);
}

Duel Executer::duel() const {
  return {*p->currentQuorvetClass, *mL->CurrentEnemyQuorvetClass, mL->EnemyLevel, Base, EnemyBase, MyType,
          MyType2, EnemyType, EnemyType2, world().random()};
}

void Executer::landHit(HitTarget target, float damage) { HealthDealer(target, HealthAction::Subtract, damage); }

// Built anew for each use, so a change of creature, such as ChangeEnemyAnimation makes, is picked
// up by the next call.
BattleHealth Executer::health() const { return {mL->Stat_, cH, enemyCH}; }

void Executer::HealthDealer(HitTarget target, HealthAction action, float damage) {
  const BattleHealth h = health();
  // A gain is for the enemy's bar alone; the player's creature only blinks.
  if (action == HealthAction::Subtract || target == HitTarget::Enemy) h.apply(target, action, damage);
  // The player's creature faints when the enemy's turn ends, not at the hit.
  if (action == HealthAction::Subtract && target == HitTarget::Enemy) CheckHealth(2);
  h.blink(target);
}

// Side 2 is the enemy and side 1 the player; other numbers do nothing. If the player's creature
// still stands, the battle panel is shown again.
void Executer::CheckHealth(int side) {
  if (side == 2) {
    if (health().checkFaint(HitTarget::Enemy, e_canAttack)) Die(2);
  } else if (side == 1) {
    if (health().checkFaint(HitTarget::Me, canAttack))
      Die(1);
    else if (bp)
      bp->object().show();
  }
}

void Executer::Die(int side) {
  if (side == 2) {
    health().faint(HitTarget::Enemy, enemy_died, e_canAttack);
    if (mL->EnemyBar) mL->EnemyBar->Static = false;
    mL->EnemyMove1 = "";
    // A trainer may have another creature to send, so EnemyCheck decides what comes next; a wild
    // battle is simply won after two seconds.
    if (p->trainerBattle)
      start(EnemyCheck(), "Executer.EnemyCheck");
    else
      start(WaitPanel(2, "Won"), "Executer.WaitPanel");
  } else if (side == 1) {
    health().faint(HitTarget::Me, died, canAttack);
    if (mL->MyBar) mL->MyBar->Static = false;
    // The bar decides the faint; a store healed past the bar's maximum (a
    // level reached since the record was made) would still read as able.
    EncryptedPrefs::SetFloat(cH->object().name() + "Health", CurrentHealth::FaintedHealth);
    // Has to follow the store write: Check reads the party's health back from the store. The write
    // is keyed by the object's name and the read by the slot's text, so the two must match for
    // this faint to count.
    Check();
  }
}

void Executer::Check() {
  const std::array<const std::string*, 6> slots{&p->Slot1, &p->Slot2, &p->Slot3,
                                                &p->Slot4, &p->Slot5, &p->Slot6};
  const std::array<float*, 6> healths{&one, &two, &three, &four, &five, &six};
  // Empty slots are read too, but Actual looks only at as many values as the party has creatures.
  for (size_t i = 0; i < 6; ++i) *healths[i] = EncryptedPrefs::GetFloat(*slots[i] + "Health");

  static const char* const kSizes[] = {"One", "Two", "Three", "Four", "Five"};
  std::string size = "Six";
  // The first empty slot ends the party, and Slot1 is taken as filled. With Slot4 the first empty
  // one, i is 3 and the size is kSizes[2], "Three".
  for (size_t i = 1; i < 6; ++i) {
    if (slots[i]->empty()) {
      size = kSizes[i - 1];
      break;
    }
  }
  Actual(size);
}

void Executer::Actual(const std::string& partySize) {
  static const char* const kSizes[] = {"One", "Two", "Three", "Four", "Five", "Six"};
  int n = 0;
  for (int i = 0; i < 6; ++i)
    if (partySize == kSizes[i]) n = i + 1;
  if (n == 0) return;  // no size, or a text that is none

  // A lone creature has just fainted; a larger party is lost only when every
  // counted creature is stored as fainted.
  const float stored[6] = {one, two, three, four, five, six};
  // In a party of three where only the second creature has health left, that one clears the flag
  // and the battle goes on to the switch.
  bool wiped = true;
  if (n > 1)
    for (int i = 0; i < n; ++i) wiped = wiped && stored[i] == CurrentHealth::FaintedHealth;
  if (wiped) {
    start(WaitPanel(0, "Lost"), "Executer.WaitPanel");
    return;
  }
  // Some creature can still fight: the forced switch.
  if (bp && !bp->object().shownInHierarchy()) {
    bp->object().show();
    if (bp->quorvetPanel) {
      bp->quorvetPanel->show();
      if (auto* button = bp->quorvetPanel->getComponent<engine::Button>()) button->interactable = false;
    }
  }
}

float Executer::awardExperience() {
  const float amount = mL->SummedExperience(p->wildQuorvetBattle);
  p->currentQuorvetClass->AddXP(amount);
  Stat& bars = mL->Stat_;
  bars.CurrentValXP(bars.CurrentValXP() + amount);
  if (mL->MyBar && mL->MyBar->XPText) {
    mL->MyBar->XPText->object().show();
    mL->MyBar->XPText->text = "+" + engine::formatInt(static_cast<int>(amount));
  }
  return amount;
}

void Executer::hideXPText() {
  if (mL->MyBar && mL->MyBar->XPText) mL->MyBar->XPText->object().hide();
}

void Executer::hub(const char* sequence) { world().send(&p->object(), sequence); }

engine::Seq Executer::EnemyCheck() {
  co_await engine::wait(1.0f);
  mL->bttleTxt->object().show();
  mL->bttleTxt->text = "Enemy Fainted";
  awardExperience();
  if (p->currentQuorvetClass->leveledUp) p->currentQuorvetClass->leveledUp = false;
  co_await engine::wait(1.0f);

  enemy_died = false;
  Trainer& trainer = *p->T;
  const int k = MoveList_Story::trainerSlotOf(trainer, mL->CurrentEnemyQuorvet);
  // The fainted creature's name is in none of the trainer's slots, so there is no position to
  // continue from.
  if (k == 0) co_return;
  const std::array<const std::string*, 6> names{&trainer.EnemySlot1, &trainer.EnemySlot2, &trainer.EnemySlot3,
                                                &trainer.EnemySlot4, &trainer.EnemySlot5, &trainer.EnemySlot6};
  const std::array<bool*, 6> dead{&trainer.Slot1Dead, &trainer.Slot2Dead, &trainer.Slot3Dead,
                                  &trainer.Slot4Dead, &trainer.Slot5Dead, &trainer.Slot6Dead};
  // k counts from 1 and names from 0, so names[k] is already the next creature: after slot 2 it is
  // EnemySlot3. The test for 6 must come first, as names[6] lies past the end.
  if (k == 6 || names[static_cast<size_t>(k)]->empty()) {
    start(WaitPanel(1, "TWon"), "Executer.WaitPanel");
    if (k == 6) trainer.Slot6Dead = true;
    co_return;
  }
  mL->CurrentEnemyQuorvet = *names[static_cast<size_t>(k)];
  // Marked before the set-up, so that the set-up's level lookup and the
  // panel's markers already count this creature as fainted.
  *dead[static_cast<size_t>(k - 1)] = true;
  p->CheckEnemyQuorvet(p->PH.get(), &trainer);
}

// The outcome is taken by value because the sequence outlives the call that starts it; a reference
// to the caller's temporary text would dangle after the first wait.
engine::Seq Executer::WaitPanel(float seconds, std::string outcome) {
  co_await engine::wait(seconds);
  if (outcome == "Lost") {
    hub("Lost");
  } else if (outcome == "Won") {
    // Awarded here for wild wins only; EnemyCheck has already paid for a trainer's creature before
    // "TWon" starts.
    awardExperience();
    // The reference spans the wait and the "Ran" message, so the record must still exist when
    // leveledUp is cleared.
    Quorvet& record = *p->currentQuorvetClass;
    if (record.leveledUp) {
      co_await engine::wait(1.5f);
      hub("Ran");
      record.leveledUp = false;
      hideXPText();
    } else {
      hub("Ran");
    }
  } else if (outcome == "TWon") {
    mL->bttleTxt->object().show();
    mL->bttleTxt->text = "Gained " + engine::formatInt(p->T->GoldAmount) + " Gold!";
    hideXPText();
    hub("TrainerDefeat");
    if (p->currentQuorvetClass->leveledUp) p->currentQuorvetClass->leveledUp = false;
  }
}

engine::Seq Executer::WPuls() {
  world().fog().enabled = true;
  co_await engine::wait(1.5f);
  world().fog().enabled = false;
}

// Matches the exact type name. The search starts at 1 to leave out None, and an unknown name keeps
// the previous type.
void Executer::ChangeEnemyType(const std::string& typeName) {
  for (int v = 1; v < QuorvetTypeCount; ++v) {
    const auto t = static_cast<QuorvetType>(v);
    if (quorvetTypeName(t) == typeName) {
      EnemyType = t;
      return;
    }
  }
}

// Animator and health change together, so that animation and damage refer to the same creature; a
// null creature clears the health reference.
void Executer::ChangeEnemyAnimation(engine::Animator* animator, engine::Object* creature) {
  currentEnemyAnimation.reset(animator);
  enemyCH.reset(creature ? creature->getComponent<CurrentHealth>() : nullptr);
}

void Executer::Describe(engine::ClassDef<Executer>& d) {
  d.field("canAttack", &Executer::canAttack)
      .field("e_canAttack", &Executer::e_canAttack)
      .field("died", &Executer::died)
      .field("enemy_died", &Executer::enemy_died);
  d.method("ExecuteMove", &Executer::ExecuteMove)
      .method("EnemyExecuteMove", &Executer::EnemyExecuteMove)
      .method("CheckHealth", &Executer::CheckHealth)
      .method("Die", &Executer::Die)
      .method("Check", &Executer::Check)
      .method("Actual", &Executer::Actual)
      .method("EnemyCheck", &Executer::EnemyCheck)
      .method("WPuls", &Executer::WPuls)
      .method("ChangeEnemyType", &Executer::ChangeEnemyType);
}

ENGINE_CLASS(Executer)
