#pragma once
// A door volume: fades to black, puts the player at Destination (or the
// centre return spot) and fades back.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Manager;
class Player_Story;
class UIHolder;

class MovePlayer : public engine::Component {
  ENGINE_COMPONENT(MovePlayer)
 public:
  engine::Ref<engine::Object> Destination;
  // Its name is passed to Manager::Sync.
  engine::Ref<engine::Object> ReturnDestination;
  engine::Ref<UIHolder> ui;
  engine::Ref<Player_Story> p;
  engine::Ref<Manager> M;

  // A door named "CenterTrigger" leads to the centre return spot.
  void OnEnable() override;
  // Finds the UIHolder, the hub and the Manager.
  void Awake() override;
  // The player entering starts the door sequence.
  void OnTriggerEnter(engine::Collider& other) override;
  // The fade, the move and the release of the player.
  engine::Seq Door();

  static void Describe(engine::ClassDef<MovePlayer>& d);
};
