#include "battle/Executer.h"

#include "battle/BattlePanel_Story.h"
#include "battle/MoveList_Story.h"

void Executer::Awake() {
  // TODO
}

void Executer::Start() {
  // TODO
}

void Executer::ExecuteMove(const std::string& move) {
  // TODO
}

void Executer::EnemyExecuteMove(const std::string& move) {
  // TODO
}

void Executer::EnemyDealDamage(QuorvetType t) {
  // TODO
}

void Executer::EnemyDealDualDamage(QuorvetType t) {
  // TODO
}

void Executer::DealDamage(QuorvetType t) {
  // TODO
}

void Executer::DealDualDamage(QuorvetType t) {
  // TODO
}

void Executer::HealthDealer(const std::string& target, const std::string& action, float damage) {
  // TODO
}

void Executer::CheckHealth(int side) {
  // TODO
}

void Executer::Die(int side) {
  // TODO
}

void Executer::Check() {
  // TODO
}

void Executer::Actual(const std::string& partySize) {
  // TODO
}

engine::Seq Executer::EnemyCheck() {
  co_return;  // TODO
}

engine::Seq Executer::WaitPanel(float seconds, std::string outcome) {
  co_return;  // TODO
}

engine::Seq Executer::WPuls() {
  co_return;  // TODO
}

void Executer::ChangeEnemyType(const std::string& typeName) {
  // TODO
}

void Executer::ChangeEnemyAnimation(engine::Animator* animator, engine::Object* creature) {
  // TODO
}

void Executer::Describe(engine::ClassDef<Executer>& d) {
  d.method("WPuls", &Executer::WPuls).method("ChangeEnemyType", &Executer::ChangeEnemyType);
}

ENGINE_REGISTER(Executer)
