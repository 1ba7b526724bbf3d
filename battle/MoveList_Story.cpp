/*
 * Runs the turns of a story battle and sets up the enemy that takes part in them. UseMove plays
 * the player's move through the Executer and starts EnemyAttack, a timed sequence that makes the
 * enemy's move and then has the player's creature checked. The ChangeCurrent methods bind a new
 * enemy model, its health, stats and bar, and SetUpEnemyMoves fills its slots. Start must run
 * before all of these, because it finds the Executer and the hub they work with.
 */
#include "battle/MoveList_Story.h"

#include <array>

#include "battle/BattlePanel_Story.h"
#include "battle/EnemySlot.h"
#include "battle/Executer.h"
#include "battle/ExperienceYield.h"
#include "battle/HealthBar.h"
#include "battle/StoryHub.h"
#include "battle/Trainer.h"
#include "battle/species/TableMoveSet.h"
#include "battle/species/TurnSlots.h"
#include "creatures/CurrentHealth.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {

// The trainer's creature names and levels by slot (index 0 is slot 1).
std::array<const std::string*, 6> trainerSlots(const Trainer& t) {
  // Points into the trainer and copies nothing, so the array must not outlive it. The order must
  // match the level and fainted arrays used beside it.
  return {&t.EnemySlot1, &t.EnemySlot2, &t.EnemySlot3, &t.EnemySlot4, &t.EnemySlot5, &t.EnemySlot6};
}

}  // namespace

void MoveList_Story::Start() {
  E.reset(getComponent<Executer>());
  p.reset(world().findComponent<StoryHub>());
  if (p) bp = p->bp;
}

// Plays the player's move and hands the turn to the enemy. In the guard, playerCreatureOut comes
// before the reads of E because it also tests that E is set.
void MoveList_Story::UseMove(int slot) {
  // One move a turn: a press while the enemy's turn runs would start a second.
  // And none while no creature of the player's is out (the forced switch's
  // panel closed without a choice), nor while the creature out may not act:
  // fainted, with the forced switch waiting, or just switched in.
  if (turn_.running() || !playerCreatureOut() || E->died || !E->canAttack) return;
  bttleTxt->object().show();
  // A number outside 1 to 4 makes no move, yet the enemy's turn still follows.
  if (slot >= 1 && slot <= 4) {
    const std::string& move = *std::array<std::string*, 4>{&Move1, &Move2, &Move3, &Move4}[slot - 1];
    E->ExecuteMove(move);
    bttleTxt->text = "You used " + move;
  }
  if (p && p->bp) p->bp->object().hide();
  // With 2 seconds the enemy moves after 2 and the check comes after 4; presses are refused all
  // that time.
  startEnemyTurn(2);
  hideGuideLine();
}

// Keeps the handle in turn_, which is how UseMove knows that a turn is still running.
void MoveList_Story::startEnemyTurn(int seconds) { turn_ = start(EnemyAttack(seconds), "MoveList_Story.EnemyAttack"); }

// Waits, makes the enemy's move, waits again and checks the player's creature. The battle can end
// during either wait, so battleLeft is asked again after each one.
engine::Seq MoveList_Story::EnemyAttack(int seconds) {
  if (E->enemy_died || battleLeft()) co_return;
  // The player's creature has fainted and the forced switch waits: no turn
  // (a ball that missed gives none); the panel stays up for the switch.
  if (E->died) {
    if (bp) bp->object().show();
    co_return;
  }
  // Nothing to attack while no creature of the player's is out (a ball
  // thrown with the forced switch's panel closed): the turn comes back.
  if (!playerCreatureOut()) {
    if (bp) bp->object().show();
    co_return;
  }
  // From here on every exit has to clear this flag again.
  enemyAttack = true;
  if (bp) bp->object().hide();
  co_await engine::wait(static_cast<float>(seconds));
  // An escape during the wait ends the turn: no move, no panel in the world.
  if (battleLeft()) {
    enemyAttack = false;
    co_return;
  }
  EnemyUseMove();
  co_await engine::wait(static_cast<float>(seconds));
  if (battleLeft()) {
    enemyAttack = false;
    co_return;
  }
  bttleTxt->text = "";
  // Side 1 is the player's creature: at 0 health or less it faints, otherwise it may act again.
  E->CheckHealth(1);
  enemyAttack = false;
}

