/*
 * Builds one sorted list of move rows per side and answers lookups by name. Each list is made on
 * the first call for its side and then stays constant, so a row pointer from find can be kept for
 * the rest of the run. A turn looks its move up once; applyHit then takes the row's power and
 * element, and the row's showFor picks what the attacker shows. The sort at the end of the build
 * is what makes the binary search in find valid.
 */
#include "battle/MoveTable.h"

#include <algorithm>

namespace {

using QT = QuorvetType;
using S = MoveSound;
using States = std::vector<SpeciesState>;

// Always sets a hit, so a row that must leave the side's power and element alone cannot be made
// with it.
MoveRow row(std::string_view name, int power, QT element, S sound, States states = {}) {
  MoveRow r;
  r.name = name;
  r.hit = MoveHit{power, element};
  r.sound = sound;
  r.states = std::move(states);
  return r;
}

// The table as one list; cells where the two sides differ pick by `p`.
std::vector<MoveRow> buildRows(BattleSide side) {
  // True for the player's table. It picks whole cells: "Bite" has a sound for the player and none
  // for the enemy, and "Confusion" has power 50 against 40.
  const bool p = side == BattleSide::Player;
  // Passed as alsoTackle: a Sirroden using "Ember" plays sirroden_ember on both sides, but only
  // the enemy's lunges afterwards.
  const bool e = !p;  // the enemy's copy lunges after some states
  // A state entry without a third value has alsoTackle false, so the state plays without the
  // lunge. A species missing from a row's states lunges instead: Mindomin has a "Scratch" state in
  // the player's table and none in the enemy's, so there it just lunges. Cells chosen with ?:
  // spell out States because a bare braced list cannot be an operand of that operator.
  std::vector<MoveRow> rows = {
      row("Absorb", 20, QT::Grass, S::Hit1),
      row("Acid", 40, QT::Normal, S::Hit1),
      row("Aerial Ace", 60, QT::Flying, S::None,
          p ? States{{"Zivash", "zivash_aerialace"}, {"Trivish", "trivish_aerialace"}} : States{}),
      row("Attack", 20, QT::Normal, S::Hit1),
      row("Bite", 60, QT::Dark, p ? S::Bite : S::None, {{"Flunol", "flunol_bite"}}),
      row("Body Slam", 85, QT::Normal, S::Hit1),
      row("Bone Club", 65, QT::Ground, S::Hit1),
      row("Bubble", 40, QT::Water, S::Bubble,
          {{"Dreltal", "dreltal_bubble"}, {"Vimbolta", "vimbolta_bubble"}, {"Drozembom", "drozembom_bubble"}}),
      row("Confusion", p ? 50 : 40, QT::Physic, S::Hit1),
      row("Ember", 40, QT::Fire, S::Fire,
          {{"Sirroden", "sirroden_ember", e}, {"Mindomin", "mindomin_ember", e}, {"Plisigox", "plisigox_ember"}}),
      row("Flamethrower", 90, QT::Fire, S::Fire,
          {{"Plisigox", "plisigox_flamethrower"}, {"Mindomin", "mindomin_flamethrower"}}),
      row("Gust", 40, QT::Flying, S::None,
          {{"Zazok", "zazok_gust"}, {"Foshamosh", "foshamosh_gust"}, {"Trarni", "trarni_gust"}}),
      row("Headbutt", 70, QT::Normal, S::Punch),
      row("Hydro Pump", 110, QT::Water, S::None, {{"Drozembom", "drozembom_hydropump"}}),
      row("Karate Chop", 50, QT::Fighting, S::Punch, {{"Zoram", "zoram_karatechop"}}),
      row("Lick", 30, QT::Ghost, S::Bite),
      row("Low Kick", 30, QT::Fighting, S::Punch, {{"Zoram", "zoram_lowkick"}}),
      row("Metal Claw", 50, QT::Metal, S::Scratch,
          p ? States{{"Sirroden", "sirroden_metalclaw"}, {"Mindomin", "mindomin_metalclaw"}}
            : States{{"Sirroden", "sirroden_metalclaw", true},
                     {"Mindomin", "mindomin_metalclaw", true},
                     {"Plisigox", "plisigox_metalclaw"}}),
      row("Night Shade", 30, QT::Ghost, S::Bite),
      row("Poison Fang", 50, QT::Poison, S::Bite),
      row("Poison Gas", 30, QT::Poison, S::Hit1),
      row("Poison Sting", 15, QT::Poison, S::None),
      row("Pound", 40, QT::Normal, S::Hit1),
      row("Rapid Spin", p ? 20 : 30, QT::Normal, S::Hit1,
          {{"Vimbolta", "vimbolta_rapidspin"}, {"Drozembom", "drozembom_rapidspin"}}),
      row("Razor Leaf", 55, QT::Grass, S::None, {{"Droltax", "droltax_razorleaf"}, {"Rizim", "rizim_razorleaf"}}),
      row("Rock Throw", 50, QT::Rock, S::None,
          {{"Snalir", "snalir_rockthrow", true}, {"Gribak", "gribak_rockthrow", true}}),
      row("Rollout", 30, QT::Rock, S::None,
          p ? States{{"Boxabi", "boxabi_rollout", true},
                     {"Snalir", "snaliir_rollout", true},
                     {"Ploso", "ploso_rollout", true}}
            : States{{"Boxabi", "e_boxabi_rollout", true},
                     {"Snalir", "e_snaliir_rollout", true},
                     {"Ploso", "e_ploso_rollout", true}}),
      row("Scratch", 40, QT::Normal, S::Scratch,
          p ? States{{"Sirroden", "sirroden_scratch"}, {"Mindomin", "mindomin_scratch"}, {"Flunol", "flunol_scratch"}}
            : States{{"Sirroden", "sirroden_scratch", true}, {"Flunol", "flunol_scratch"}}),
      row("Skull Bash", 130, QT::Normal, S::Punch, {{"Drozembom", "drozembom_skullbash"}}),
      row("Slam", 80, QT::Normal, S::Hit1),
      row("Slash", 70, QT::Normal, S::Scratch, {{"Plisigox", "plisigox_slash"}}),
      p ? row("Sludge", 65, QT::Physic, S::Hit1) : row("Sludge", 50, QT::Poison, S::Hit1),
      row("Solar Beam", 120, QT::Grass, S::None, {{"Rizim", "rizim_solarbeam"}}),
      row("Super Fang", 80, QT::Normal, p ? S::Bite : S::Hit1),
      row("Tackle", 40, QT::Normal, S::Hit1,
          {{"Zadeshish", "zadeshish_tackle"},
           {"Dreltal", "dreltal_tackle"},
           {"Zazok", "zazok_tackle"},
           {"Droltax", "droltax_tackle"},
           {"Flunol", "flunol_tackle"}}),
      row("Take Down", 90, QT::Normal, S::Hit1),
      row("Thunderbolt", 90, QT::Electric, S::None, {{"Bishax", "bishax_thunderbolt", true}}),
      row("Vine Whip", 45, QT::Grass, S::None,
          {{"Zadeshish", "zadeshish_vinewhip"}, {"Droltax", "droltax_vinewhip"}, {"Rizim", "rizim_vinewhip"}}),
      row("Water Gun", 40, QT::Water, S::Bubble,
          {{"Dreltal", "dreltal_watergun"}, {"Vimbolta", "vimbolta_watergun"}, {"Drozembom", "drozembom_watergun"}}),
      row("Wing Attack", 60, QT::Flying, S::None),
  };

  // Built by hand so that `hit` stays absent: applyHit then returns false and the side keeps its
  // last power and element.
  MoveRow teleport;
  teleport.name = "Teleport";
  teleport.escape = true;
  rows.push_back(std::move(teleport));

  // These names exist for the enemy alone; looking them up in the player's table gives nullptr.
  if (side == BattleSide::Enemy) {
    rows.push_back(row("Shock Charge", 60, QT::Electric, S::Hit1));
    rows.push_back(row("Swift", 65, QT::Normal, S::Hit1));
    MoveRow pulse = row("Water Pulse", 20, QT::Water, S::Bubble, {{"Baxal", "baxal_waterpulse"}});
    // Set on the row, not per species: the pulse applies to any attacker, while only Baxal has a
    // state for the move and others lunge.
    pulse.fogPulse = true;
    rows.push_back(std::move(pulse));
  }
  // Must stay after the last push_back, since find needs this exact order. Names compare by
  // character code, so a space sorts before letters and capitals before small letters. Because of
  // the sort, a new row can be added anywhere above.
  std::sort(rows.begin(), rows.end(), [](const MoveRow& a, const MoveRow& b) { return a.name < b.name; });
  return rows;
}

}  // namespace

