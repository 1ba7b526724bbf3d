#include "battle/BattlePanel_Story.h"

#include "battle/Executer.h"
#include "battle/MoveImageUpdater.h"
#include "battle/MoveList_Story.h"

void BattlePanel_Story::Awake() {
  // TODO
}

void BattlePanel_Story::Start() {
  // TODO
}

void BattlePanel_Story::OnEnable() {
  // TODO
}

void BattlePanel_Story::Fight(int id) {
  // TODO
}

void BattlePanel_Story::Run() {
  // TODO
}

void BattlePanel_Story::SwitchQuorvet() {
  // TODO
}

void BattlePanel_Story::UseBall(const std::string& type) {
  // TODO
}

void BattlePanel_Story::Bag(int i) {
  // TODO
}

void BattlePanel_Story::Inc(int i) {
  // TODO
}

void BattlePanel_Story::FightButtonConfiguration() {
  // TODO
}

void BattlePanel_Story::CheckBallAmounts() {
  // TODO
}

void BattlePanel_Story::CheckPotionAmounts() {
  // TODO
}

engine::Seq BattlePanel_Story::Ballx(std::string type) {
  co_return;  // TODO
}

engine::Seq BattlePanel_Story::Bagx(int i) {
  co_return;  // TODO
}

engine::Seq BattlePanel_Story::Potion(int i) {
  co_return;  // TODO
}

void BattlePanel_Story::Describe(engine::ClassDef<BattlePanel_Story>& d) {
  using B = BattlePanel_Story;
  d.field("bagPanel", &B::bagPanel)
      .field("quorvetPanel", &B::quorvetPanel)
      .field("enemyPanel", &B::enemyPanel)
      .field("RunButton", &B::RunButton)
      .field("SwitchButton", &B::SwitchButton)
      .field("BagButton", &B::BagButton)
      .field("guiderText", &B::guiderText)
      .field("move1Txt", &B::move1Txt)
      .field("move2Txt", &B::move2Txt)
      .field("move3Txt", &B::move3Txt)
      .field("move4Txt", &B::move4Txt)
      .field("battleText", &B::battleText)
      .field("myHealthTxt", &B::myHealthTxt)
      .field("enemyLevelTxt", &B::enemyLevelTxt)
      .field("myLevelTxt", &B::myLevelTxt)
      .field("potionTxt", &B::potionTxt)
      .field("superpotionTxt", &B::superpotionTxt)
      .field("extremepotionTxt", &B::extremepotionTxt)
      .field("maxpotionTxt", &B::maxpotionTxt)
      .field("capsTxt", &B::capsTxt)
      .field("greatTxt", &B::greatTxt)
      .field("superTxt", &B::superTxt)
      .field("ExtremeTxt", &B::ExtremeTxt)
      .field("blk", &B::blk)
      .field("one", &B::one)
      .field("two", &B::two)
      .field("three", &B::three)
      .field("four", &B::four)
      .field("five", &B::five)
      .field("six", &B::six)
      .field("mL", &B::mL)
      .field("e", &B::e);
  d.method("Fight", &B::Fight)
      .method("Run", &B::Run)
      .method("SwitchQuorvet", &B::SwitchQuorvet)
      .method("UseBall", &B::UseBall)
      .method("Bag", &B::Bag)
      .method("Inc", &B::Inc)
      .method("FightButtonConfiguration", &B::FightButtonConfiguration)
      .method("CheckBallAmounts", &B::CheckBallAmounts)
      .method("CheckPotionAmounts", &B::CheckPotionAmounts);
}

ENGINE_REGISTER(BattlePanel_Story)
