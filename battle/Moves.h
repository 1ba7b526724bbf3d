/*
 * Gives code a checked identifier for move names that are otherwise compared as text. The move
 * tables match a name character by character, so the text here, with its spaces and capitals, is
 * what decides whether a row is found; the identifier plays no part. A name that matches no row
 * raises no error and simply yields no new hit.
 */
#pragma once
// Move names as constants. SolarBeam is spelt as one word, unlike the move
// table's "Solar Beam", so a creature using it repeats its previous move's hit.
#include <string_view>

class Moves {
 public:
  // The views point at literals, so they stay valid for the whole run. They pass straight to
  // MoveTable::find, but a std::string parameter needs an explicit std::string(...) around them.
  static constexpr std::string_view Tackle = "Tackle";
  static constexpr std::string_view Bite = "Bite";
  static constexpr std::string_view Scratch = "Scratch";
  static constexpr std::string_view LowKick = "Low Kick";
  static constexpr std::string_view KarateChop = "Karate Chop";
  static constexpr std::string_view Ember = "Ember";
  static constexpr std::string_view MetalClaw = "Metal Claw";
  static constexpr std::string_view WingAttack = "Wing Attack";
  static constexpr std::string_view Slash = "Slash";
  static constexpr std::string_view Attack = "Attack";
  static constexpr std::string_view Flamethrower = "Flamethrower";
  static constexpr std::string_view VineWhip = "Vine Whip";
  static constexpr std::string_view RazorLeaf = "Razor Leaf";
  static constexpr std::string_view Bubble = "Bubble";
  static constexpr std::string_view WaterGun = "Water Gun";
  // One name, two hits: power 20 in the player's table, 30 in the enemy's.
  static constexpr std::string_view RapidSpin = "Rapid Spin";
  static constexpr std::string_view SkullBash = "Skull Bash";
  static constexpr std::string_view HydroPump = "Hydro Pump";
  static constexpr std::string_view PoisonSting = "Poison Sting";
  // Its row has no power or element and shows nothing; it is marked as an escape.
  static constexpr std::string_view Teleport = "Teleport";
  static constexpr std::string_view SolarBeam = "Solarbeam";
  static constexpr std::string_view RockThrow = "Rock Throw";
  static constexpr std::string_view Gust = "Gust";
  static constexpr std::string_view Slam = "Slam";
  static constexpr std::string_view Thunderbolt = "Thunderbolt";
  static constexpr std::string_view Pound = "Pound";
  static constexpr std::string_view AerialAce = "Aerial Ace";
  static constexpr std::string_view Rollout = "Rollout";
  static constexpr std::string_view BodySlam = "Body Slam";
  static constexpr std::string_view PoisonFang = "Poison Fang";
  static constexpr std::string_view Lick = "Lick";
  static constexpr std::string_view NightShade = "Night Shade";
  static constexpr std::string_view Headbutt = "Headbutt";
  static constexpr std::string_view BoneClub = "Bone Club";
  static constexpr std::string_view TakeDown = "Take Down";
  // Power 50 for the player and 40 for the enemy.
  static constexpr std::string_view Confusion = "Confusion";
  static constexpr std::string_view Acid = "Acid";
  static constexpr std::string_view PoisonGas = "Poison Gas";
  static constexpr std::string_view Sludge = "Sludge";
  static constexpr std::string_view Absorb = "Absorb";
  // Listed in the enemy's table only, as is Swift; in the player's table the lookup gives nullptr.
  static constexpr std::string_view ShockCharge = "Shock Charge";
  static constexpr std::string_view Swift = "Swift";
};
