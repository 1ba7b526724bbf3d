/*
 * Answers evolution lookups from one constant table, searched in order by exact species name. find
 * also filters by the party slot's bit, while successor looks at neither slot nor level, so its
 * answer does not tell whether evolving is allowed yet.
 */
#include "world/EvolutionTable.h"

namespace evolution {

namespace {

constexpr unsigned kSlot1 = 1u << 0;
constexpr unsigned kSlot2 = 1u << 1;
constexpr unsigned kSlot4 = 1u << 3;
// Binary 111110, bits 1 to 5: slots 2 to 6 without slot 1.
constexpr unsigned kSlots2To6 = 0x3Eu;

// Successors follow each line of three (or two) in table order.
const Rule kRules[] = {
    {"Zadeshish", 16, kSlot1, kSlot1, "Droltax"},
    {"Droltax", 32, kSlot1, kSlot1, "Rizim"},
    {"Rizim", 0, kSlot1, 0, ""},
    {"Sirroden", 16, kSlot1 | kSlot4, kSlot1 | kSlot4, "Mindomin"},
    {"Mindomin", 36, kSlot1 | kSlot4, kSlot1 | kSlot4, "Plisigox"},
    {"Plisigox", 0, kSlot1, 0, ""},
    {"Dreltal", 16, kSlot1, kSlot1, "Vimbolta"},
    {"Vimbolta", 36, kSlot1, kSlot1, "Drozembom"},
    {"Drozembom", 0, kSlot1, 0, ""},
    {"Quarox", 7, kSlots2To6, 0, "Gikis"},
    {"Gikis", 0, kSlots2To6, 0, ""},
    {"Zazok", 18, kSlots2To6, 0, "Foshamosh"},
    {"Foshamosh", 36, kSlots2To6, 0, "Trarni"},
    {"Trarni", 0, kSlots2To6, 0, ""},
    {"Kriri", 20, kSlots2To6, 0, "Thundok"},
    {"Thundok", 0, kSlot2, 0, ""},
    {"Zivash", 20, kSlots2To6, 0, "Trivish"},
    {"Trivish", 0, kSlots2To6, 0, ""},
    {"Flollun", 22, kSlots2To6, 0, ""},
    {"Sneda", 16, kSlots2To6, 0, ""},
    {"Quoshom", 22, kSlots2To6, 0, ""},
    {"Snalir", 25, kSlots2To6, 0, ""},
    {"Zoram", 28, kSlots2To6, 0, ""},
};

// The pointer refers to the static table, so it stays valid and nobody frees it.
const Rule* bySpecies(const std::string& species) {
  for (const Rule& r : kRules)
    if (species == r.species) return &r;
  return nullptr;
}

}  // namespace

const Rule* find(const std::string& species, int slot) {
  // This test also keeps the shift count below within 0 to 5.
  if (slot < 1 || slot > 6) return nullptr;
  const Rule* r = bySpecies(species);
  // Slot 4 tests bit value 8: Sirroden, with mask 9, matches, while Droltax, with mask 1, gives
  // nullptr.
  return r && (r->slots & (1u << (slot - 1))) ? r : nullptr;
}

std::string successor(const std::string& species) {
  const Rule* r = bySpecies(species);
  return r ? r->next : "";
}

}  // namespace evolution
