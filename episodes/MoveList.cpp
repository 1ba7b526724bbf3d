/*
 * Runs the turn order of the episode battle and holds both sides' move names and creature
 * references. UseMove plays the player's choice through MoveExecuter, then starts EnemyAttack,
 * which waits, lets the enemy strike and brings the panel back unless someone has fainted. The two
 * ChangeCurrent methods install a creature and share its health component with the executer. They
 * and the Check methods write through the executer reference, so Start must have set it first.
 */
#include "episodes/MoveList.h"

#include "battle/BattlePanel_Story.h"
#include "battle/EnemySlot.h"
#include "battle/HealthBar.h"
#include "battle/species/TableMoveSet.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "episodes/MoveExecuter.h"
#include "episodes/Starters.h"

namespace {

// A species with a single type has None as its second.
struct SpeciesTypes {
  QuorvetType first, second;
};

// The types of the species the episode battle knows; nullopt for any other.
std::optional<SpeciesTypes> typesOf(const std::string& species, bool enemy) {
  if (species == "Sirroden") return SpeciesTypes{QuorvetType::Fire, QuorvetType::None};
  if (species == "Zadeshish") return SpeciesTypes{QuorvetType::Grass, QuorvetType::Poison};
  if (species == "Dreltal") return SpeciesTypes{QuorvetType::Water, QuorvetType::None};
  // Known on the enemy side only: the same name asked for the player gives nullopt.
  if (enemy && species == "Skonden") return SpeciesTypes{QuorvetType::Poison, QuorvetType::None};
  return std::nullopt;
}

// The four slots of a starter's move set; false for any other species.
template <class Slot>
bool copySlots(engine::World& world, const std::string& species, Slot* s1, Slot* s2, Slot* s3, Slot* s4) {
  // Tested before the table is consulted. On false the four slots are left untouched, so an enemy
  // such as "Skonden" keeps the moves it was given elsewhere.
  if (species != "Sirroden" && species != "Zadeshish" && species != "Dreltal") return false;
  const MoveSlots& s = TableMoveSet::slotsOf(world, species);
  *s1 = s.Move1;
  *s2 = s.Move2;
  *s3 = s.Move3;
  *s4 = s.Move4;
  return true;
}

}  // namespace

void MoveList::Start() { E = getComponent<MoveExecuter>(); }

void MoveList::setEnemyBar(HealthBar* bar) { EnemyBar = bar; }

void MoveList::UseMove(int slot) {
  bttleTxt->object().show();
  if (!E) {
    world().log().info("e null");
    // A second chance to find the executer, for a move chosen when Start has not found it.
    E = getComponent<MoveExecuter>();
  }
  const std::string* moves[] = {&Move1, &Move2, &Move3, &Move4};
  if (slot >= 1 && slot <= 4) {
    // Slots count from 1 and the array from 0, so slot 3 reads moves[2], which is Move3.
    const std::string move = *moves[slot - 1];
    E->ExecuteMove(move);
    bttleTxt->text = "You used " + move;
  }
  // The panel is hidden for the enemy's turn, so no second move can be picked from it; EnemyAttack
  // shows it again.
  E->bp->object().hide();
  start(EnemyAttack(2));
}

// With the 2 s that UseMove passes, the enemy strikes 2 s after the player's move, and the text
// clears and the panel returns at 4 s.
engine::Seq MoveList::EnemyAttack(int seconds) {
  // An enemy that fainted from the player's move gets no turn. EnemyUseMove tests the flag again,
  // since it may change during the wait.
  if (E->enemy_died) co_return;
  co_await engine::wait(static_cast<float>(seconds));
  EnemyUseMove();
  co_await engine::wait(static_cast<float>(seconds));
  bttleTxt->text = "";
  E->CheckHealth(1);
  // After a loss the panel stays hidden, and the executer's WaitPanel, started by Die, finishes
  // the battle.
  if (E->died) co_return;
  E->bp->object().show();
  if (MyBar) MyBar->object().show();
  if (Stat_.bar_enemy) Stat_.bar_enemy->object().show();
}

void MoveList::EnemyUseMove() {
  // Only the empty text is an empty slot here.
  auto empty = [](const std::optional<std::string>& s) { return s && s->empty(); };
  // Slot 1 is not tested for being empty. The draw counts from 1, hence the -1 when the slot is
  // read below.
  const int drawn = drawEnemySlot(world().random(), empty(EnemyMove2), empty(EnemyMove3), empty(EnemyMove4));
  bttleTxt->object().show();
  if (E->enemy_died) {
    bttleTxt->text = "Enemy fainted";
    return;
  }
  const std::optional<std::string>* slots[] = {&EnemyMove1, &EnemyMove2, &EnemyMove3, &EnemyMove4};
  const std::string move = slots[drawn - 1]->value_or("");
  E->EnemyExecuteMove(move);
  bttleTxt->text = "Enemy used " + move;
}