// Draws one of the enemy's filled slots and has the Executer play it. An empty draw is replaced by
// an even choice among the filled slots, and an enemy without moves only logs an error.
void MoveList_Story::EnemyUseMove() {
  const int drawn = drawEnemySlot(world().random(), EnemyMove2.empty(), EnemyMove3.empty(), EnemyMove4.empty());

  bttleTxt->object().show();
  // Covers an enemy that fainted during the wait before its move.
  if (E->enemy_died) {
    bttleTxt->text = "Enemy fainted";
    return;
  }
  const std::array<const std::string*, 4> slots{&EnemyMove1, &EnemyMove2, &EnemyMove3, &EnemyMove4};
  int slot = drawn >= 1 && drawn <= 4 ? drawn : 1;
  if (slots[static_cast<size_t>(slot - 1)]->empty()) {
    std::array<int, 4> filled{};
    int count = 0;
    for (int n = 1; n <= 4; ++n)
      if (!slots[static_cast<size_t>(n - 1)]->empty()) filled[static_cast<size_t>(count++)] = n;
    if (count == 0) {
      world().log().error("MoveList_Story.EnemyUseMove: enemy \"" + CurrentEnemyQuorvet +
                          "\" has no move in any slot; it does nothing this turn");
      return;
    }
    // With only slots 2 and 4 filled, filled starts with 2, 4 and count is 2, so index 0 or 1
    // gives slot 2 or 4. The index must stay below count, since the entries after that are not
    // slots.
    slot = filled[static_cast<size_t>(world().random().rangeInt(0, count))];
  }
  // Copied: the move may empty the enemy's slots (a faint clears slot 1).
  const std::string move = *slots[static_cast<size_t>(slot - 1)];
  E->EnemyExecuteMove(move);
  bttleTxt->text = "Enemy used " + move;
  hideGuideLine();
}

// Without a hub the battle counts as still going on.
bool MoveList_Story::battleLeft() const { return p && !p->inBattle; }

bool MoveList_Story::playerCreatureOut() const { return p && p->currentQuorvetClass && E && E->cH; }

void MoveList_Story::hideGuideLine() {
  if (bp && bp->guiderText && bp->guiderText->object().shown()) bp->guiderText->object().hide();
}

// Makes the model the current enemy. Everything is tested before the first write, so a false
// return leaves the previous enemy fully in place.
bool MoveList_Story::bindEnemy(const std::string& species, engine::Object* model, const char* operation) {
  if (!model) {
    world().log().error(std::string("MoveList_Story.") + operation + ": no model given for enemy \"" + species +
                        "\"; the enemy was not set up");
    return false;
  }
  auto* record = model->getComponent<EnemyQuorvet>();
  auto* health = model->getComponent<CurrentHealth>();
  if (!record || !health) {
    world().log().error(std::string("MoveList_Story.") + operation + ": model \"" + model->name() +
                        "\" lacks " + (!record ? "an EnemyQuorvet" : "a CurrentHealth") +
                        "; the enemy was not set up");
    return false;
  }
  CurrentEnemyQuorvet = species;
  CurrentEnemyQuorvetGO.reset(model);
  CurrentEnemyQuorvetClass.reset(record);
  // EnemyLevel must already hold the new creature's level; the trainer path corrects both
  // afterwards.
  record->Level = EnemyLevel;
  // A new creature: it may act from its first turn.
  E->NewEnemy();
  return true;
}

// Sends the species' stats message, then links the bar and gives it the maximum health. E->enemyCH
// must already point at the new model, or the bar would get the previous creature's maximum.
void MoveList_Story::fillEnemyStatsAndBar(engine::Object* model) {
  // The species name is part of the message: "Fadik" sends "XFadikStats", so its spelling must
  // match the handler's.
  world().send(&QuorvetStats::Instance()->object(), "X" + CurrentEnemyQuorvet + "Stats",
               static_cast<engine::Component*>(CurrentEnemyQuorvetClass.get()));
  EnemyBar.reset(model->getComponentInChildren<HealthBar>());
  // A model without a label leaves the bar model's enemy bar as it was.
  if (EnemyBar) Stat_.bar_enemy = EnemyBar->Bar;
  Stat_.CH_E(E->enemyCH->maxHealth);
}

void MoveList_Story::ChangeCurrentE_Quorvet(const std::string& species, engine::Object* model) {
  if (!bindEnemy(species, model, "ChangeCurrentE_Quorvet")) return;
  E->enemyCH.reset(model->getComponent<CurrentHealth>());
  fillEnemyStatsAndBar(model);
}

