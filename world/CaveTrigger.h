#pragma once
// A quick-fade warp volume to a fixed spot.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Player_Story;
class UIHolder;

class CaveTrigger : public engine::Component {
  ENGINE_COMPONENT(CaveTrigger)
 public:
  engine::Ref<UIHolder> ui;
  engine::Ref<Player_Story> p;
  engine::Ref<engine::Object> GoToSpot;

  // Finds the UIHolder and the hub.
  void Awake() override;
  // The player entering starts the warp.
  void OnTriggerEnter(engine::Collider& other) override;
  // Fades, moves the entering object to GoToSpot and resets the joystick.
  engine::Seq Warp(engine::Ref<engine::Object> who);

  static void Describe(engine::ClassDef<CaveTrigger>& d);
};