MoveTable::MoveTable(BattleSide side) : rows_(buildRows(side)) {}

const MoveTable& MoveTable::player() {
  // A function-local static is built once, on the first call, even if several threads arrive
  // together.
  static const MoveTable table(BattleSide::Player);
  return table;
}

const MoveTable& MoveTable::enemy() {
  static const MoveTable table(BattleSide::Enemy);
  return table;
}

const MoveTable& MoveTable::of(BattleSide side) { return side == BattleSide::Player ? player() : enemy(); }

const MoveRow* MoveTable::find(std::string_view name) const {
  // Gives the first row whose name is not less than the wanted one, which need not be equal.
  // "Solarbeam" passes "Solar Beam", because the space sorts before "b", and lands on "Super
  // Fang". The empty name lands on "Absorb", the first row.
  auto it = std::lower_bound(rows_.begin(), rows_.end(), name,
                             [](const MoveRow& r, std::string_view n) { return r.name < n; });
  // The end test comes first because the end iterator must not be dereferenced; the name test
  // turns a near miss into nullptr.
  if (it == rows_.end() || it->name != name) return nullptr;
  return &*it;
}

bool MoveTable::applyHit(const MoveRow* row, int& power, QuorvetType& element) {
  // Takes the result of find directly, nullptr included. After "Ember" has set 40 and Fire, an
  // unlisted name or "Teleport" leaves 40 and Fire in place for the caller.
  if (row == nullptr || !row->hit) return false;
  power = row->hit->power;
  element = row->hit->element;
  return true;
}
