#pragma once
// A swimming creature that makes a quarter turn every five seconds.
#include "engine/core/Component.h"

class VashtorMove : public engine::Component {
  ENGINE_COMPONENT(VashtorMove)
 public:
  float speed = 0;
  bool b = false;
  float dir = 0;
  float VBGH = -90;
  int count = 0;

  // Schedules the first turn step.
  void OnEnable() override;
  // Swims forward and turns toward dir while turning.
  void FixedUpdate() override;
  // Starts the next quarter turn and schedules the following one.
  void TurnStep();
  // Ends the turning phase.
  void XXXV();

  static void Describe(engine::ClassDef<VashtorMove>& d);
};