void MoveList::ChangeCurrentQuorvet(const std::string& species, engine::Object* model) {
  CheckQuorvet();
  // Both components are looked up before the creature is installed, so an unsuitable model leaves
  // the previous creature's references in place and is only logged.
  auto* health = model ? model->getComponent<CurrentHealth>() : nullptr;
  auto* record = model ? model->getComponent<Quorvet>() : nullptr;
  if (!health || !record) {
    world().log().error("MoveList.ChangeCurrentQuorvet: " +
                        (model ? "model \"" + model->name() + "\" lacks a Quorvet or a CurrentHealth"
                               : std::string("no model given")) +
                        "; the starter \"" + species + "\" was not set up");
    return;
  }
  currentQuorvet = species;
  currentQuorvetGO = model;
  cH = health;
  // The executer must hold the same health component as this class, or hits would lower another
  // creature's health.
  E->cH = health;
  currentQuorvetClass = record;
  MyBar = model->getComponentInChildren<HealthBar>();
  // A model without a bar leaves the bars in Stat_ as they were.
  if (MyBar) {
    Stat_.bar = MyBar->Bar;
    Stat_.xpBar = MyBar->XPBar;
  }
  Stat_.XP(record->curXP, record->maxXP);
  Stat_.CH(health->maxHealth);
}

void MoveList::ChangeCurrentE_Quorvet(const std::string& species, engine::Object* model) {
  CheckEnemyQuorvet();
  auto* health = model ? model->getComponent<CurrentHealth>() : nullptr;
  auto* record = model ? model->getComponent<EnemyQuorvet>() : nullptr;
  if (!health || !record) {
    world().log().error("MoveList.ChangeCurrentE_Quorvet: " +
                        (model ? "model \"" + model->name() + "\" lacks an EnemyQuorvet or a CurrentHealth"
                               : std::string("no model given")) +
                        "; the enemy \"" + species + "\" was not set up");
    return;
  }
  CurrentEnemyQuorvet = species;
  CurrentEnemyQuorvetGO = model;
  CurrentEnemyQuorvetClass = record;
  // The level is written before the stats call below, which receives this record.
  record->Level = EnemyLevel;
  enemyCH = health;
  E->enemyCH = health;
  // The method name is built from the species: "Skonden" calls "XSkondenStats". A new species
  // therefore needs a method of that form on the QuorvetStats object.
  world().send(&QuorvetStats::Instance()->object(), "X" + species + "Stats", static_cast<engine::Component*>(record));
  if (auto* label = model->getComponentInChildren<HealthBar>()) Stat_.bar_enemy = label->Bar;
  Stat_.CH_E(health->maxHealth);
}

void MoveList::CheckQuorvet() {
  // With no species chosen yet, the episode's starter is taken, so the type lookup and the move
  // copy have a name to work with.
  if (currentQuorvet.empty()) currentQuorvet = Starters::episodeStarter();
  if (auto types = typesOf(currentQuorvet, false)) {
    E->MyType = types->first;
    E->MyType2 = types->second;
  } else {
    // The executer keeps its earlier types in this case, and the move check below still runs.
    world().log().info("Quorvet was not added under CheckQuorvet()!!");
  }
  MoveChecker();
}

void MoveList::CheckEnemyQuorvet() {
  // Unlike the player's side there is no default species: without a name, both the types and the
  // moves stay as they are.
  if (CurrentEnemyQuorvet) {
    if (auto types = typesOf(*CurrentEnemyQuorvet, true)) {
      E->EnemyType = types->first;
      E->EnemyType2 = types->second;
    }
  }
  EnemyMoveChecker();
}

// The result is ignored on purpose of the slot rule: a species outside the three starters simply
// keeps its present moves.
void MoveList::MoveChecker() { copySlots(world(), currentQuorvet, &Move1, &Move2, &Move3, &Move4); }

void MoveList::EnemyMoveChecker() {
  if (CurrentEnemyQuorvet)
    copySlots(world(), *CurrentEnemyQuorvet, &EnemyMove1, &EnemyMove2, &EnemyMove3, &EnemyMove4);
}

void MoveList::Describe(engine::ClassDef<MoveList>& d) {
  using M = MoveList;
  d.field("Move1", &M::Move1)
      .field("Move2", &M::Move2)
      .field("Move3", &M::Move3)
      .field("Move4", &M::Move4)
      .field("currentQuorvet", &M::currentQuorvet)
      .field("EnemyMove1", &M::EnemyMove1)
      .field("EnemyMove2", &M::EnemyMove2)
      .field("EnemyMove3", &M::EnemyMove3)
      .field("EnemyMove4", &M::EnemyMove4)
      .field("CurrentEnemyQuorvet", &M::CurrentEnemyQuorvet)
      .field("EnemyLevel", &M::EnemyLevel)
      .field("Stat_", &M::Stat_)
      .field("bttleTxt", &M::bttleTxt);
  d.method("UseMove", &M::UseMove)
      .method("EnemyAttack", &M::EnemyAttack)
      .method("EnemyUseMove", &M::EnemyUseMove)
      .method("CheckQuorvet", &M::CheckQuorvet)
      .method("CheckEnemyQuorvet", &M::CheckEnemyQuorvet)
      .method("MoveChecker", &M::MoveChecker)
      .method("EnemyMoveChecker", &M::EnemyMoveChecker);
}

ENGINE_CLASS(MoveList)
