#pragma once
// The prologue's widget holder: the director finds it by type and reads its
// fields directly. It has no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Widgets.h"

class NewUI : public engine::Component {
  ENGINE_COMPONENT(NewUI)
 public:
  // The touch-look pad.
  engine::Ref<engine::Object> tpad;
  // The throw button, shown while a ball is in the hand.
  engine::Ref<engine::Object> capsoraBttn;
  // The circular map reveal of the opening.
  engine::Ref<engine::Image> circ;
  // Full-screen black.
  engine::Ref<engine::Image> blk;
  // Full-screen white overlay of the capture tutorial.
  engine::Ref<engine::Image> white;
  // The letterbox bars.
  engine::Ref<engine::Image> top;
  engine::Ref<engine::Image> bttm;
  // Covers the throwing controls while shown.
  engine::Ref<engine::Image> shotBlocker;
  // The take-out button.
  engine::Ref<engine::Image> throwBttn;
  // The dialogue line.
  engine::Ref<engine::Text> script;
  // The ball count.
  engine::Ref<engine::Text> ballAmt;
  // The on-screen joystick's controller.
  engine::Ref<engine::Joystick> UJ;

  static void Describe(engine::ClassDef<NewUI>& d);
};
