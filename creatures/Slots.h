#pragma once
// Debug mirror of the stored health of the six party slots, refreshed every
// 0.8 s from when it starts. Nothing reads its fields.
#include "engine/Component.h"

class Slots : public engine::Component {
  ENGINE_COMPONENT(Slots)
 public:
  float Slot1Health = 0;
  float Slot2Health = 0;
  float Slot3Health = 0;
  float Slot4Health = 0;
  float Slot5Health = 0;
  float Slot6Health = 0;

  void Start() override;
  void R();

  static void Describe(engine::ClassDef<Slots>& d);
};
