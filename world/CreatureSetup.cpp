#include "world/CreatureSetup.h"

#include <algorithm>

namespace species_setup {
namespace {

using H = QuorvetHolder;
using T = QuorvetType;

const ArenaPlaces kArena[] = {
    {"Baxal", nullptr, &H::e_baxal, nullptr, &H::e_baxal_a},
    {"Bishax", &H::bishax, &H::e_bishax, &H::bishax_a, &H::e_bishax_a},
    {"Boxabi", &H::boxabi, &H::e_boxabi, nullptr, nullptr},
    {"Dreltal", &H::dreltal, &H::e_dreltal, &H::dreltal_a, &H::e_dreltal_a},
    {"Drerke", &H::drerke, &H::e_drerke, nullptr, nullptr},
    {"Droltax", &H::droltax, &H::e_droltax, &H::droltax_a, &H::e_droltax_a},
    {"Drozembom", &H::drozembom, &H::e_drozembom, &H::drozembom_a, &H::e_drozembom_a},
    {"Duvorkax", &H::duvorkax, &H::e_duvorkax, nullptr, nullptr},
    {"Faba", &H::faba, &H::e_faba, &H::faba_a, &H::e_faba_a},
    {"Fadik", &H::fadik, &H::e_fadik, &H::fadik_a, &H::e_fadik_a},
    {"Fandun", &H::fandun, &H::e_fandun, nullptr, nullptr},
    {"Flollun", &H::flollun, &H::e_flollun, nullptr, nullptr},
    {"Flunol", &H::flunol, &H::e_flunol, &H::flunol_a, &H::e_flunol_a},
    {"Fluzan", &H::fluzan, &H::e_fluzan, nullptr, nullptr},
    {"Foshamosh", &H::foshamosh, &H::e_foshamosh, &H::foshamosh_a, &H::e_foshamosh_a},
    {"Fovisil", &H::fovisil, &H::e_fovisil, &H::fovisil_a, &H::e_fovisil_a},
    {"Gikis", &H::gikis, &H::e_gikis, nullptr, nullptr},
    {"Gribak", &H::gribak, &H::e_gribak, &H::gribak_a, &H::e_gribak_a},
    {"Hivun", &H::hivun, &H::e_hivun, &H::hivun_a, &H::e_hivun_a},
    {"Hornex", &H::hornex, &H::e_hornex, nullptr, nullptr},
    {"Jazom", &H::jazom, &H::e_jazom, nullptr, nullptr},
    {"Kirkam", nullptr, &H::e_kirkam, nullptr, &H::e_kirkam_a},
    {"Kriri", &H::kriri, &H::e_kriri, nullptr, nullptr},
    {"Mindomin", &H::mindomin, &H::e_mindomin, &H::mindomin_a, &H::e_mindomin_a},
    {"Mostil", &H::mostil, &H::e_mostil, &H::mostil_a, &H::e_mostil_a},
    {"Plambiko", &H::plambiko, &H::e_plambiko, nullptr, nullptr},
    {"Plisigox", &H::plisigox, &H::e_plisigox, &H::plisigox_a, &H::e_plisigox_a},
    {"Ploso", &H::ploso, &H::e_ploso, &H::ploso_a, &H::e_ploso_a},
    {"Poxor", &H::poxor, &H::e_poxor, nullptr, nullptr},
    {"Quarox", &H::quarox, &H::e_quarox, nullptr, nullptr},
    {"Quastomban", &H::quastomban, &H::e_quastomban, nullptr, nullptr},
    {"Quoshom", &H::quoshom, &H::e_quoshom, nullptr, nullptr},
    {"Quoxim", &H::quoxim, &H::e_quoxim, nullptr, &H::e_quoxim_a},
    {"Rizim", &H::rizim, &H::e_rizim, &H::rizim_a, &H::e_rizim_a},
    {"Sirroden", &H::sirroden, &H::e_sirroden, &H::sirroden_a, &H::e_sirroden_a},
    {"Sizam", &H::sizam, &H::e_sizam, &H::sizam_a, &H::e_sizam_a},
    {"Skambobam", &H::skambobam, &H::e_skambobam, &H::skambobam_a, &H::e_skambobam_a},
    {"Skilak", &H::skilak, &H::e_skilak, nullptr, nullptr},
    {"Skonden", &H::skonden, &H::e_skonden, nullptr, nullptr},
    {"Snalir", &H::snalir, &H::e_snalir, &H::snalir_a, &H::e_snalir_a},
    {"Sneda", &H::sneda, &H::e_sneda, nullptr, nullptr},
    {"Thundok", &H::thundok, &H::e_thundok, nullptr, nullptr},
    {"Trarni", &H::trarni, &H::e_trarni, &H::trarni_a, &H::e_trarni_a},
    {"Trasix", &H::trasix, &H::e_trasix, &H::trasix_a, &H::e_trasix_a},
    {"Trivish", &H::trivish, &H::e_trivish, nullptr, nullptr},
    {"Vimbolta", &H::vimbolta, &H::e_vimbolta, &H::vimbolta_a, &H::e_vimbolta_a},
    {"Zadeshish", &H::zadeshish, &H::e_zadeshish, &H::zadeshish_a, &H::e_zadeshish_a},
    {"Zazok", &H::zazok, &H::e_zazok, &H::zazok_a, &H::e_zazok_a},
    {"Zivash", &H::zivash, &H::e_zivash, nullptr, nullptr},
    {"Zoram", &H::zoram, &H::e_zoram, &H::zoram_a, &H::e_zoram_a},
};

const SideRow kPlayer[] = {
    {"Bishax", T::Electric, T::None, true},
    {"Boxabi", T::Normal, T::None, false},
    {"Dreltal", T::Water, T::None, true},
    {"Drerke", T::Bug, T::Grass, false},
    {"Droltax", T::Grass, T::Poison, true},
    {"Drozembom", T::Water, T::None, true},
    {"Duvorkax", T::Bug, T::Flying, false},
    {"Flollun", T::Poison, T::None, false},
    {"Flunol", T::Normal, T::None, true},
    {"Foshamosh", T::Flying, T::Normal, true},
    {"Fovisil", T::Poison, T::Ground, true},
    {"Gikis", T::Bug, T::None, false},
    {"Gribak", T::Rock, T::Ground, true},
    {"Hivun", T::Poison, T::None, true},
    {"Hornex", T::Ground, T::None, false},
    {"Jazom", T::Ghost, T::Poison, false},
    {"Kriri", T::Normal, T::None, false},
    {"Mindomin", T::Fire, T::None, true},
    {"Mostil", T::Bug, T::Poison, true},
    {"Plambiko", T::Fire, T::None, false},
    {"Plisigox", T::Fire, T::Flying, true},
    {"Ploso", T::Rock, T::Ground, true},
    {"Poxor", T::Poison, T::None, false},
    {"Quarox", T::Bug, T::None, false},
    {"Quoshom", T::Poison, T::Flying, false},
    {"Rizim", T::Grass, T::Poison, true},
    {"Sirroden", T::Fire, T::None, true},
    {"Sizam", T::Fighting, T::None, true},
    {"Skambobam", T::Grass, T::Poison, true},
    {"Snalir", T::Rock, T::Ground, true},
    {"Sneda", T::Poison, T::None, false},
    {"Thundok", T::Normal, T::None, false},
    {"Trarni", T::Flying, T::Normal, true},
    {"Trasix", T::Physic, T::None, false},
    {"Trivish", T::Flying, T::Normal, false},
    {"Vimbolta", T::Water, T::None, true},
    {"Zadeshish", T::Grass, T::Poison, true},
    {"Zazok", T::Flying, T::Normal, true},
    {"Zivash", T::Flying, T::Normal, false},
    {"Zoram", T::Fighting, T::None, true},
};

const SideRow kWild[] = {
    {"Bishax", T::Electric, T::None, true},
    {"Boxabi", T::Normal, T::None, false},
    {"Drerke", T::Bug, T::Grass, false},
    {"Duvorkax", T::Bug, T::Flying, false},
    {"Faba", T::Grass, T::Poison, false},
    {"Fandun", T::Electric, T::None, false},
    {"Flollun", T::Poison, T::None, false},
    {"Flunol", T::Normal, T::None, true},
    {"Foshamosh", T::Flying, T::Normal, true},
    {"Fovisil", T::Poison, T::Ground, true},
    {"Gikis", T::Bug, T::None, false},
    {"Gribak", T::Rock, T::Ground, true},
    {"Hivun", T::Poison, T::None, true},
    {"Hornex", T::Rock, T::Ground, false},
    {"Jazom", T::Ghost, T::Poison, false},
    {"Kriri", T::Normal, T::None, false},
    {"Plambiko", T::Fire, T::None, false},
    {"Ploso", T::Rock, T::Ground, true},
    {"Poxor", T::Poison, T::None, false},
    {"Quarox", T::Bug, T::None, false},
    {"Quastomban", T::Grass, T::Physic, false},
    {"Quoshom", T::Poison, T::Flying, false},
    {"Sirroden", T::Fire, T::None, true},
    {"Sizam", T::Fighting, T::None, false},
    {"Skilak", T::Water, T::None, false},
    {"Skonden", T::Poison, T::None, false},
    {"Snalir", T::Rock, T::Ground, true},
    {"Sneda", T::Poison, T::None, false},
    {"Thundok", T::Normal, T::None, false},
    {"Trarni", T::Flying, T::Normal, true},
    {"Trasix", T::Physic, T::None, false},
    {"Trivish", T::Flying, T::Normal, false},
    {"Zadeshish", T::Grass, T::Poison, true},
    {"Zazok", T::Flying, T::Normal, true},
    {"Zivash", T::Flying, T::Normal, false},
    {"Zoram", T::Fighting, T::None, true},
};

const SideRow kTrainer[] = {
    {"Baxal", T::Water, T::Physic, true},
    {"Bishax", T::Electric, T::None, true},
    {"Boxabi", T::Normal, T::None, false},
    {"Dreltal", T::Water, T::None, true},
    {"Drerke", T::Bug, T::Grass, false},
    {"Droltax", T::Grass, T::Poison, true},
    {"Drozembom", T::Water, T::None, true},
    {"Duvorkax", T::Bug, T::Flying, false},
    {"Faba", T::Grass, T::Poison, true},
    {"Fadik", T::Water, T::None, true},
    {"Fandun", T::Electric, T::None, false},
    {"Flollun", T::Poison, T::None, false},
    {"Flunol", T::Normal, T::None, true},
    {"Fluzan", T::Bug, T::Poison, false},
    {"Foshamosh", T::Flying, T::Normal, true},
    {"Fovisil", T::Poison, T::Ground, true},
    {"Gikis", T::Bug, T::None, false},
    {"Gribak", T::Rock, T::Ground, true},
    {"Hivun", T::Poison, T::None, true},
    {"Hornex", T::Ground, T::None, false},
    {"Jazom", T::Ghost, T::Poison, false},
    {"Kirkam", T::Water, T::None, true},
    {"Kriri", T::Normal, T::None, false},
    {"Mindomin", T::Fire, T::None, true},
    {"Mostil", T::Bug, T::Poison, true},
    {"Plambiko", T::Fire, T::None, false},
    {"Plisigox", T::Fire, T::Flying, true},
    {"Ploso", T::Rock, T::Ground, true},
    {"Poxor", T::Poison, T::None, false},
    {"Quarox", T::Bug, T::None, false},
    {"Quastomban", T::Grass, T::Physic, false},
    {"Quoshom", T::Poison, T::Flying, false},
    {"Quoxim", T::Water, T::Physic, true},
    {"Rizim", T::Grass, T::Poison, true},
    {"Sirroden", T::Fire, T::None, true},
    {"Sizam", T::Fighting, T::None, true},
    {"Skambobam", T::Grass, T::Poison, true},
    {"Skilak", T::Water, T::None, false},
    {"Skonden", T::Poison, T::None, false},
    {"Snalir", T::Rock, T::Ground, true},
    {"Sneda", T::Poison, T::None, false},
    {"Thundok", T::Normal, T::None, false},
    {"Trarni", T::Flying, T::Normal, true},
    {"Trasix", T::Physic, T::None, false},
    {"Trivish", T::Flying, T::None, false},
    {"Vimbolta", T::Water, T::None, true},
    {"Zadeshish", T::Grass, T::Poison, true},
    {"Zazok", T::Flying, T::Normal, true},
    {"Zivash", T::Flying, T::None, false},
    {"Zoram", T::Fighting, T::None, true},
};

template <class Row, size_t N>
const Row* byName(const Row (&table)[N], std::string_view species) {
  auto it = std::find_if(std::begin(table), std::end(table), [&](const Row& r) { return r.species == species; });
  return it == std::end(table) ? nullptr : &*it;
}

}  // namespace

std::span<const SideRow> rows(Side side) {
  switch (side) {
    case Side::Player:
      return kPlayer;
    case Side::Wild:
      return kWild;
    case Side::Trainer:
      return kTrainer;
  }
  return {};
}

const SideRow* find(Side side, std::string_view species) {
  switch (side) {
    case Side::Player:
      return byName(kPlayer, species);
    case Side::Wild:
      return byName(kWild, species);
    case Side::Trainer:
      return byName(kTrainer, species);
  }
  return nullptr;
}

const ArenaPlaces* places(std::string_view species) { return byName(kArena, species); }

}  // namespace species_setup
