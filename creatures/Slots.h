#pragma once
// Debug mirror of the stored health of the six party slots, refreshed every
// 0.8 s from when it starts. The party's species come from the story hub on
// the same object (its Party slots). Nothing reads its fields.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Party;

class Slots : public engine::Component {
  ENGINE_COMPONENT(Slots)
 private:
  engine::Ref<Party> p;

 public:
  float Slot1Health = 0;
  float Slot2Health = 0;
  float Slot3Health = 0;
  float Slot4Health = 0;
  float Slot5Health = 0;
  float Slot6Health = 0;

  void Start() override;
  // Without a hub on the object there is no party to mirror: nothing changes.
  void R();

  static void Describe(engine::ClassDef<Slots>& d);
};
