#pragma once
// What the story world asks of the folders above it that are not components:
// the front end's advertising facade and the screens' species picture table.
// Each folder points its hooks here when it registers its classes (its
// registerTypes()); a hook left unset asks for nothing.
#include <string_view>

#include "engine/core/Assets.h"

class UIHolder;

struct StoryLinks {
  // An interstitial advertisement (Ads::Interstitial).
  static inline void (*interstitial)() = nullptr;
  // The holder's sprite slot picturing a species on the party panel, or
  // nullptr outside the panel's set (SpeciesPictures::SpriteFor).
  static inline engine::Sprite* const* (*partyPicture)(const UIHolder& ui, std::string_view species) = nullptr;
};
