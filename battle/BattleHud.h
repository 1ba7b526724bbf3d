#pragma once
// The heads-up widgets and sprites a trainer's approach uses: the guide line,
// the two banner slides and the gym leaders' portraits. The chapter's
// heads-up holder (UIHolder, in the story world) derives from it and is the
// only one; a scene cannot make one. Found by type as the holder itself is.
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

class BattleHud : public engine::Component {
  ENGINE_COMPONENT(BattleHud)
 public:
  // The overworld guide line.
  engine::Ref<engine::Text> GuiderText;
  engine::Ref<engine::Object> TopSlide;
  engine::Ref<engine::Object> BottomSlide;
  engine::Sprite* Malvus = nullptr;
  engine::Sprite* Selvie = nullptr;

  static void Describe(engine::ClassDef<BattleHud>& d);

 protected:
  BattleHud() = default;
};
