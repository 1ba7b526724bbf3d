#pragma once
// Moves the player at once to a fixed point, or (a fall) to the return spot
// of the centre last used, else to where the chapter started the player.
#include "engine/core/Component.h"
#include "engine/core/Values.h"

class PositionReset : public engine::Component {
  ENGINE_COMPONENT(PositionReset)
 public:
  enum class Option : int { None = 0, ReturnSpot = 1 };

  engine::Vec3 ResetVector{0, 0, 0};
  PositionReset::Option option = Option::None;

  // Moves the entering player; rotation unchanged.
  void OnTriggerEnter(engine::Collider& other) override;

  static void Describe(engine::ClassDef<PositionReset>& d);
};

ENGINE_ENUM(PositionReset::Option, {{"None", 0}, {"ReturnSpot", 1}})
