#pragma once
// The "Tackle" lunge of a creature model without move animations of its own:
// a 0.6 s forward phase toward HitSpot and a 0.6 s return phase.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Values.h"

class MoveList_Story;

class UglyTackle : public engine::Component {
  ENGINE_COMPONENT(UglyTackle)
 public:
  bool lerp = false;
  bool lerp2 = false;
  engine::Vec3 origSpot{0.0f};
  engine::Ref<engine::Object> HitSpot;
  engine::Ref<MoveList_Story> ml;  // not used

  // Remembers the model's position.
  void Start() override;
  // The two phases, on the message "Tackle".
  engine::Seq Tackle();

  static void Describe(engine::ClassDef<UglyTackle>& d);
};
