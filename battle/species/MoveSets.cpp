/*
 * Holds the species move sets as constant tables and finds a row by name. Enemy rules are separate
 * constants that the rows point to, so a species without a rule has a null pointer there.
 * TableMoveSet reads a row at set-up, on growth and when it fills enemy moves, and it also builds
 * one component class per row. Row order matters to it, because a row's position doubles as the
 * index of its class.
 */
#include "battle/species/MoveSets.h"

#include <algorithm>

namespace species {
namespace {

using Step = SetUpStep;
using L = LevelFrom;
using T = EnemyTarget;

// At level 3 the enemy has Scratch alone; at level 10 it has the three listed moves and an empty
// slot 4. Levels 5 and 18 fall outside both bands and leave the turn engine's slots as they were.
const EnemyRule kSirroden{L::Record, "Scratch", 6, 17, {"Scratch", "Ember", "Metal Claw"}, T::TurnEngine, false};
// No low band; slot 4 keeps what the player-side load gave it.
const EnemyRule kMindomin{L::Record, nullptr, 16, 33, {"Scratch", "Ember", "Metal Claw"}, T::OwnSlots, true};
// The level is not read, so the two zero bounds have no effect. All four own slots are overwritten
// and then reach the turn engine through the closing copy.
const EnemyRule kDrozembom{
    L::AnyLevel, nullptr, 0, 0, {"Skull Bash", "Bubble", "Hydro Pump", "Water Gun"}, T::OwnSlots, true};
// The upper bound is included: level 21 still gets the three moves, level 22 changes nothing.
const EnemyRule kMostil{L::Record, "Tackle", 6, 21, {"Tackle", "Attack", "Poison Sting"}, T::TurnEngine, true};
// The level comes from the turn engine, where a wild zone writes its draw, so choosing the moves
// needs no stat record on the object.
const EnemyRule kZazok{L::TurnEngine, "Tackle", 6, 17, {"Tackle", "Gust"}, T::TurnEngine, true};
// Two listed moves mean that slots 3 and 4 are emptied within the band, so moves of an earlier
// enemy do not linger.
const EnemyRule kFaba{L::Record, "Tackle", 6, 21, {"Tackle", "Acid"}, T::TurnEngine, true};
// Writes the turn engine's slots directly and ends there, without the EnemyMoveChecker call.
const EnemyRule kGribak{L::TurnEngine, "Tackle", 6, 17, {"Tackle", "Rock Throw"}, T::TurnEngine, false};
// The band ends at 20 here, one level sooner than for Mostil, Faba and Baxal.
const EnemyRule kKirkam{L::Record, "Tackle", 6, 20, {"Tackle", "Water Gun"}, T::TurnEngine, true};
// Water Pulse belongs to the enemy list alone; the player's row does not teach it.
const EnemyRule kBaxal{L::Record, "Tackle", 6, 21, {"Tackle", "Water Gun", "Water Pulse"}, T::TurnEngine, true};
// The band is tested against the turn engine's level, while this species' log line prints the
// level of the stat record.
const EnemyRule kFadik{L::TurnEngine, "Tackle", 6, 20, {"Tackle", "Water Gun"}, T::TurnEngine, false};

// species, set-up, defaults (slots 1 to 4), learnt (level, slot, move), enemy rule, quirks
const MoveSetRow kMoveSetRows[] = {
    {"Zadeshish", Step::Created, {"Tackle"}, {{{9, 2, "Vine Whip"}}}, nullptr, kNoQuirk},
    {"Droltax", Step::Created, {"Tackle", "Vine Whip"}, {{{20, 3, "Razor Leaf"}}}, nullptr, kNoQuirk},
    {"Rizim", Step::Created, {"Tackle", "Vine Whip", "Razor Leaf"}, {{{50, 4, "Solar Beam"}}}, nullptr, kNoQuirk},
    {"Sirroden", Step::Created, {"Scratch"}, {{{7, 2, "Ember"}, {13, 3, "Metal Claw"}}}, &kSirroden, kNoQuirk},
    {"Mindomin", Step::Created, {"Scratch", "Ember", "Metal Claw"}, {{{34, 4, "Flamethrower"}}}, &kMindomin,
     kLoadAlsoAsEnemy},
    {"Plisigox", Step::Created, {"Scratch", "Ember", "Metal Claw", "Flamethrower"},
     {{{36, 0, "Wing Attack"}, {44, 0, "Slash"}}}, nullptr, kNoQuirk},
    {"Dreltal", Step::Created, {"Tackle"}, {{{7, 2, "Bubble"}, {13, 3, "Water Gun"}}}, nullptr, kNoQuirk},
    {"Vimbolta", Step::Created, {"Tackle", "Bubble", "Water Gun"}, {{{25, 4, "Rapid Spin"}}}, nullptr, kNoQuirk},
    {"Drozembom", Step::Created, {"Tackle", "Bubble", "Water Gun", "Rapid Spin"},
     {{{45, 0, "Skull Bash"}, {53, 0, "Hydro Pump"}}}, &kDrozembom, kNoQuirk},
    {"Quarox", Step::Created, {"Tackle"}, {}, nullptr, kNoQuirk},
    {"Gikis", Step::Created, {"Tackle"}, {}, nullptr, kRefillOnSlot1Default},
    {"Mostil", Step::Started, {"Tackle"}, {{{12, 2, "Attack"}, {15, 3, "Poison Sting"}}}, &kMostil, kNoQuirk},
    {"Zazok", Step::Created, {"Tackle"}, {{{9, 2, "Gust"}, {13, 3, "Attack"}}}, &kZazok, kNoQuirk},
    {"Foshamosh", Step::Created, {"Tackle", "Gust", "Attack"}, {{{27, 4, "Wing Attack"}}}, nullptr, kNoQuirk},
    {"Trarni", Step::Created, {"Tackle", "Gust", "Attack", "Wing Attack"}, {}, nullptr, kNoQuirk},
    {"Kriri", Step::Created, {"Tackle"}, {{{7, 2, "Attack"}}}, nullptr, kNoQuirk},
    {"Thundok", Step::Created, {"Tackle", "Attack"}, {{{40, 3, "Super Fang"}}}, nullptr, kNoQuirk},
    {"Zivash", Step::Created, {"Tackle"}, {{{15, 2, "Attack"}, {25, 3, "Aerial Ace"}}}, nullptr, kNoQuirk},
    {"Trivish", Step::Created, {"Tackle", "Attack"}, {{{25, 3, "Aerial Ace"}}}, nullptr, kNoQuirk},
    {"Flollun", Step::Created, {"Bite", "Poison Sting", "Tackle"}, {}, nullptr, kNoQuirk},
    {"Poxor", Step::Started, {"Bite", "Poison Sting", "Tackle"}, {}, nullptr, kNoQuirk},
    {"Bishax", Step::Created, {"Tackle"}, {{{11, 2, "Attack"}, {20, 3, "Slam"}, {26, 4, "Thunderbolt"}}}, nullptr,
     kNoQuirk},
    {"Faba", Step::Started, {"Tackle"}, {{{20, 2, "Acid"}}}, &kFaba, kNoQuirk},
    {"Boxabi", Step::Created, {"Pound"}, {{{19, 2, "Rollout"}, {34, 3, "Body Slam"}}}, nullptr, kNoQuirk},
    {"Quoshom", Step::Created, {"Bite"}, {}, nullptr, kNoQuirk},
    {"Kondi", Step::Created, {"Bite", "Astonish"}, {{{22, 3, "Wing Attack"}, {49, 4, "Poison Fang"}}}, nullptr,
     kNoQuirk},
    {"Drerke", Step::Created, {"Scratch"}, {}, nullptr, kNoQuirk},
    {"Zoram", Step::Created, {"Scratch"}, {{{6, 2, "Low Kick"}, {11, 3, "Karate Chop"}}}, nullptr, kNoQuirk},
    {"Trasix", Step::Created, {"Teleport"}, {}, nullptr, kNoQuirk},
    {"Snalir", Step::Created, {"Tackle", "Rock Throw"}, {}, nullptr, kNoQuirk},
    {"Ploso", Step::Created, {"Tackle", "Rock Throw"}, {{{29, 3, "Rollout"}, {45, 4, "Earthquake"}}}, nullptr,
     kNoQuirk},
    {"Gribak", Step::Created, {"Tackle", "Rock Throw"}, {}, &kGribak, kNoQuirk},
    {"Kirkam", Step::Started, {"Tackle"}, {{{7, 2, "Water Gun"}, {13, 3, "Rapid Spin"}}}, &kKirkam, kNoQuirk},
    {"Baxal", Step::Started, {"Tackle"}, {{{7, 2, "Water Gun"}, {22, 3, "Rapid Spin"}}}, &kBaxal, kNoQuirk},
    {"Fadik", Step::Started, {"Tackle"}, {{{7, 2, "Ember"}, {13, 3, "Metal Claw"}}}, &kFadik, kLogOutsideBand},
    // Move-set components that hold no moves and do nothing.
    {"Fovisil", Step::None, {}, {}, nullptr, kNoQuirk},
    {"Sneda", Step::None, {}, {}, nullptr, kNoQuirk},
    {"Hivun", Step::None, {}, {}, nullptr, kNoQuirk},
    {"Fluzan", Step::None, {}, {}, nullptr, kNoQuirk},
};

}  // namespace

// The span views a constant array that lives as long as the program, so row addresses taken from
// it stay valid and can be kept.
std::span<const MoveSetRow> moveSets() { return kMoveSetRows; }

// The match is exact, including case, and the first hit wins, so a second row with the same name
// would not be found. The result points into the table itself and is not a copy;
// TableMoveSet::classOf relies on this when it turns the address into an index. An unknown name
// gives nullptr, which rowOf in TableMoveSet turns into an exception.
const MoveSetRow* moveSet(std::string_view species) {
  auto it = std::find_if(std::begin(kMoveSetRows), std::end(kMoveSetRows), [&](const MoveSetRow& r) { return r.species == species; });
  return it == std::end(kMoveSetRows) ? nullptr : &*it;
}

}  // namespace species
