#pragma once
// The prologue's look-and-choose step: a look ray that stops the touch look
// once it rests on a creature, and choice buttons that store the episodes'
// starter (the plain "Slot1") and tell the prologue director to go on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TutorialPlayer : public engine::Component {
  ENGINE_COMPONENT(TutorialPlayer)
 public:
  // True while the look ray searches for a creature.
  bool lookTime = false;
  // True while the choice is open.
  bool choosingQVT = false;
  // Found: the main camera.
  engine::Ref<engine::Object> cam;
  // Found by type: the prologue director ("NewAnim").
  engine::Ref<engine::Component> na;

  static constexpr float kLookRange = 7.0f;

  void Start() override;
  // Casts the look ray each frame until it meets an object tagged "Quorvet",
  // then switches the touch look off two frames later, until the choice.
  engine::Seq StartLooking();
  // Waits for a choice, then sends "Continue4" to the director.
  engine::Seq ChooseQVT();
  // Stores `s` as the episodes' starter, removes the chosen model and gives
  // back the touch look that the look ray stopped.
  void Choose(std::string s);

  static void Describe(engine::ClassDef<TutorialPlayer>& d);

 private:
  // The look ray switched the touch look off; the choice switches it on again.
  bool lookStopped_ = false;
  // A starter was chosen: a look ray that meets a creature later leaves the look on.
  bool chosen_ = false;
};
