#pragma once
// A wild encounter zone: while the player stands inside, it counts the hub's
// encounter timer down and keeps drawing the wild creature of the next battle
// (species from the list, level from [lowest, highest), the zone's backdrop).
#include <string>
#include <vector>

#include "battle/BiomeType.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

class StoryHub;
class MoveList_Story;

class WildQuorvetTrigger : public engine::Component {
  ENGINE_COMPONENT(WildQuorvetTrigger)
 public:
  engine::Ref<StoryHub> p;
  engine::Ref<MoveList_Story> ml;
  BiomeType bT{};
  std::vector<std::string> PossibleQuorvet;
  int lowestPossibleLevel = 0;
  int highestPossibleLevel = 0;

  // Finds the hub and the turn engine.
  void Start() override;
  // The player entered: a wild battle may start.
  void OnTriggerEnter(engine::Collider& other) override;
  // Every physics step with the player inside: timer and draws.
  void OnTriggerStay(engine::Collider& other) override;
  // The player left: no wild battle.
  void OnTriggerExit(engine::Collider& other) override;

  static void Describe(engine::ClassDef<WildQuorvetTrigger>& d);

 private:
  bool warnedEmpty_ = false;
};