void MoveList_Story::ChangeCurrentETrainer_Quorvet(const std::string& species, engine::Object* model,
                                                   Trainer* trainer) {
  if (!bindEnemy(species, model, "ChangeCurrentETrainer_Quorvet")) return;
  // The trainer's slot overrules the level bindEnemy wrote: a species found in slot 2 takes
  // Slot2Level. This has to happen before the stats message, which carries the record. Without a
  // trainer or a matching slot, EnemyLevel stands.
  if (trainer) {
    const int slot = trainerSlotOf(*trainer, species);
    if (slot > 0) {
      const int levels[6] = {trainer->Slot1Level, trainer->Slot2Level, trainer->Slot3Level,
                             trainer->Slot4Level, trainer->Slot5Level, trainer->Slot6Level};
      EnemyLevel = levels[slot - 1];
      CurrentEnemyQuorvetClass->Level = EnemyLevel;
    }
  }
  E->enemyCH.reset(model->getComponent<CurrentHealth>());
  fillEnemyStatsAndBar(model);
  // Puts the model back on its original spot; offsets under 0.00001 units (1e-10 squared) are left
  // alone.
  const engine::Vec3 d = model->position() - E->enemyCH->origSpot;
  if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) model->setPosition(E->enemyCH->origSpot);
}

// Prefers a slot whose creature has not fainted, so duplicates work: with the species in slots 1
// and 3 and slot 1 fainted it returns 3, with both fainted 1, and with no match 0.
int MoveList_Story::trainerSlotOf(const Trainer& trainer, const std::string& species) {
  const auto names = trainerSlots(trainer);
  const bool dead[6] = {trainer.Slot1Dead, trainer.Slot2Dead, trainer.Slot3Dead,
                        trainer.Slot4Dead, trainer.Slot5Dead, trainer.Slot6Dead};
  int first = 0;
  for (int k = 1; k <= 6; ++k) {
    if (*names[static_cast<size_t>(k - 1)] != species) continue;
    if (!dead[k - 1]) return k;
    if (first == 0) first = k;
  }
  return first;
}

// Refills the player's four slots for the hub's current creature, so the hub must have been found
// and its species name set.
void MoveList_Story::MoveChecker() {
  species::fillTurnSlots(world(), p->currentQuorvet, false, {&Move1, &Move2, &Move3, &Move4});
}

void MoveList_Story::EnemyMoveChecker() {
  species::fillTurnSlots(world(), CurrentEnemyQuorvet, true, {&EnemyMove1, &EnemyMove2, &EnemyMove3, &EnemyMove4});
}

// Fills the enemy's slots from the first source that gives a move: the model's own move set and
// the refill, then the species' defaults, then Tackle. After it, at least one slot is filled.
void MoveList_Story::SetUpEnemyMoves() {
  const std::array<std::string*, 4> slots{&EnemyMove1, &EnemyMove2, &EnemyMove3, &EnemyMove4};
  // Cleared first, so that no move of the previous enemy remains and the emptiness tests below
  // mean something.
  for (std::string* s : slots) s->clear();
  if (CurrentEnemyQuorvetGO)
    if (auto* set = CurrentEnemyQuorvetGO->getComponent<TableMoveSet>()) set->SetUpForBattle();
  EnemyMoveChecker();
  for (const std::string* s : slots)
    if (!s->empty()) return;
  if (const species::MoveSetRow* row = species::moveSet(CurrentEnemyQuorvet))
    for (size_t i = 0; i < 4; ++i)
      if (row->defaults[i]) *slots[i] = row->defaults[i];
  if (EnemyMove1.empty() && EnemyMove2.empty() && EnemyMove3.empty() && EnemyMove4.empty()) EnemyMove1 = "Tackle";
}

float MoveList_Story::SummedExperience(bool wildBattle) {
  // Uses the current enemy's level and species, so ask before the next enemy is bound.
  return ExperienceYield::summedExperience(wildBattle, EnemyLevel, CurrentEnemyQuorvet);
}

int MoveList_Story::QuorvetBaseExperience() { return ExperienceYield::baseExperience(CurrentEnemyQuorvet); }

void MoveList_Story::Describe(engine::ClassDef<MoveList_Story>& d) {
  d.field("Move1", &MoveList_Story::Move1)
      .field("Move2", &MoveList_Story::Move2)
      .field("Move3", &MoveList_Story::Move3)
      .field("Move4", &MoveList_Story::Move4)
      .field("EnemyMove1", &MoveList_Story::EnemyMove1)
      .field("EnemyMove2", &MoveList_Story::EnemyMove2)
      .field("EnemyMove3", &MoveList_Story::EnemyMove3)
      .field("EnemyMove4", &MoveList_Story::EnemyMove4)
      .field("EnemyLevel", &MoveList_Story::EnemyLevel)
      .field("Stat_", &MoveList_Story::Stat_)
      .field("bttleTxt", &MoveList_Story::bttleTxt);
  d.method("UseMove", &MoveList_Story::UseMove)
      .method("EnemyAttack", &MoveList_Story::EnemyAttack)
      .method("EnemyUseMove", &MoveList_Story::EnemyUseMove)
      .method("MoveChecker", &MoveList_Story::MoveChecker)
      .method("EnemyMoveChecker", &MoveList_Story::EnemyMoveChecker);
}

ENGINE_CLASS(MoveList_Story)
