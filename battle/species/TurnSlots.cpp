/*
 * Decides what a creature's four move slots hold in a turn: it finds the species' row in a
 * constant table, picks the player or enemy column and writes through the caller's four string
 * pointers. Fixed moves come from the table itself, while class slots are read at each call from
 * the state that TableMoveSet keeps per world, species and side. Nothing is remembered here
 * between calls.
 */
#include "battle/species/TurnSlots.h"

#include <algorithm>

#include "battle/species/TableMoveSet.h"

namespace species {
namespace {

constexpr SlotFill kUnlisted{};
// A species may use this kind only if it has a move set, since TableMoveSet::slotsOf throws for a
// name without one.
constexpr SlotFill kClassSlots{Fill::ClassSlots, {}};
constexpr SlotFill kFirstTwoClassSlots{Fill::FirstTwoClassSlots, {}};
// A short list leaves the rest of the array null: fixed({"Tackle", "Pound"}) holds Tackle, Pound,
// nullptr, nullptr.
constexpr SlotFill fixed(std::array<const char*, 4> moves) { return {Fill::Fixed, moves}; }

// species, player side, enemy side
constexpr TurnSlotsRow kTurnSlotRows[] = {
    {"Bishax", kClassSlots, kClassSlots},
    {"Boxabi", kClassSlots, fixed({"Tackle", "Pound"})},
    {"Dreltal", kClassSlots, kClassSlots},
    {"Drerke", kClassSlots, kClassSlots},
    {"Droltax", kClassSlots, fixed({"Attack", "Razor Leaf", "Vine Whip", "Tackle"})},
    {"Drozembom", kClassSlots, kClassSlots},
    {"Faba", kUnlisted, fixed({"Absorb", "Acid"})},
    {"Fadik", kUnlisted, fixed({"Water Gun", "Bubble", "Attack"})},
    {"Fandun", kUnlisted, fixed({"Shock Charge", "Attack", "Tackle", "Swift"})},
    {"Flollun", kClassSlots, kClassSlots},
    {"Flunol", fixed({"Scratch", "Bite"}), fixed({"Scratch", "Bite", "Tackle"})},
    {"Fluzan", fixed({"Tackle"}), fixed({"Tackle"})},
    {"Foshamosh", kClassSlots, kClassSlots},
    {"Gikis", fixed({"Tackle"}), fixed({"Tackle"})},
    {"Gribak", kClassSlots, kClassSlots},
    {"Hornex", fixed({"Headbutt", "Bone Club"}), fixed({"Headbutt", "Bone Club"})},
    {"Jazom", fixed({"Lick", "Night Shade"}), fixed({"Lick", "Night Shade"})},
    {"Kondi", kClassSlots, kClassSlots},
    {"Kriri", kClassSlots, kClassSlots},
    {"Mindomin", kClassSlots, kClassSlots},
    {"Mostil", fixed({"Tackle"}), fixed({"Tackle"})},
    {"Plambiko", fixed({"Take Down", "Ember", "Bite"}), fixed({"Take Down", "Bite", "Ember"})},
    {"Plisigox", kClassSlots, kClassSlots},
    {"Ploso", kClassSlots, kClassSlots},
    {"Poxor", kClassSlots, kClassSlots},
    {"Quarox", fixed({"Tackle"}), fixed({"Tackle"})},
    {"Quastomban", fixed({"Attack", "Confusion"}), fixed({"Attack", "Confusion"})},
    {"Quoshom", kClassSlots, kClassSlots},
    {"Quoxim", fixed({"Tackle", "Water Gun"}), fixed({"Tackle", "Water Gun"})},
    {"Rizim", kClassSlots, kClassSlots},
    {"Sirroden", kClassSlots, fixed({"Scratch"})},
    {"Sizam", fixed({"Low Kick", "Karate Chop"}), fixed({"Low Kick", "Karate Chop"})},
    {"Skilak", kUnlisted, fixed({"Attack", "Bubble", "Water Gun"})},
    {"Skonden", fixed({"Acid", "Sludge", "Poison Gas"}), fixed({"Poison Gas", "Acid", "Sludge"})},
    {"Snalir", kClassSlots, kClassSlots},
    {"Thundok", kClassSlots, kClassSlots},
    {"Trarni", kClassSlots, kClassSlots},
    {"Trasix", kFirstTwoClassSlots, kClassSlots},
    {"Trivish", kClassSlots, kClassSlots},
    {"Vembath", fixed({"Tackle"}), fixed({"Tackle"})},
    {"Vimbolta", kClassSlots, kClassSlots},
    {"Zadeshish", kClassSlots, kClassSlots},
    {"Zazok", kClassSlots, kClassSlots},
    {"Zivash", kClassSlots, kClassSlots},
    {"Zoram", kClassSlots, kClassSlots},
};

}  // namespace

std::span<const TurnSlotsRow> turnSlots() { return kTurnSlotRows; }

// The four pointers are dereferenced unchecked, so each must point to a live string whenever the
// row writes.
void fillTurnSlots(engine::World& world, std::string_view species, bool enemySide,
                   const std::array<std::string*, 4>& out) {
  // The match is exact and case-sensitive, and the first matching row wins.
  auto it = std::find_if(std::begin(kTurnSlotRows), std::end(kTurnSlotRows), [&](const TurnSlotsRow& r) { return r.species == species; });
  if (it == std::end(kTurnSlotRows)) return;
  const SlotFill& fill = enemySide ? it->enemy : it->player;
  switch (fill.kind) {
    case Fill::Unlisted:
      return;
    case Fill::ClassSlots:
    case Fill::FirstTwoClassSlots: {
      // The same side flag picks both the column and the slots, and the texts are copied, so later
      // edits to the output leave the species' slots alone.
      const MoveSlots& s = TableMoveSet::slotsOf(world, species, enemySide);
      // Trasix on the player's side gets Move1 and Move2 and two empty texts, even when its slots
      // 3 and 4 hold moves.
      const bool two = fill.kind == Fill::FirstTwoClassSlots;
      *out[0] = s.Move1;
      *out[1] = s.Move2;
      *out[2] = two ? std::string() : s.Move3;
      *out[3] = two ? std::string() : s.Move4;
      return;
    }
    case Fill::Fixed:
      // A null must become an empty text, because a std::string cannot be assigned from a null
      // pointer. Enemy Faba yields Absorb, Acid and two empties, which also clears what an earlier
      // creature left.
      for (size_t i = 0; i < 4; ++i) *out[i] = fill.moves[i] ? fill.moves[i] : "";
      return;
  }
}

}  // namespace species
