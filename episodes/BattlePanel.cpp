/*
 * Connects the battle's buttons and texts to MoveList, which holds the move names and the health
 * model and carries out a chosen move. Awake looks up components in the world, Start uses what was
 * found to set up the bars, and Update then copies the health figures into the text.
 */
#include "episodes/BattlePanel.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "episodes/MoveExecuter.h"
#include "episodes/MoveList.h"
#include "episodes/Player.h"
#include "episodes/Tutorial.h"

void BattlePanel::Awake() {
  pl = world().findComponent<Player>();
  tl = world().findComponent<Tutorial>();
}

void BattlePanel::Start() {
  // Only the button's interactable flag is cleared, so it stays visible but its clicks are
  // dropped.
  if (trainerBattle && RunButton) RunButton->interactable = false;
  if (bar) bar->object().show();
  if (enemybar) enemybar->object().show();
  if (pl && pl->currentQuorvetGO) cH = pl->currentQuorvetGO->getComponent<CurrentHealth>();
  if (mL && mL->CurrentEnemyQuorvetGO) enemyCH = mL->CurrentEnemyQuorvetGO->getComponent<CurrentHealth>();
  // The bars are already shown by this point; only passing on the maximum health needs the
  // MoveList.
  if (!mL) return;
  if (cH) mL->Stat_.CH(cH->maxHealth);
  if (enemyCH) mL->Stat_.CH_E(enemyCH->maxHealth);
}

void BattlePanel::Update() {
  if (!mL || !myHealthTxt) return;
  // Read from the bar model, not from the CurrentHealth component, so the text agrees with the
  // bar.
  myHealthTxt->text = engine::formatFloat(mL->Stat_.CurrentVal()) + "/" + engine::formatFloat(mL->Stat_.MaxVal());
}

void BattlePanel::FightOpen() {
  fightPanel->setShown(!fightPanel->shown());
  // Names and labels are paired by index. The labels are refilled on closing as well as opening,
  // and an unset label is skipped.
  const std::string* moves[] = {&mL->Move1, &mL->Move2, &mL->Move3, &mL->Move4};
  engine::Ref<engine::Text>* texts[] = {&move1Txt, &move2Txt, &move3Txt, &move4Txt};
  for (int i = 0; i < 4; ++i)
    if (*texts[i]) (*texts[i])->text = *moves[i];
}

// The id goes through unchanged: UseMove counts slots from 1.
void BattlePanel::Fight(int id) { mL->UseMove(id); }

engine::Seq BattlePanel::Leave() {
  co_await engine::wait(1);
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
}

void BattlePanel::Describe(engine::ClassDef<BattlePanel>& d) {
  using B = BattlePanel;
  d.field("fightPanel", &B::fightPanel)
      .field("bagPanel", &B::bagPanel)
      .field("quorvetPanel", &B::quorvetPanel)
      .field("FightButton", &B::FightButton)
      .field("RunButton", &B::RunButton)
      .field("SwitchButton", &B::SwitchButton)
      .field("BagButton", &B::BagButton)
      .field("guiderText", &B::guiderText)
      .field("battleText", &B::battleText)
      .field("move1Txt", &B::move1Txt)
      .field("move2Txt", &B::move2Txt)
      .field("move3Txt", &B::move3Txt)
      .field("move4Txt", &B::move4Txt)
      .field("myHealthTxt", &B::myHealthTxt)
      .field("blk", &B::blk)
      .field("mL", &B::mL)
      .field("e", &B::e)
      .field("bar", &B::bar)
      .field("enemybar", &B::enemybar)
      .field("trainerBattle", &B::trainerBattle);
  // Bindings call methods by name, so renaming one here also means changing the data that names
  // it.
  d.method("FightOpen", &B::FightOpen).method("Fight", &B::Fight).method("Leave", &B::Leave);
}

ENGINE_CLASS(BattlePanel)
