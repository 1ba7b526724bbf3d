#pragma once
// Which species each screen can picture, and the asset that pictures it: the
// species sprites of UIHolder for image widgets, the species materials of
// ImageHolder for the health centre's displays. A name outside a screen's set
// has no picture there.
#include <span>
#include <string_view>

#include "engine/core/Assets.h"

class ImageHolder;
class UIHolder;

class SpeciesPictures {
 public:
  // The lookups, one bit each.
  enum Set : unsigned {
    PartyPanel = 1u << 0,
    SidePanel = 1u << 1,
    BoxGrid = 1u << 2,
    Centre = 1u << 3,
  };

  struct Entry {
    std::string_view species;
    engine::Sprite* UIHolder::*sprite;          // nullptr: the holder has no sprite
    engine::Material* ImageHolder::*material;  // nullptr: the holder has no material
    unsigned sets;
  };

  // Every species with assets, in table order.
  static std::span<const Entry> Entries();
  // The entry of a species compared exactly, or nullptr.
  static const Entry* Find(std::string_view species);
  // Whether the species belongs to the lookup.
  static bool InSet(std::string_view species, Set set);

  // The holder's sprite slot for a species of the set, or nullptr outside it.
  static engine::Sprite* const* SpriteFor(const UIHolder& ui, std::string_view species, Set set);
  // The material slot for a species of the centre set, or nullptr outside it.
  static engine::Material* const* CentreMaterialFor(const ImageHolder& holder, std::string_view species);
};
