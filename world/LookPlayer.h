#pragma once
// Looks straight at the player when within 10 units, after a first second.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LookPlayer : public engine::Component {
  ENGINE_COMPONENT(LookPlayer)
 public:
  engine::Ref<engine::Object> t;
  engine::Ref<engine::Object> tt;
  bool look = false;

  // Starts the short wait before looking.
  void Start() override;
  // Looks at a near player.
  void FixedUpdate() override;
  // Finds the player, waits a second, starts looking.
  engine::Seq Begin();

  static void Describe(engine::ClassDef<LookPlayer>& d);
};
