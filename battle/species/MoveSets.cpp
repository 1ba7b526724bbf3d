#include "battle/species/MoveSets.h"

#include <algorithm>

namespace species {
namespace {

using S = SetUpStep;
using L = LevelFrom;
using T = EnemyTarget;

const EnemyRule kSirroden{L::Record, "Scratch", 6, 17, {"Scratch", "Ember", "Metal Claw"}, T::TurnEngine, false};
// No low band; slot 4 keeps what the player-side load gave it.
const EnemyRule kMindomin{L::Record, nullptr, 16, 33, {"Scratch", "Ember", "Metal Claw"}, T::OwnSlots, true};
const EnemyRule kDrozembom{
    L::AnyLevel, nullptr, 0, 0, {"Skull Bash", "Bubble", "Hydro Pump", "Water Gun"}, T::OwnSlots, true};
const EnemyRule kMostil{L::Record, "Tackle", 6, 21, {"Tackle", "Attack", "Poison Sting"}, T::TurnEngine, true};
const EnemyRule kZazok{L::TurnEngine, "Tackle", 6, 17, {"Tackle", "Gust"}, T::TurnEngine, true};
const EnemyRule kFaba{L::Record, "Tackle", 6, 21, {"Tackle", "Acid"}, T::TurnEngine, true};
const EnemyRule kGribak{L::TurnEngine, "Tackle", 6, 17, {"Tackle", "Rock Throw"}, T::TurnEngine, false};
const EnemyRule kKirkam{L::Record, "Tackle", 6, 20, {"Tackle", "Water Gun"}, T::TurnEngine, true};
const EnemyRule kBaxal{L::Record, "Tackle", 6, 21, {"Tackle", "Water Gun", "Water Pulse"}, T::TurnEngine, true};
const EnemyRule kFadik{L::TurnEngine, "Tackle", 6, 20, {"Tackle", "Water Gun"}, T::TurnEngine, false};

// species, set-up, defaults (slots 1 to 4), learnt (level, slot, move), enemy rule, quirks
const MoveSetRow kMoveSetRows[] = {
    {"Zadeshish", S::Created, {"Tackle"}, {{{9, 2, "Vine Whip"}}}, nullptr, kNoQuirk},
    {"Droltax", S::Created, {"Tackle", "Vine Whip"}, {{{20, 3, "Razor Leaf"}}}, nullptr, kNoQuirk},
    {"Rizim", S::Created, {"Tackle", "Vine Whip", "Razor Leaf"}, {{{50, 4, "Solar Beam"}}}, nullptr, kNoQuirk},
    {"Sirroden", S::Created, {"Scratch"}, {{{7, 2, "Ember"}, {13, 3, "Metal Claw"}}}, &kSirroden, kNoQuirk},
    {"Mindomin", S::Created, {"Scratch", "Ember", "Metal Claw"}, {{{34, 4, "Flamethrower"}}}, &kMindomin,
     kLoadAlsoAsEnemy},
    {"Plisigox", S::Created, {"Scratch", "Ember", "Metal Claw", "Flamethrower"},
     {{{36, 0, "Wing Attack"}, {44, 0, "Slash"}}}, nullptr, kNoQuirk},
    {"Dreltal", S::Created, {"Tackle"}, {{{7, 2, "Bubble"}, {13, 3, "Water Gun"}}}, nullptr, kNoQuirk},
    {"Vimbolta", S::Created, {"Tackle", "Bubble", "Water Gun"}, {{{25, 4, "Rapid Spin"}}}, nullptr, kNoQuirk},
    {"Drozembom", S::Created, {"Tackle", "Bubble", "Water Gun", "Rapid Spin"},
     {{{45, 0, "Skull Bash"}, {53, 0, "Hydro Pump"}}}, &kDrozembom, kNoQuirk},
    {"Quarox", S::Created, {"Tackle"}, {}, nullptr, kNoQuirk},
    {"Gikis", S::Created, {"Tackle"}, {}, nullptr, kRefillOnSlot1Default},
    {"Mostil", S::Started, {"Tackle"}, {{{12, 2, "Attack"}, {15, 3, "Poison Sting"}}}, &kMostil, kNoQuirk},
    {"Zazok", S::Created, {"Tackle"}, {{{9, 2, "Gust"}, {13, 3, "Attack"}}}, &kZazok, kNoQuirk},
    {"Foshamosh", S::Created, {"Tackle", "Gust", "Attack"}, {{{27, 4, "Wing Attack"}}}, nullptr, kNoQuirk},
    {"Trarni", S::Created, {"Tackle", "Gust", "Attack", "Wing Attack"}, {}, nullptr, kNoQuirk},
    {"Kriri", S::Created, {"Tackle"}, {{{7, 2, "Attack"}}}, nullptr, kNoQuirk},
    {"Thundok", S::Created, {"Tackle", "Attack"}, {{{40, 3, "Super Fang"}}}, nullptr, kNoQuirk},
    {"Zivash", S::Created, {"Tackle"}, {{{15, 2, "Attack"}, {25, 3, "Aerial Ace"}}}, nullptr, kNoQuirk},
    {"Trivish", S::Created, {"Tackle", "Attack"}, {{{25, 3, "Aerial Ace"}}}, nullptr, kNoQuirk},
    {"Flollun", S::Created, {"Bite", "Poison Sting", "Tackle"}, {}, nullptr, kNoQuirk},
    {"Poxor", S::Started, {"Bite", "Poison Sting", "Tackle"}, {}, nullptr, kNoQuirk},
    {"Bishax", S::Created, {"Tackle"}, {{{11, 2, "Attack"}, {20, 3, "Slam"}, {26, 4, "Thunderbolt"}}}, nullptr,
     kNoQuirk},
    {"Faba", S::Started, {"Tackle"}, {{{20, 2, "Acid"}}}, &kFaba, kNoQuirk},
    {"Boxabi", S::Created, {"Pound"}, {{{19, 2, "Rollout"}, {34, 3, "Body Slam"}}}, nullptr, kNoQuirk},
    {"Quoshom", S::Created, {"Bite"}, {}, nullptr, kNoQuirk},
    {"Kondi", S::Created, {"Bite", "Astonish"}, {{{22, 3, "Wing Attack"}, {49, 4, "Poison Fang"}}}, nullptr,
     kNoQuirk},
    {"Drerke", S::Created, {"Scratch"}, {}, nullptr, kNoQuirk},
    {"Zoram", S::Created, {"Scratch"}, {{{6, 2, "Low Kick"}, {11, 3, "Karate Chop"}}}, nullptr, kNoQuirk},
    {"Trasix", S::Created, {"Teleport"}, {}, nullptr, kNoQuirk},
    {"Snalir", S::Created, {"Tackle", "Rock Throw"}, {}, nullptr, kNoQuirk},
    {"Ploso", S::Created, {"Tackle", "Rock Throw"}, {{{29, 3, "Rollout"}, {45, 4, "Earthquake"}}}, nullptr,
     kNoQuirk},
    {"Gribak", S::Created, {"Tackle", "Rock Throw"}, {}, &kGribak, kNoQuirk},
    {"Kirkam", S::Started, {"Tackle"}, {{{7, 2, "Water Gun"}, {13, 3, "Rapid Spin"}}}, &kKirkam, kNoQuirk},
    {"Baxal", S::Started, {"Tackle"}, {{{7, 2, "Water Gun"}, {22, 3, "Rapid Spin"}}}, &kBaxal, kNoQuirk},
    {"Fadik", S::Started, {"Tackle"}, {{{7, 2, "Ember"}, {13, 3, "Metal Claw"}}}, &kFadik, kLogOutsideBand},
    // Move-set components that hold no moves and do nothing.
    {"Fovisil", S::None, {}, {}, nullptr, kNoQuirk},
    {"Sneda", S::None, {}, {}, nullptr, kNoQuirk},
    {"Hivun", S::None, {}, {}, nullptr, kNoQuirk},
    {"Fluzan", S::None, {}, {}, nullptr, kNoQuirk},
};

}  // namespace

std::span<const MoveSetRow> moveSets() { return kMoveSetRows; }

const MoveSetRow* moveSet(std::string_view species) {
  auto it = std::find_if(std::begin(kMoveSetRows), std::end(kMoveSetRows), [&](const MoveSetRow& r) { return r.species == species; });
  return it == std::end(kMoveSetRows) ? nullptr : &*it;
}

}  // namespace species
