#include "screens/CreaturePictures.h"

#include "screens/ImageHolder.h"
#include "world/UIHolder.h"

namespace {

using S = SpeciesPictures;

constexpr S::Entry kEntries[] = {
    {"Sirroden", &UIHolder::sirroden, &ImageHolder::sirroden, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Mindomin", &UIHolder::mindomin, &ImageHolder::mindomin, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Plisigox", &UIHolder::plisigox, &ImageHolder::plisigox, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Zadeshish", &UIHolder::zadeshish, &ImageHolder::zadeshish, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Droltax", &UIHolder::droltax, &ImageHolder::droltax, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Rizim", &UIHolder::rizim, &ImageHolder::rizim, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Dreltal", &UIHolder::dreltal, &ImageHolder::dreltal, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Vimbolta", &UIHolder::vimbolta, &ImageHolder::vimbolta, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Drozembom", &UIHolder::drozembom, &ImageHolder::drozembom, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Quarox", &UIHolder::quarox, &ImageHolder::quarox, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Gikis", &UIHolder::gikis, &ImageHolder::gikis, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Duvorkax", &UIHolder::duvorkax, &ImageHolder::duvorkax, S::SidePanel | S::BoxGrid},
    {"Mostil", &UIHolder::mostil, &ImageHolder::mostil, 0u},
    {"Zazok", &UIHolder::zazok, &ImageHolder::zazok, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Foshamosh", &UIHolder::foshamosh, &ImageHolder::foshamosh, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Trarni", &UIHolder::trarni, &ImageHolder::trarni, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Kriri", &UIHolder::kriri, &ImageHolder::kriri, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Thundok", &UIHolder::thundok, &ImageHolder::thundok, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Zivash", &UIHolder::zivash, &ImageHolder::zivash, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Trivish", &UIHolder::trivish, &ImageHolder::trivish, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Flollun", &UIHolder::flollun, &ImageHolder::flollun, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Poxor", &UIHolder::poxor, &ImageHolder::poxor, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Bishax", &UIHolder::bishax, &ImageHolder::bishax, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Sneda", &UIHolder::sneda, &ImageHolder::sneda, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Hivun", &UIHolder::hivun, &ImageHolder::hivun, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Fovisil", &UIHolder::fovisil, &ImageHolder::fovisil, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Boxabi", &UIHolder::boxabi, &ImageHolder::boxabi, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Quoshom", &UIHolder::quoshom, &ImageHolder::quoshom, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Kondi", &UIHolder::kondi, &ImageHolder::kondi, S::SidePanel | S::BoxGrid},
    {"Faba", &UIHolder::faba, nullptr, S::BoxGrid},
    {"Flunol", &UIHolder::flunol, &ImageHolder::flunol, S::Centre},
    {"Zoram", &UIHolder::zoram, &ImageHolder::zoram, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Plambiko", &UIHolder::plambiko, &ImageHolder::plambiko, S::PartyPanel | S::Centre},
    {"Trasix", &UIHolder::trasix, &ImageHolder::trasix, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Sizam", &UIHolder::sizam, &ImageHolder::sizam, 0u},
    {"Skambobam", &UIHolder::skambobam, &ImageHolder::skambobam, 0u},
    {"Snalir", &UIHolder::snalir, &ImageHolder::snalir, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Ploso", &UIHolder::ploso, &ImageHolder::ploso, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Krurrivim", &UIHolder::krurrivim, &ImageHolder::krurrivim, 0u},
    {"Jazom", &UIHolder::jazom, &ImageHolder::jazom, 0u},
    {"Gribak", &UIHolder::gribak, &ImageHolder::gribak, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Drerke", &UIHolder::drerke, &ImageHolder::drerke, S::PartyPanel | S::SidePanel | S::BoxGrid | S::Centre},
    {"Hornex", nullptr, &ImageHolder::hornex, 0u},
};

}  // namespace

std::span<const SpeciesPictures::Entry> SpeciesPictures::Entries() { return kEntries; }

const SpeciesPictures::Entry* SpeciesPictures::Find(std::string_view species) {
  for (const Entry& e : kEntries)
    if (e.species == species) return &e;
  return nullptr;
}

bool SpeciesPictures::InSet(std::string_view species, Set set) {
  const Entry* e = Find(species);
  return e && (e->sets & set) != 0;
}

engine::Sprite* const* SpeciesPictures::SpriteFor(const UIHolder& ui, std::string_view species, Set set) {
  const Entry* e = Find(species);
  if (!e || (e->sets & set) == 0 || !e->sprite) return nullptr;
  return &(ui.*(e->sprite));
}

engine::Material* const* SpeciesPictures::CentreMaterialFor(const ImageHolder& holder, std::string_view species) {
  const Entry* e = Find(species);
  if (!e || (e->sets & Centre) == 0 || !e->material) return nullptr;
  return &(holder.*(e->material));
}
