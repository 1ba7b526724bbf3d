#include "battle/MoveList_Story.h"

#include "battle/BattlePanel_Story.h"
#include "battle/Executer.h"
#include "battle/HealthBar.h"
#include "battle/Trainer.h"

void MoveList_Story::Start() {
  // TODO
}

void MoveList_Story::UseMove(int slot) {
  // TODO
}

engine::Seq MoveList_Story::EnemyAttack(int seconds) {
  co_return;  // TODO
}

void MoveList_Story::EnemyUseMove() {
  // TODO
}

void MoveList_Story::ChangeCurrentE_Quorvet(const std::string& species, engine::Object* model) {
  // TODO
}

void MoveList_Story::ChangeCurrentETrainer_Quorvet(const std::string& species, engine::Object* model,
                                                   Trainer* trainer) {
  // TODO
}

void MoveList_Story::MoveChecker() {
  // TODO
}

void MoveList_Story::EnemyMoveChecker() {
  // TODO
}

float MoveList_Story::SummedExperience(bool wildBattle) {
  return 0;  // TODO
}

int MoveList_Story::QuorvetBaseExperience() {
  return 0;  // TODO
}

void MoveList_Story::Describe(engine::ClassDef<MoveList_Story>& d) {
  d.field("Stat_", &MoveList_Story::Stat_).field("bttleTxt", &MoveList_Story::bttleTxt);
  d.method("UseMove", &MoveList_Story::UseMove)
      .method("MoveChecker", &MoveList_Story::MoveChecker)
      .method("EnemyMoveChecker", &MoveList_Story::EnemyMoveChecker);
}

ENGINE_REGISTER(MoveList_Story)
