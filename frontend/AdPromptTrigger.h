#pragma once
// A story-scene volume that would offer a video advertisement; this game
// offers none, so entering it and its button do nothing.
#include "engine/core/Component.h"

class UIHolder;

class AdPromptTrigger : public engine::Component {
  ENGINE_COMPONENT(AdPromptTrigger)
 public:
  // The stored "Language" (1 English, 2 Spanish).
  int l = 0;
  engine::Ref<UIHolder> ui;

  // Finds the UIHolder and reads the language.
  void Awake() override;
  // Compares the tag with "Player"; nothing follows.
  void OnTriggerEnter(engine::Collider& other) override;
  // Button handler; does nothing.
  void RequestAd();
  // Shows the "no video" line for 3 s; nothing starts it.
  engine::Seq FailRequest();

  static void Describe(engine::ClassDef<AdPromptTrigger>& d);
};
