#pragma once
// The creature record on a player-side creature model: level, experience and
// battle stats. Level and experience are kept in the encrypted store under the
// species name (the model object's name) followed by "Level" and "CURXP";
// the stats come from the species catalogue at every creation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CurrentHealth;

class Quorvet : public engine::Component {
  ENGINE_COMPONENT(Quorvet)
 private:
  engine::Ref<CurrentHealth> CH;

 public:
  // An older element list of the record, one below QuorvetType's values
  // (Fire 0 .. Electric 16). No battle reads it and nothing converts it.
  enum class BattleQuorvet {
    Fire, Water, Physic, Grass, Ground, Rock, Fighting, Flying, Dark,
    Ghost, Ice, Normal, Dragon, Poison, Bug, Metal, Electric,
  };

  // The level a never-owned species' first record starts at, and stores.
  static constexpr int kFirstLevel = 5;
  // The level of a party creature as its record has it, or takes at its
  // first showing: the stored level, or kFirstLevel while none is stored (a
  // starter chosen but not yet shown in a battle). An empty name reads as
  // stored.
  static int PartyLevel(const std::string& species);

  std::string thisName;
  float Defense = 0;
  float Attack = 0;
  float curXP = 0;
  float maxXP = 0;
  float maxHealth = 0;
  int Level = 0;
  bool leveledUp = false;

  // Loads level (a never-owned species starts at, and stores, 5) and
  // experience, then asks the catalogue for the stats.
  void Awake() override;

  void SetStats(float a, float d, float h);
  // Maximum health, here and on the model's CurrentHealth.
  void SetHealth(float d);
  // Adds and stores experience; one level-up at most per award, the surplus dropped.
  void AddXP(float amt);
  // Next level stored, experience reset, maximum health raised to the new
  // level's, "Grow" sent with the new level.
  void LevelUp(const std::string& name);
  int LevelReturn() { return Level; }
  bool LeveledUp() { return leveledUp; }

  CurrentHealth* health() const { return CH.get(); }

  static void Describe(engine::ClassDef<Quorvet>& d);
};
