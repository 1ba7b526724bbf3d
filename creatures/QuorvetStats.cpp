/*
 * Holds the species table and the experience table, and answers requests for stats by message. A
 * creature record sends its species name plus "Stats" with itself as the argument; the handler
 * registered for that row reads the record's level, works out the three stats and writes them back
 * through SetStats. Enemy records use the same rows under names starting with "X". Instance finds
 * or creates the one component that receives these messages and remembers it per world, while the
 * lookups by species or level need no instance.
 */
#include "creatures/QuorvetStats.h"

#include <array>
#include <unordered_map>

#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {

// In the catalogue's own order. Every species has an enemy row but Julil.
constexpr SpeciesRow kRows[] = {
    {"Zadeshish", 98, 98, 90, true},
    {"Droltax", 124, 126, 120, true},
    {"Rizim", 164, 166, 160, true},
    {"Sirroden", 104, 86, 78, true},
    {"Mindomin", 128, 116, 116, true},
    {"Plisigox", 168, 156, 156, true},
    {"Dreltal", 96, 130, 88, true},
    {"Vimbolta", 126, 160, 118, true},
    {"Drozembom", 166, 200, 158, true},
    {"Quarox", 60, 70, 90, true},
    {"Gikis", 40, 110, 100, true},
    {"Duvorkax", 90, 100, 120, true},
    {"Fluzan", 50, 100, 90, true},
    {"Vembath", 50, 100, 90, true},
    {"Mostil", 160, 80, 130, true},
    {"Zazok", 90, 80, 80, true},
    {"Foshamosh", 120, 110, 126, true},
    {"Trarni", 160, 150, 166, true},
    {"Kriri", 112, 70, 60, true},
    {"Thundok", 162, 120, 110, true},
    {"Zivash", 120, 60, 80, true},
    {"Trivish", 180, 130, 130, true},
    {"Flollun", 120, 88, 70, true},
    {"Poxor", 170, 138, 120, true},
    {"Bishax", 110, 60, 70, true},
    {"Burnam", 180, 110, 120, true},
    {"Jaligus", 150, 170, 100, true},
    {"Pavidom", 200, 220, 150, true},
    {"Sneda", 94, 104, 110, true},
    {"Hivun", 124, 134, 140, true},
    {"Fovisil", 164, 174, 180, true},
    {"Sneda_m", 114, 80, 92, true},
    {"Flombe", 144, 116, 122, true},
    {"Draltil", 184, 154, 162, true},
    {"Soku", 90, 96, 140, true},
    {"Zambel", 140, 146, 190, true},
    {"Gistak", 82, 80, 76, true},
    {"Glustandi", 152, 150, 146, true},
    {"Boxabi", 90, 40, 230, true},
    {"Ginombir", 140, 90, 280, true},
    {"Quoshom", 90, 70, 80, true},
    {"Kondi", 160, 140, 150, true},
    {"Faba", 100, 110, 90, true},
    {"Zorral", 130, 140, 120, true},
    {"Drastamban", 160, 170, 150, true},
    {"Drerke", 140, 110, 70, true},
    {"Flovi", 190, 160, 120, true},
    {"Drabok", 110, 100, 120, true},
    {"Gusol", 130, 120, 140, true},
    {"Bobex", 110, 50, 20, true},
    {"Nandal", 160, 100, 70, true},
    {"Flunol", 90, 70, 80, true},
    {"Briba", 140, 120, 130, true},
    {"Nedoth", 104, 96, 100, true},
    {"Plashi", 164, 156, 160, true},
    {"Zoram", 160, 70, 80, true},
    {"Kavus", 210, 120, 130, true},
    {"Plambiko", 140, 90, 110, true},
    {"Trallom", 220, 160, 180, true},
    {"Skilak", 100, 80, 80, true},
    {"Grotuxu", 130, 130, 130, true},
    {"Quizaras", 170, 190, 180, true},
    {"Trasix", 40, 30, 50, true},
    {"Vekom", 70, 60, 80, true},
    {"Gallam", 100, 90, 110, true},
    {"Sizam", 160, 100, 140, true},
    {"Vazo", 200, 140, 160, true},
    {"Plomu", 260, 160, 180, true},
    {"Skambobam", 150, 70, 100, true},
    {"Teltorra", 180, 100, 130, true},
    {"Glotoka", 210, 130, 160, true},
    {"Workirkin", 80, 70, 80, true},
    {"Quinatar", 140, 130, 160, true},
    {"Snalir", 160, 200, 80, true},
    {"Ploso", 190, 230, 110, true},
    {"Braltem", 220, 260, 160, true},
    {"Weller", 170, 110, 100, true},
    {"Flindir", 200, 140, 130, true},
    {"Quoxim", 130, 130, 180, true},
    {"Retil", 150, 220, 190, true},
    {"Krurrivim", 70, 140, 50, true},
    {"Riluni", 120, 190, 100, true},
    {"Jalom", 130, 110, 104, true},
    {"Barku", 170, 90, 70, true},
    {"Millak", 220, 140, 120, true},
    {"Krosta", 90, 110, 130, true},
    {"Sollim", 140, 160, 180, true},
    {"Skonden", 160, 100, 160, true},
    {"Fega", 210, 150, 210, true},
    {"Florkish", 130, 200, 60, true},
    {"Somox", 190, 360, 100, true},
    {"Jazom", 70, 60, 60, true},
    {"Vorlesh", 100, 90, 90, true},
    {"Zumbax", 130, 120, 120, true},
    {"Gribak", 90, 320, 70, true},
    {"Tambik", 96, 90, 120, true},
    {"Snaxam", 146, 140, 170, true},
    {"Plorkix", 210, 180, 60, true},
    {"Futesh", 260, 230, 110, true},
    {"Fandun", 60, 100, 80, true},
    {"Quubega", 100, 140, 120, true},
    {"Quastomban", 80, 160, 120, true},
    {"Tistute", 190, 170, 190, true},
    {"Hornex", 100, 190, 100, true},
    {"Brorrax", 160, 220, 120, true},
    {"Rulorra", 240, 106, 100, true},
    {"Graltistesh", 210, 158, 100, true},
    {"Gezaxon", 110, 150, 180, true},
    {"Skakix", 130, 190, 80, true},
    {"Fiton", 180, 240, 130, true},
    {"Plalla", 170, 190, 160, true},
    {"Kriltox", 260, 240, 210, true},
    {"Plusak", 10, 10, 500, true},
    {"Puka", 110, 230, 130, true},
    {"Vindazul", 190, 160, 210, true},
    {"Fadik", 80, 140, 60, true},
    {"Hishas", 130, 190, 110, true},
    {"Pambo", 134, 120, 90, true},
    {"Kembu", 184, 130, 160, true},
    {"Kirkam", 90, 110, 60, true},
    {"Baxal", 150, 170, 120, true},
    {"Quundan", 90, 130, 80, true},
    {"Glazim", 220, 160, 140, true},
    {"Kraltix", 100, 70, 130, true},
    {"Pirrirrax", 166, 114, 130, true},
    {"Rundun", 190, 114, 130, true},
    {"Gabik", 250, 200, 130, true},
    {"Flabim", 200, 190, 150, true},
    {"Flistesh", 20, 110, 40, true},
    {"Vashtor", 250, 158, 190, true},
    {"Sevor", 170, 160, 260, true},
    {"Glivam", 96, 96, 96, true},
    {"Wembosh", 110, 100, 110, true},
    {"Kristek", 130, 120, 260, true},
    {"Zodas", 130, 120, 130, true},
    {"Zarki", 260, 120, 130, true},
    {"Krerki", 120, 140, 130, true},
    {"Brundath", 80, 200, 70, true},
    {"Heshe", 120, 250, 140, true},
    {"Dorrum", 160, 180, 60, true},
    {"Dodax", 230, 210, 120, true},
    {"Snavaruk", 210, 130, 160, true},
    {"Grikax", 220, 130, 320, true},
    {"Duzul", 170, 200, 180, true},
    {"Planem", 180, 170, 180, true},
    {"Thabis", 200, 180, 180, true},
    {"Suzo", 128, 90, 82, true},
    {"Quoltunam", 168, 130, 122, true},
    {"Pestandam", 268, 190, 182, true},
    {"Julil", 220, 180, 212, false},
    {"Hulux", 200, 200, 200, true},
    {"Thutol", 300, 100, 100, true},
    {"Brani", 180, 260, 212, true},
    {"Flalon", 260, 180, 212, true},
};

