#pragma once
// What the battle components read and call of the story hub, which lives in
// the story world above them: the battle flags, the encounter timer, the
// creature in battle and the hub's battle sequences. Player_Story derives
// from it and is the only one; a scene cannot make one. Found by type as the
// hub itself is.
#include <string>

#include "battle/BiomeType.h"
#include "creatures/Party.h"
#include "engine/core/Object.h"

class BattlePanel_Story;
class Quorvet;
class QuorvetHolder;
class Trainer;

class StoryHub : public Party {
  ENGINE_DERIVED_COMPONENT(StoryHub, Party)
 public:
  bool canEncounter = false;
  bool wildQuorvetBattle = false;
  bool trainerBattle = false;
  // True from the swap into a battle until the battle is left (the escape
  // begins, or ReturnFromBattle); turn steps do nothing while it is false.
  bool inBattle = false;
  // Overworld camera object, hidden during battles.
  engine::Ref<engine::Object> cam;
  // Model of the creature in battle.
  engine::Ref<engine::Object> currentQuorvetGO;
  engine::Ref<Quorvet> currentQuorvetClass;
  engine::Ref<BattlePanel_Story> bp;
  // The battle arena last used by a set-up.
  engine::Ref<QuorvetHolder> PH;
  // Trainer of the running or last trainer battle.
  engine::Ref<Trainer> T;
  // Seconds until the next wild encounter; encounter zones count it down.
  float encounterTime = 7;
  // Remaining repel seconds.
  float RepelTime = 0;
  // Species of the creature in battle; "" until the first battle.
  std::string currentQuorvet;
  // Species picked for the next wild battle.
  std::string currentWildQuorvet;
  BiomeType currentBiome = BiomeType::Grass;

  // A battle can be fought: the creature in slot 1 has a player-side set-up.
  virtual bool canFight() const = 0;
  // Stops the player's first-person mover, if the hub has one.
  virtual void stopMover() = 0;
  // Trainer battle start against the trainer's party.
  virtual engine::Seq TrainerBattle(engine::Ref<Trainer> trainer) = 0;
  // Leaves the battle through a black fade.
  virtual engine::Seq Ran() = 0;
  // Shows the throw of a capture ball of the given kind.
  virtual engine::Seq ThrowBall(std::string kind) = 0;
  // Colours the six enemy-party markers.
  virtual void UpdateEnemyPanel() = 0;
  // Sets up the trainer creature named by the turn engine, then shows the panel.
  virtual void CheckEnemyQuorvet(QuorvetHolder* holder, Trainer* trainer) = 0;

  static void Describe(engine::ClassDef<StoryHub>& d);

 protected:
  StoryHub() = default;
};
