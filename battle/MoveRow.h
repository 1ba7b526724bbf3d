#pragma once
// One row of a side's move table: what a move name does when that side uses it.
#include <optional>
#include <string_view>
#include <vector>

#include "battle/QuorvetType.h"

// The move clips of the story sound library, or no sound.
enum class MoveSound { None, Fire, Bubble, Hit1, Scratch, Bite, Punch };

// The sound library's clip field name ("Hit1"); empty for None.
std::string_view moveSoundClip(MoveSound s);

// Power and element, written into the moving side's Base / HitType fields.
struct MoveHit {
  int power = 0;
  QuorvetType element = QuorvetType::None;
};

// A species that plays a state of its own for the move.
struct SpeciesState {
  std::string_view species;
  std::string_view state;
  bool alsoTackle = false;  // the "Tackle" lunge follows the state
};

// What the attacking creature shows, after the sound (and the fog pulse).
struct MoveShow {
  std::optional<std::string_view> state;  // played from its start on the side's animator
  bool tackle = false;                    // send "Tackle" to the side's creature object
};

struct MoveRow {
  std::string_view name;  // table data: literals, alive for the whole run
  // Absent for "Teleport": the side keeps its previous power and element.
  std::optional<MoveHit> hit;
  MoveSound sound = MoveSound::None;
  std::vector<SpeciesState> states;
  bool fogPulse = false;  // "Water Pulse": the fog pulse starts before the show
  bool escape = false;    // "Teleport": no show, starts the player's escape

  // The show for an attacker of this species (compared exactly). Species not
  // listed lunge; an escape row shows nothing.
  MoveShow showFor(std::string_view species) const;
};