// Experience to leave levels 1 to 100.
constexpr std::array<int, 100> kMaxXp = {
    9, 48, 39, 39, 44, 57, 78, 105, 141, 182,
    231, 288, 351, 423, 500, 585, 678, 777, 885, 998,
    1119, 1248, 1383, 1527, 1676, 1833, 1998, 2169, 2349, 2534,
    2727, 2928, 3135, 3351, 3572, 3801, 4219, 4447, 4681, 4921,
    5167, 5419, 5677, 5941, 6211, 6487, 6769, 7057, 7351, 7651,
    7957, 8269, 8587, 8911, 9241, 9577, 9919, 10267, 10621, 10981,
    11347, 11719, 12097, 12481, 12871, 13267, 13669, 14077, 14491, 14911,
    15337, 15769, 16207, 16651, 17101, 17557, 18019, 18487, 18961, 19441,
    19927, 20419, 20917, 21421, 21931, 22447, 22969, 23497, 24031, 24571,
    25117, 25669, 26227, 26791, 27361, 27937, 28519, 29107, 29701, 50000,
};

// Maps each species name to its row. The index is built once, on the first call, and its pointers
// stay valid because kRows lives as long as the program. Should a name be listed twice, emplace
// would keep the first row.
const std::unordered_map<std::string_view, const SpeciesRow*>& rowIndex() {
  static const auto index = [] {
    std::unordered_map<std::string_view, const SpeciesRow*> m;
    for (const SpeciesRow& r : kRows) m.emplace(r.species, &r);
    return m;
  }();
  return index;
}

