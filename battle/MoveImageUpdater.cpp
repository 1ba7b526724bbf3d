/*
 * Maps move names to element icons and puts them on the four move buttons. UpdateImageTypes hands
 * the turn engine's player slots to ShowIcons, which asks SpriteReturner for each sprite. The name
 * table is shared by all instances, while the sprites belong to each instance.
 */
#include "battle/MoveImageUpdater.h"

#include <array>
#include <unordered_map>

#include "battle/MoveList_Story.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {

using SpriteField = engine::Sprite* MoveImageUpdater::*;

// The element icon of each move name that has one; every other name shows Default.
const std::unordered_map<std::string, SpriteField>& iconTable() {
  using M = MoveImageUpdater;
  // Built once, on the first lookup. It holds pointers to members, not sprites, so one table
  // serves every instance and sprites assigned later are still found.
  static const std::unordered_map<std::string, SpriteField> table = [] {
    std::unordered_map<std::string, SpriteField> t;
    auto add = [&t](SpriteField icon, std::initializer_list<const char*> moves) {
      // emplace keeps the first entry for a name, so listing a move under a second element would
      // have no effect.
      for (const char* m : moves) t.emplace(m, icon);
    };
    add(&M::Normal, {"Pound", "Swift", "Teleport", "Slash", "Take Down", "Body Slam", "Attack", "Skull Bash",
                     "Rapid Spin", "Tackle", "Headbutt", "Slam", "Scratch"});
    add(&M::Fighting, {"Karate Chop", "Low Kick"});
    add(&M::Grass, {"Solar Beam", "Vine Whip", "Razor Leaf", "Absorb"});
    add(&M::Metal, {"Metal Claw"});
    add(&M::Dark, {"Bite"});
    add(&M::Ghost, {"Night Shade", "Lick"});
    add(&M::Ground, {"Bone Club"});
    add(&M::Flying, {"Wing Attack", "Aerial Ace", "Gust"});
    add(&M::Poison, {"Sludge", "Poison Gas", "Poison Fang", "Acid", "Poison Sting"});
    add(&M::Electric, {"Shock Charge", "Thunderbolt"});
    add(&M::Rock, {"Rock Throw", "Rollout"});
    add(&M::Water, {"Water Gun", "Bubble", "Hydro Pump"});
    add(&M::Physic, {"Confusion"});
    add(&M::Fire, {"Flamethrower", "Ember"});
    return t;
  }();
  return table;
}

}  // namespace

void MoveImageUpdater::UpdateImageTypes() {
  // Looked up on first use and then kept. The world must hold a MoveList_Story by then, because
  // the result is dereferenced without a test.
  if (!ml) ml = world().findComponent<MoveList_Story>();
  MoveList_Story& turns = *ml;
  // Passes the addresses of the live slots, so the icons follow whatever the slots hold at this
  // moment; call again after they change.
  ShowIcons({&turns.Move1, &turns.Move2, &turns.Move3, &turns.Move4});
}

void MoveImageUpdater::ShowIcons(const std::array<const std::string*, 4>& moves) {
  const std::array<engine::Ref<engine::Image>*, 4> icons = {&One, &Two, &Three, &Four};
  // A null move skips its button, but an empty string does not: it is looked up, not found, and
  // shows Default. A button without an image is skipped too.
  for (size_t i = 0; i < icons.size(); ++i)
    if (*icons[i] && moves[i]) (*icons[i])->sprite = SpriteReturner(*moves[i]);
}

engine::Sprite* MoveImageUpdater::SpriteReturner(const std::string& move) {
  const auto& table = iconTable();
  auto it = table.find(move);
  // "Ember" finds the member pointer Fire, which is then read from this object. Names must match
  // exactly, including case and spaces. A listed move whose sprite was never assigned returns
  // null, not Default.
  return it == table.end() ? Default : this->*(it->second);
}

void MoveImageUpdater::UpdateCraftIMG() {}

void MoveImageUpdater::Describe(engine::ClassDef<MoveImageUpdater>& d) {
  d.field("One", &MoveImageUpdater::One)
      .field("Two", &MoveImageUpdater::Two)
      .field("Three", &MoveImageUpdater::Three)
      .field("Four", &MoveImageUpdater::Four)
      .field("Fire", &MoveImageUpdater::Fire)
      .field("Water", &MoveImageUpdater::Water)
      .field("Normal", &MoveImageUpdater::Normal)
      .field("Grass", &MoveImageUpdater::Grass)
      .field("Physic", &MoveImageUpdater::Physic)
      .field("Electric", &MoveImageUpdater::Electric)
      .field("Poison", &MoveImageUpdater::Poison)
      .field("Dark", &MoveImageUpdater::Dark)
      .field("Dragon", &MoveImageUpdater::Dragon)
      .field("Ghost", &MoveImageUpdater::Ghost)
      .field("Rock", &MoveImageUpdater::Rock)
      .field("Ground", &MoveImageUpdater::Ground)
      .field("Metal", &MoveImageUpdater::Metal)
      .field("Bug", &MoveImageUpdater::Bug)
      .field("Fighting", &MoveImageUpdater::Fighting)
      .field("Flying", &MoveImageUpdater::Flying)
      .field("Ice", &MoveImageUpdater::Ice)
      .field("Default", &MoveImageUpdater::Default)
      .field("ml", &MoveImageUpdater::ml);
  // Registered by name as well, so the name here must stay in step with those who call it that
  // way.
  d.method("UpdateImageTypes", &MoveImageUpdater::UpdateImageTypes);
}

ENGINE_CLASS(MoveImageUpdater)
