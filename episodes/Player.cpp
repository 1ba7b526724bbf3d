/*
 * Keeps six party slot names in step with the encrypted store and switches its object between
 * walking and battle. Awake and Start fill the references and slots that later calls use. Battle
 * and ReturnFromBattle reverse each other's changes to the tag, the two cameras and the mover.
 * ChangeCurrentQuorvet records the creature in battle and hands its health component to the
 * MoveExecuter found in Awake.
 */
#include "episodes/Player.h"

#include "creatures/EncryptedPrefs.h"
#include "creatures/CurrentHealth.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "episodes/BattlePanel.h"
#include "episodes/MoveExecuter.h"
#include "world/FirstPersonController.h"

void Player::Awake() { E = world().findComponent<MoveExecuter>(); }

void Player::Start() {
  std::string* slots[] = {&Slot1, &Slot2, &Slot3, &Slot4, &Slot5, &Slot6};
  for (int i = 0; i < 6; ++i) *slots[i] = EncryptedPrefs::GetString("Slot" + std::to_string(i + 1));
  FP = getComponent<FirstPersonController>();
}

void Player::RecieveQuorvet(int slot, const std::string& name) {
  if (slot < 1 || slot > 6) return;
  std::string* slots[] = {&Slot1, &Slot2, &Slot3, &Slot4, &Slot5, &Slot6};
  // Keys count from 1 and the array from 0: slot 3 goes under "Slot3" and into slots[2].
  EncryptedPrefs::SetString("Slot" + std::to_string(slot), name);
  *slots[slot - 1] = name;
}

void Player::Battle() {
  object().setTag("Untagged");
  if (cam) cam->hide();
  if (battle_cam) battle_cam->show();
  if (FP) FP->setEnabled(false);
}

void Player::ReturnFromBattle() {
  object().setTag("Player");
  if (FP) FP->setEnabled(true);
  if (BattlePanel) BattlePanel->hide();
  if (cam) cam->show();
  if (battle_cam) battle_cam->hide();
  if (bp) {
    if (bp->enemybar) bp->enemybar->object().hide();
    if (bp->bar) bp->bar->object().hide();
  }
}

void Player::ChangeCurrentQuorvet(const std::string& n, engine::Object* go) {
  currentQuorvetGO = go;
  currentQuorvet = n;
  // A null `go` clears the resolver's health reference and the class, so neither keeps pointing at
  // the previous creature.
  if (E) E->cH = go ? go->getComponent<CurrentHealth>() : nullptr;
  currentQuorvetClass = go ? go->getComponent<Quorvet>() : nullptr;
  myCurrent_damage = 7;
}

void Player::CheckStats(Quorvet*) { myCurrent_damage = 7; }

void Player::Exceptionn() {
  // The lead's name forms the keys and the creature in battle supplies the maximum, so both are
  // needed.
  if (Slot1.empty() || !currentQuorvetClass) return;
  EncryptedPrefs::SetInt(Slot1 + "Level", 6);
  EncryptedPrefs::SetFloat(Slot1 + "Health", currentQuorvetClass->maxHealth);
}

void Player::Describe(engine::ClassDef<Player>& d) {
  d.field("BattlePanel", &Player::BattlePanel)
      .field("cam", &Player::cam)
      .field("battle_cam", &Player::battle_cam)
      .field("currentQuorvetGO", &Player::currentQuorvetGO)
      .field("bp", &Player::bp);
  d.method("Battle", &Player::Battle).method("ReturnFromBattle", &Player::ReturnFromBattle);
  d.method("Exceptionn", &Player::Exceptionn);
}

ENGINE_CLASS(Player)
