#include "world/Player_Story.h"

#include "battle/BattlePanel_Story.h"

#include "screens/PanelSync.h"

void Player_Story::Awake() {
  // TODO
}

void Player_Story::Start() {
  // TODO
}

void Player_Story::Update() {
  // TODO
}

void Player_Story::RosterStatus() {
  // TODO
}

void Player_Story::RecieveQuorvet(int slot, const std::string& name) {
  // TODO
}

void Player_Story::RestoreAll() {
  // TODO
}

void Player_Story::SwitchQuorvet(const std::string& slot) {
  // TODO
}

engine::Seq Player_Story::Switcher() {
  co_return;  // TODO
}

void Player_Story::SavePosition() {
  // TODO
}

void Player_Story::SavePosition2() {
  // TODO
}

void Player_Story::SavePosition3() {
  // TODO
}

void Player_Story::SavePosition4() {
  // TODO
}

engine::Seq Player_Story::Battle(Player_Story::BiomeType biome) {
  co_return;  // TODO
}

engine::Seq Player_Story::TrainerBattle(engine::Ref<Trainer> trainer) {
  co_return;  // TODO
}

engine::Seq Player_Story::Ran() {
  co_return;  // TODO
}

void Player_Story::ReturnFromBattle() {
  // TODO
}

engine::Seq Player_Story::TrainerDefeat() {
  co_return;  // TODO
}

engine::Seq Player_Story::SpecialPerson(Trainer::Leader leader) {
  co_return;  // TODO
}

engine::Seq Player_Story::Lost() {
  co_return;  // TODO
}

void Player_Story::UpdateEnemyPanel() {
  // TODO
}

engine::Seq Player_Story::ThrowBall(std::string kind) {
  co_return;  // TODO
}

void Player_Story::CheckQuorvet(QuorvetHolder* holder) {
  // TODO
}

void Player_Story::ChangeCurrentQuorvet(const std::string& name, engine::Object* model) {
  // TODO
}

void Player_Story::CheckWildEnemyQuorvet(QuorvetHolder* holder) {
  // TODO
}

void Player_Story::CheckEnemyQuorvet(QuorvetHolder* holder, Trainer* trainer) {
  // TODO
}

void Player_Story::Describe(engine::ClassDef<Player_Story>& d) {
  d.field("UJ", &Player_Story::UJ)
      .field("ps", &Player_Story::ps)
      .field("cam", &Player_Story::cam)
      .field("encounterTime", &Player_Story::encounterTime)
      .field("RepelTime", &Player_Story::RepelTime)
      .field("bp", &Player_Story::bp);
  d.method("RestoreAll", &Player_Story::RestoreAll)
      .method("SwitchQuorvet", &Player_Story::SwitchQuorvet)
      .method("SavePosition", &Player_Story::SavePosition)
      .method("SavePosition2", &Player_Story::SavePosition2)
      .method("SavePosition3", &Player_Story::SavePosition3)
      .method("SavePosition4", &Player_Story::SavePosition4)
      .method("Ran", &Player_Story::Ran)
      .method("ReturnFromBattle", &Player_Story::ReturnFromBattle)
      .method("TrainerDefeat", &Player_Story::TrainerDefeat)
      .method("Lost", &Player_Story::Lost)
      .method("UpdateEnemyPanel", &Player_Story::UpdateEnemyPanel)
      .method("ThrowBall", &Player_Story::ThrowBall);
}

ENGINE_REGISTER(Player_Story)
