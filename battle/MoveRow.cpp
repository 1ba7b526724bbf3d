/*
 * Turns a move row's sound into a clip name, and the attacker's species into the state and lunge
 * to show.
 */
#include "battle/MoveRow.h"

std::string_view moveSoundClip(MoveSound s) {
  switch (s) {
    case MoveSound::Fire: return "Fire";
    case MoveSound::Bubble: return "Bubble";
    case MoveSound::Hit1: return "Hit1";
    case MoveSound::Scratch: return "Scratch";
    case MoveSound::Bite: return "Bite";
    case MoveSound::Punch: return "Punch";
    case MoveSound::None: break;
  }
  return {};
}

MoveShow MoveRow::showFor(std::string_view species) const {
  if (escape) return {};
  for (const SpeciesState& s : states)
    if (s.species == species) return {s.state, s.alsoTackle};
  // "Slash" lists Plisigox alone, so a Sirroden using it gets no state and just lunges.
  return {std::nullopt, true};
}
