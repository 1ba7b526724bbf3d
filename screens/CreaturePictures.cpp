/*
 * Answers which picture, if any, a species has on a given screen, from a single constant table.
 * Each row joins a name to a sprite field of UIHolder, a material field of ImageHolder and the
 * sets of screens that use the species. The lookups go through Find, then test the set bits and
 * the member pointer before they touch the holder. A null answer therefore means "no picture
 * here", and the callers shown leave what is displayed as it is.
 */
#include "screens/CreaturePictures.h"

#include "screens/ImageHolder.h"
#include "world/UIHolder.h"

namespace {

using P = SpeciesPictures;

// The columns are name, sprite field, material field and set bits. Having a field does not put a
// species on a screen: "Kondi" has a material but not the Centre bit, so the healing machine does
// not show it. 0u keeps a row that Find can return but that belongs to no set. A nullptr column
// marks a missing picture, as for the material of "Faba" and the sprite of "Hornex".
constexpr P::Entry kEntries[] = {
    {"Sirroden", &UIHolder::sirroden, &ImageHolder::sirroden, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Mindomin", &UIHolder::mindomin, &ImageHolder::mindomin, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Plisigox", &UIHolder::plisigox, &ImageHolder::plisigox, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Zadeshish", &UIHolder::zadeshish, &ImageHolder::zadeshish, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Droltax", &UIHolder::droltax, &ImageHolder::droltax, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Rizim", &UIHolder::rizim, &ImageHolder::rizim, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Dreltal", &UIHolder::dreltal, &ImageHolder::dreltal, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Vimbolta", &UIHolder::vimbolta, &ImageHolder::vimbolta, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Drozembom", &UIHolder::drozembom, &ImageHolder::drozembom, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Quarox", &UIHolder::quarox, &ImageHolder::quarox, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Gikis", &UIHolder::gikis, &ImageHolder::gikis, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Duvorkax", &UIHolder::duvorkax, &ImageHolder::duvorkax, P::SidePanel | P::BoxGrid},
    {"Mostil", &UIHolder::mostil, &ImageHolder::mostil, 0u},
    {"Zazok", &UIHolder::zazok, &ImageHolder::zazok, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Foshamosh", &UIHolder::foshamosh, &ImageHolder::foshamosh, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Trarni", &UIHolder::trarni, &ImageHolder::trarni, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Kriri", &UIHolder::kriri, &ImageHolder::kriri, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Thundok", &UIHolder::thundok, &ImageHolder::thundok, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Zivash", &UIHolder::zivash, &ImageHolder::zivash, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Trivish", &UIHolder::trivish, &ImageHolder::trivish, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Flollun", &UIHolder::flollun, &ImageHolder::flollun, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Poxor", &UIHolder::poxor, &ImageHolder::poxor, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Bishax", &UIHolder::bishax, &ImageHolder::bishax, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Sneda", &UIHolder::sneda, &ImageHolder::sneda, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Hivun", &UIHolder::hivun, &ImageHolder::hivun, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Fovisil", &UIHolder::fovisil, &ImageHolder::fovisil, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Boxabi", &UIHolder::boxabi, &ImageHolder::boxabi, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Quoshom", &UIHolder::quoshom, &ImageHolder::quoshom, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Kondi", &UIHolder::kondi, &ImageHolder::kondi, P::SidePanel | P::BoxGrid},
    {"Faba", &UIHolder::faba, nullptr, P::BoxGrid},
    {"Flunol", &UIHolder::flunol, &ImageHolder::flunol, P::Centre},
    {"Zoram", &UIHolder::zoram, &ImageHolder::zoram, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Plambiko", &UIHolder::plambiko, &ImageHolder::plambiko, P::PartyPanel | P::Centre},
    {"Trasix", &UIHolder::trasix, &ImageHolder::trasix, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Sizam", &UIHolder::sizam, &ImageHolder::sizam, 0u},
    {"Skambobam", &UIHolder::skambobam, &ImageHolder::skambobam, 0u},
    {"Snalir", &UIHolder::snalir, &ImageHolder::snalir, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Ploso", &UIHolder::ploso, &ImageHolder::ploso, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Krurrivim", &UIHolder::krurrivim, &ImageHolder::krurrivim, 0u},
    {"Jazom", &UIHolder::jazom, &ImageHolder::jazom, 0u},
    {"Gribak", &UIHolder::gribak, &ImageHolder::gribak, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Drerke", &UIHolder::drerke, &ImageHolder::drerke, P::PartyPanel | P::SidePanel | P::BoxGrid | P::Centre},
    {"Hornex", nullptr, &ImageHolder::hornex, 0u},
};

}  // namespace

// The span looks into the constant table, which lives as long as the program, so it can be kept.
std::span<const SpeciesPictures::Entry> SpeciesPictures::Entries() { return kEntries; }

// Compares names exactly, upper and lower case included: "sirroden" does not find "Sirroden". The
// scan stops at the first match, so a second row with the same name would never be used.
const SpeciesPictures::Entry* SpeciesPictures::Find(std::string_view species) {
  for (const Entry& e : kEntries)
    if (e.species == species) return &e;
  // An unknown name is an ordinary result, so the lookups below test the pointer before they read
  // the entry.
  return nullptr;
}

bool SpeciesPictures::InSet(std::string_view species, Set set) {
  const Entry* e = Find(species);
  // A row alone is not enough: "Mostil" is found, but its bits are 0, so the answer is false for
  // every set.
  return e && (e->sets & set) != 0;
}

// Returns the address of the holder's field, not the sprite. This keeps "not drawn on this
// screen", a null result, apart from a field that holds no sprite, where the result is valid but
// *result is null. The pointer is good only as long as the UIHolder exists.
engine::Sprite* const* SpeciesPictures::SpriteFor(const UIHolder& ui, std::string_view species, Set set) {
  const Entry* e = Find(species);
  // The order matters: the entry is tested before its members are read, and the member pointer
  // before it is applied, since applying a null one is undefined. "Hornex" has no sprite field and
  // gives nullptr.
  if (!e || (e->sets & set) == 0 || !e->sprite) return nullptr;
  // The outer parentheses are needed, because & binds more tightly than .* and would otherwise
  // take the address of ui.
  return &(ui.*(e->sprite));
}

// Works like SpriteFor, with the set fixed to Centre and the material column in place of the
// sprite.
engine::Material* const* SpeciesPictures::CentreMaterialFor(const ImageHolder& holder, std::string_view species) {
  const Entry* e = Find(species);
  // "Duvorkax" stops at the bit test although it has a material, while "Flunol", whose only set is
  // Centre, passes.
  if (!e || (e->sets & Centre) == 0 || !e->material) return nullptr;
  return &(holder.*(e->material));
}
