#pragma once
// Picks the element icon of each of the four move buttons from the move name.
#include <array>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class MoveList_Story;

class MoveImageUpdater : public engine::Component {
  ENGINE_COMPONENT(MoveImageUpdater)
 public:
  engine::Ref<engine::Image> One;
  engine::Ref<engine::Image> Two;
  engine::Ref<engine::Image> Three;
  engine::Ref<engine::Image> Four;
  engine::Sprite* Fire = nullptr;
  engine::Sprite* Water = nullptr;
  engine::Sprite* Normal = nullptr;
  engine::Sprite* Grass = nullptr;
  engine::Sprite* Physic = nullptr;
  engine::Sprite* Electric = nullptr;
  engine::Sprite* Poison = nullptr;
  engine::Sprite* Dark = nullptr;
  engine::Sprite* Dragon = nullptr;
  engine::Sprite* Ghost = nullptr;
  engine::Sprite* Rock = nullptr;
  engine::Sprite* Ground = nullptr;
  engine::Sprite* Metal = nullptr;
  engine::Sprite* Bug = nullptr;
  engine::Sprite* Fighting = nullptr;
  engine::Sprite* Flying = nullptr;
  engine::Sprite* Ice = nullptr;
  engine::Sprite* Default = nullptr;
  engine::Ref<MoveList_Story> ml;

  // The four icons from the turn engine's player slots.
  void UpdateImageTypes();
  // The icons of the given moves, button by button; a null move leaves its icon.
  void ShowIcons(const std::array<const std::string*, 4>& moves);
  // The icon of a move's element; Default for an unknown or empty name.
  engine::Sprite* SpriteReturner(const std::string& move);
  // Does nothing.
  void UpdateCraftIMG();

  static void Describe(engine::ClassDef<MoveImageUpdater>& d);
};
