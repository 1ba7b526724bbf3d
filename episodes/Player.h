#pragma once
// The episode player side: the story party read from the encrypted store,
// the walking and battle cameras, and the creature in battle. Nothing in the
// game calls its operations; scenes may bind the one-argument ones.
#include <string>

#include "creatures/Quorvet.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BattlePanel;
class FirstPersonController;
class MoveExecuter;

class Player : public engine::Component {
  ENGINE_COMPONENT(Player)
 public:
  engine::Ref<MoveExecuter> E;
  engine::Ref<engine::Object> BattlePanel;
  engine::Ref<engine::Object> cam;
  engine::Ref<engine::Object> battle_cam;
  engine::Ref<engine::Object> currentQuorvetGO;
  engine::Ref<Quorvet> currentQuorvetClass;
  engine::Ref<::BattlePanel> bp;
  engine::Ref<FirstPersonController> FP;
  // Set to 7; not read.
  float myCurrent_damage = 0;
  std::string Slot1, Slot2, Slot3, Slot4, Slot5, Slot6;
  std::string currentQuorvet;

  // Finds the episode battle resolver.
  void Awake() override;
  // Reads the party; takes the mover beside it.
  void Start() override;

  // Stores `name` in party slot 1 to 6; other slots do nothing.
  void RecieveQuorvet(int slot, const std::string& name);
  // Untagged, battle camera on, mover off.
  void Battle();
  // Tagged "Player" again, mover on, walking camera, panel and bars hidden.
  void ReturnFromBattle();
  void ChangeCurrentQuorvet(const std::string& n, engine::Object* go);
  void CheckStats(Quorvet* p);
  // The lead's stored level becomes 6 and its health the record's maximum.
  void Exceptionn();

  static void Describe(engine::ClassDef<Player>& d);
};