// Held through the world's classState, so each world has its own catalogue instance and none is
// shared between worlds.
struct CatalogueState {
  engine::Ref<QuorvetStats> instance;
};

engine::World& catalogueWorld() {
  engine::World* w = engine::World::current();
  if (!w) throw std::logic_error("species catalogue used with no world");
  return *w;
}

}  // namespace

// A view of the table itself, not a copy, in table order.
std::span<const SpeciesRow> QuorvetStats::Rows() { return kRows; }

// The match is exact and case-sensitive, so "Sneda" and "Sneda_m" are separate species. An unknown
// name gives nullptr, which callers have to check.
const SpeciesRow* QuorvetStats::Row(std::string_view species) {
  auto it = rowIndex().find(species);
  return it == rowIndex().end() ? nullptr : it->second;
}

// Tries the remembered instance first, then a component already present in the world, and creates
// a "Stats" object as the last resort. Searching before creating avoids a second catalogue beside
// one that already exists.
QuorvetStats* QuorvetStats::Instance() {
  engine::World& w = catalogueWorld();
  auto& state = w.classState<CatalogueState>();
  if (!state.instance) {
    QuorvetStats* found = w.findComponent<QuorvetStats>();
    if (!found) found = w.createObject("Stats")->addComponent<QuorvetStats>();
    state.instance.reset(found);
  }
  return state.instance.get();
}

void QuorvetStats::Awake() { world().keep(&object()); }

// Level 1 is at index 0, hence the shift: level 5 reads index 4 and gives 44, level 100 gives
// 50000. Levels outside 1 to 100 give 0, which Quorvet::AddXP takes as a threshold that is already
// reached.
int QuorvetStats::MaxXp(int i) { return i >= 1 && i <= 100 ? kMaxXp[i - 1] : 0; }

// No species and an unknown species both give 0, so a caller cannot tell the two apart from the
// result.
int QuorvetStats::MaxHealth(const std::optional<std::string>& species, int level) {
  if (!species) return 0;
  const SpeciesRow* row = Row(*species);
  return row ? MaxHealthAt(*row, level) : 0;
}

void QuorvetStats::FastForwardToggle() {
  engine::World& w = catalogueWorld();
  // Only a scale of exactly 1 becomes 2; every other value goes to 1. A scale of 0 or 0.5
  // therefore returns to normal speed instead of doubling.
  w.setTimeScale(w.timeScale() == 1.0f ? 2.0f : 1.0f);
}

// Answers a stats message: the record (of class R) gets the row's stats at its level.
template <class R>
static void answer(engine::World& w, const SpeciesRow& row, const engine::Arg& arg, const std::string& message) {
  // The message carries a plain Component pointer, so the class is checked at run time. An
  // EnemyQuorvet sent with "FluzanStats" fails the cast, as a null pointer does, and ends in the
  // warning with no stats written.
  auto* record = dynamic_cast<R*>(std::get<engine::Component*>(arg));
  if (!record) {
    w.log().warning("argument mismatch: QuorvetStats." + message + " takes a " + R::StaticClass().name);
    return;
  }
  // The level comes from the record, so the sender must set it before sending; Quorvet::Awake
  // loads Level first for this reason.
  const int level = record->Level;
  // SetStats takes attack, defence, health in that order. All three are floats, so swapped
  // arguments would still compile.
  record->SetStats(static_cast<float>(QuorvetStats::AttackAt(row, level)),
                   static_cast<float>(QuorvetStats::DefenseAt(row, level)),
                   static_cast<float>(QuorvetStats::MaxHealthAt(row, level)));
}

void QuorvetStats::Describe(engine::ClassDef<QuorvetStats>& d) {
  d.method("A", &QuorvetStats::A);
  // FastForwardToggle works on the current world and needs no instance, so the handler ignores the
  // one it is given.
  d.handler("FastForwardToggle", engine::ArgKind::None,
            [](QuorvetStats&, const std::string&, const engine::Arg&) { FastForwardToggle(); });
  // Message names are built from the table: the row "Fluzan" yields "FluzanStats" for player
  // records and "XFluzanStats" for enemy ones. A new row gets its handlers here without further
  // code.
  for (const SpeciesRow& row : kRows) {
    // The handlers outlive this loop, so they capture a pointer into kRows, which remains valid,
    // and each one keeps its own row.
    const SpeciesRow* r = &row;
    d.handler(std::string(row.species) + "Stats", engine::ArgKind::Component,
              [r](QuorvetStats& self, const std::string& name, const engine::Arg& a) {
                // The received name is passed along for the warning text, so a mismatch shows
                // which message was sent.
                answer<Quorvet>(self.world(), *r, a, name);
              });
    // Without the flag no "X" handler exists for the species, so "XJulilStats" is not a message
    // the catalogue answers.
    if (row.enemyRow)
      d.handler("X" + std::string(row.species) + "Stats", engine::ArgKind::Component,
                [r](QuorvetStats& self, const std::string& name, const engine::Arg& a) {
                  answer<EnemyQuorvet>(self.world(), *r, a, name);
                });
  }
}

ENGINE_CLASS(QuorvetStats)
