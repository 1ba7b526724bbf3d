#pragma once
// The overworld party panel as the story world refreshes it after a battle,
// a heal or a scene start. PanelSync (in the screens' folder, above this one)
// derives from it and is the only one; a scene cannot make one. Found by type
// as the panel itself is.
#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class PartyDisplay : public engine::Component {
  ENGINE_COMPONENT(PartyDisplay)
 public:
  // Level lines, slot pictures and the current-creature arrow.
  virtual void Check() = 0;
  // The six health lines.
  virtual void CheckHealth() = 0;
  // Slot buttons 2 .. 6 pressable exactly when their slot is filled.
  virtual void CheckButtons() = 0;
  // The picture of party slot 1 .. 6; raises when that reference is unset.
  virtual engine::Image& slotPicture(int slot) = 0;

 protected:
  PartyDisplay() = default;
};
