/*
 * Holds one constant table of species and answers lookups on it. On first use the table is split
 * into three lists, one for each side, in which the choice between a species' shared and differing
 * set-up is already made. rows and find read those lists, while table and places go straight to
 * the full table. Nothing changes after the split, so the returned pointers and spans stay valid
 * while the program runs and callers need not copy them.
 */
#include "world/CreatureSetup.h"

#include <algorithm>
#include <array>
#include <vector>

namespace species_setup {
namespace {

using H = QuorvetHolder;
using T = QuorvetType;

// species, arena places (player model, enemy model, player animator, enemy
// animator), sides that know it, their set-up (types, animated), and the
// side that differs with its own set-up
const SpeciesRow kRows[] = {
    {"Baxal", {nullptr, &H::e_baxal, nullptr, &H::e_baxal_a}, kTrainer, {T::Water, T::Physic, true}},
    {"Bishax", {&H::bishax, &H::e_bishax, &H::bishax_a, &H::e_bishax_a}, kAll, {T::Electric, T::None, true}},
    {"Boxabi", {&H::boxabi, &H::e_boxabi, nullptr, nullptr}, kAll, {T::Normal, T::None, false}},
    {"Dreltal", {&H::dreltal, &H::e_dreltal, &H::dreltal_a, &H::e_dreltal_a}, kPlayer | kTrainer, {T::Water, T::None, true}},
    {"Drerke", {&H::drerke, &H::e_drerke, nullptr, nullptr}, kAll, {T::Bug, T::Grass, false}},
    {"Droltax", {&H::droltax, &H::e_droltax, &H::droltax_a, &H::e_droltax_a}, kPlayer | kTrainer, {T::Grass, T::Poison, true}},
    {"Drozembom", {&H::drozembom, &H::e_drozembom, &H::drozembom_a, &H::e_drozembom_a}, kPlayer | kTrainer, {T::Water, T::None, true}},
    {"Duvorkax", {&H::duvorkax, &H::e_duvorkax, nullptr, nullptr}, kAll, {T::Bug, T::Flying, false}},
    {"Faba", {&H::faba, &H::e_faba, &H::faba_a, &H::e_faba_a}, kWild | kTrainer, {T::Grass, T::Poison, true}, kWild, {T::Grass, T::Poison, false}},
    {"Fadik", {&H::fadik, &H::e_fadik, &H::fadik_a, &H::e_fadik_a}, kTrainer, {T::Water, T::None, true}},
    {"Fandun", {&H::fandun, &H::e_fandun, nullptr, nullptr}, kWild | kTrainer, {T::Electric, T::None, false}},
    {"Flollun", {&H::flollun, &H::e_flollun, nullptr, nullptr}, kAll, {T::Poison, T::None, false}},
    {"Flunol", {&H::flunol, &H::e_flunol, &H::flunol_a, &H::e_flunol_a}, kAll, {T::Normal, T::None, true}},
    {"Fluzan", {&H::fluzan, &H::e_fluzan, nullptr, nullptr}, kTrainer, {T::Bug, T::Poison, false}},
    {"Foshamosh", {&H::foshamosh, &H::e_foshamosh, &H::foshamosh_a, &H::e_foshamosh_a}, kAll, {T::Flying, T::Normal, true}},
    {"Fovisil", {&H::fovisil, &H::e_fovisil, &H::fovisil_a, &H::e_fovisil_a}, kAll, {T::Poison, T::Ground, true}},
    {"Gikis", {&H::gikis, &H::e_gikis, nullptr, nullptr}, kAll, {T::Bug, T::None, false}},
    {"Gribak", {&H::gribak, &H::e_gribak, &H::gribak_a, &H::e_gribak_a}, kAll, {T::Rock, T::Ground, true}},
    {"Hivun", {&H::hivun, &H::e_hivun, &H::hivun_a, &H::e_hivun_a}, kAll, {T::Poison, T::None, true}},
    {"Hornex", {&H::hornex, &H::e_hornex, nullptr, nullptr}, kAll, {T::Ground, T::None, false}, kWild, {T::Rock, T::Ground, false}},
    {"Jazom", {&H::jazom, &H::e_jazom, nullptr, nullptr}, kAll, {T::Ghost, T::Poison, false}},
    {"Kirkam", {nullptr, &H::e_kirkam, nullptr, &H::e_kirkam_a}, kTrainer, {T::Water, T::None, true}},
    {"Kriri", {&H::kriri, &H::e_kriri, nullptr, nullptr}, kAll, {T::Normal, T::None, false}},
    {"Mindomin", {&H::mindomin, &H::e_mindomin, &H::mindomin_a, &H::e_mindomin_a}, kPlayer | kTrainer, {T::Fire, T::None, true}},
    {"Mostil", {&H::mostil, &H::e_mostil, &H::mostil_a, &H::e_mostil_a}, kPlayer | kTrainer, {T::Bug, T::Poison, true}},
    {"Plambiko", {&H::plambiko, &H::e_plambiko, nullptr, nullptr}, kAll, {T::Fire, T::None, false}},
    {"Plisigox", {&H::plisigox, &H::e_plisigox, &H::plisigox_a, &H::e_plisigox_a}, kPlayer | kTrainer, {T::Fire, T::Flying, true}},
    {"Ploso", {&H::ploso, &H::e_ploso, &H::ploso_a, &H::e_ploso_a}, kAll, {T::Rock, T::Ground, true}},
    {"Poxor", {&H::poxor, &H::e_poxor, nullptr, nullptr}, kAll, {T::Poison, T::None, false}},
    {"Quarox", {&H::quarox, &H::e_quarox, nullptr, nullptr}, kAll, {T::Bug, T::None, false}},
    {"Quastomban", {&H::quastomban, &H::e_quastomban, nullptr, nullptr}, kWild | kTrainer, {T::Grass, T::Physic, false}},
    {"Quoshom", {&H::quoshom, &H::e_quoshom, nullptr, nullptr}, kAll, {T::Poison, T::Flying, false}},
    {"Quoxim", {&H::quoxim, &H::e_quoxim, nullptr, &H::e_quoxim_a}, kTrainer, {T::Water, T::Physic, true}},
    {"Rizim", {&H::rizim, &H::e_rizim, &H::rizim_a, &H::e_rizim_a}, kPlayer | kTrainer, {T::Grass, T::Poison, true}},
    {"Sirroden", {&H::sirroden, &H::e_sirroden, &H::sirroden_a, &H::e_sirroden_a}, kAll, {T::Fire, T::None, true}},
    {"Sizam", {&H::sizam, &H::e_sizam, &H::sizam_a, &H::e_sizam_a}, kAll, {T::Fighting, T::None, true}, kWild, {T::Fighting, T::None, false}},
    {"Skambobam", {&H::skambobam, &H::e_skambobam, &H::skambobam_a, &H::e_skambobam_a}, kPlayer | kTrainer, {T::Grass, T::Poison, true}},
    {"Skilak", {&H::skilak, &H::e_skilak, nullptr, nullptr}, kWild | kTrainer, {T::Water, T::None, false}},
    {"Skonden", {&H::skonden, &H::e_skonden, nullptr, nullptr}, kWild | kTrainer, {T::Poison, T::None, false}},
    {"Snalir", {&H::snalir, &H::e_snalir, &H::snalir_a, &H::e_snalir_a}, kAll, {T::Rock, T::Ground, true}},
    {"Sneda", {&H::sneda, &H::e_sneda, nullptr, nullptr}, kAll, {T::Poison, T::None, false}},
    {"Thundok", {&H::thundok, &H::e_thundok, nullptr, nullptr}, kAll, {T::Normal, T::None, false}},
    {"Trarni", {&H::trarni, &H::e_trarni, &H::trarni_a, &H::e_trarni_a}, kAll, {T::Flying, T::Normal, true}},
    {"Trasix", {&H::trasix, &H::e_trasix, &H::trasix_a, &H::e_trasix_a}, kAll, {T::Physic, T::None, false}},
    {"Trivish", {&H::trivish, &H::e_trivish, nullptr, nullptr}, kAll, {T::Flying, T::Normal, false}, kTrainer, {T::Flying, T::None, false}},
    {"Vimbolta", {&H::vimbolta, &H::e_vimbolta, &H::vimbolta_a, &H::e_vimbolta_a}, kPlayer | kTrainer, {T::Water, T::None, true}},
    {"Zadeshish", {&H::zadeshish, &H::e_zadeshish, &H::zadeshish_a, &H::e_zadeshish_a}, kAll, {T::Grass, T::Poison, true}},
    {"Zazok", {&H::zazok, &H::e_zazok, &H::zazok_a, &H::e_zazok_a}, kAll, {T::Flying, T::Normal, true}},
    {"Zivash", {&H::zivash, &H::e_zivash, nullptr, nullptr}, kAll, {T::Flying, T::Normal, false}, kTrainer, {T::Flying, T::None, false}},
    {"Zoram", {&H::zoram, &H::e_zoram, &H::zoram_a, &H::e_zoram_a}, kAll, {T::Fighting, T::None, true}},
};

// The array is taken by reference so that its length N is deduced and no count has to be kept
// beside the table. The search is linear and case-sensitive, and it returns a pointer to the row
// in the table itself, or null when no name matches. With a duplicated name the first row would
// win.
template <class Row, size_t N>
const Row* byName(const Row (&table)[N], std::string_view species) {
  auto it = std::find_if(std::begin(table), std::end(table), [&](const Row& r) { return r.species == species; });
  return it == std::end(table) ? nullptr : &*it;
}

// Turns the running number of a side into its flag: Player 0 gives 1, Wild 1 gives 2 and Trainer 2
// gives 4. The two must not be mixed, since Trainer used directly as a mask would pick out the
// wild bit.
unsigned bit(Side side) {
  switch (side) {
    case Side::Player: return kPlayer;
    case Side::Wild: return kWild;
    case Side::Trainer: return kTrainer;
  }
  // Reached just for a value outside the enum; an empty mask matches no row.
  return kNoSide;
}

// Each side's rows, taken from the table once.
const std::vector<SideRow>& sideRows(Side side) {
  // A static local is filled by this lambda on the first call, and the language makes that
  // initialisation thread-safe. Later calls go straight to the indexing below. The vectors must
  // stay unchanged afterwards, because find hands out pointers into them and rows hands out spans.
  static const std::array<std::vector<SideRow>, 3> all = [] {
    std::array<std::vector<SideRow>, 3> out;
    // A new side has to be added to this list, to the array size and to bit, or its rows would be
    // missing. The inner loop keeps the table's order within each list.
    for (Side s : {Side::Player, Side::Wild, Side::Trainer})
      for (const SpeciesRow& r : kRows) {
        // Faba is marked kWild | kTrainer, which is 6; the player's bit is 1, and 6 & 1 is 0, so
        // the player's list gets no Faba.
        if (!(r.sides & bit(s))) continue;
        // Hornex is known to all sides but names kWild as differing: the wild list gets Rock and
        // Ground, the other two get Ground and None. Rows that name no differing side have a mask
        // of 0 and use the shared set-up. A differing side must also be in sides, since the test
        // above comes first.
        const SetUp& u = (r.otherSides & bit(s)) ? r.other : r.setUp;
        // The animated flag is copied as it stands and not derived from the arena places: Trasix
        // has animator places yet is marked as not animated.
        out[static_cast<size_t>(s)].push_back({r.species, u.type1, u.type2, u.animated});
      }
    return out;
  }();
  // The enum value is the index, so side must be one of the three named values.
  return all[static_cast<size_t>(side)];
}

}  // namespace

std::span<const SpeciesRow> table() { return kRows; }

std::span<const SideRow> rows(Side side) { return sideRows(side); }

// Null means that this side does not know the species, even if the table has it: Baxal is found
// for Trainer but not for Player or Wild.
const SideRow* find(Side side, std::string_view species) {
  const auto& r = sideRows(side);
  auto it = std::find_if(r.begin(), r.end(), [&](const SideRow& row) { return row.species == species; });
  return it == r.end() ? nullptr : &*it;
}

// Takes no side, so Baxal is found here although one side alone knows it. Two null checks are
// therefore needed: first the returned pointer, then the wanted member, as Baxal's player model is
// null.
const ArenaPlaces* places(std::string_view species) {
  const SpeciesRow* r = byName(kRows, species);
  return r ? &r->arena : nullptr;
}

}  // namespace species_setup
