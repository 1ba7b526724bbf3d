/*
 * Looks up the animators of an arena's creature models and keeps the arena object's name in step
 * with its kind. Two static tables map a species name to a pair of member pointers, one table for
 * each side, and the name lists below select the species each kind needs. Awake picks the lists by
 * t, and cacheAnimators resolves each name through a table into this holder's fields. OnEnable
 * works apart from those tables and reads only t, the ball animator and the object's name. Both
 * read t when they run, so the kind must be set beforehand.
 */
#include "battle/QuorvetHolder.h"

#include <initializer_list>
#include <map>
#include <string>

#include "engine/core/Describe.h"

namespace {

using Q = QuorvetHolder;
using ModelField = engine::Ref<engine::Object> Q::*;
using AnimField = engine::Ref<engine::Animator> Q::*;

// Ties a model field to the animator field filled from it. Both are pointers to members, not
// addresses inside one holder, so a single table serves every QuorvetHolder and is applied through
// this.
struct AnimatedModel {
  // Where the model is read from; a null reference here means there is nothing to look up.
  ModelField model;
  // Where the looked-up animator is written.
  AnimField animator;
};

// Models that have an animator field, by species name in lower case.
const std::map<std::string, AnimatedModel>& playerModels() {
  // Built on the first call and kept for the rest of the run. A new species needs its model field,
  // its _a field and a row here before a player list may name it, because the lookup throws on an
  // unknown key.
  static const std::map<std::string, AnimatedModel> m = {
      {"zadeshish", {&Q::zadeshish, &Q::zadeshish_a}},
      {"droltax", {&Q::droltax, &Q::droltax_a}},
      {"rizim", {&Q::rizim, &Q::rizim_a}},
      {"sirroden", {&Q::sirroden, &Q::sirroden_a}},
      {"mindomin", {&Q::mindomin, &Q::mindomin_a}},
      {"plisigox", {&Q::plisigox, &Q::plisigox_a}},
      {"dreltal", {&Q::dreltal, &Q::dreltal_a}},
      {"vimbolta", {&Q::vimbolta, &Q::vimbolta_a}},
      {"drozembom", {&Q::drozembom, &Q::drozembom_a}},
      {"foshamosh", {&Q::foshamosh, &Q::foshamosh_a}},
      {"trarni", {&Q::trarni, &Q::trarni_a}},
      {"mostil", {&Q::mostil, &Q::mostil_a}},
      {"bishax", {&Q::bishax, &Q::bishax_a}},
      {"hivun", {&Q::hivun, &Q::hivun_a}},
      {"fovisil", {&Q::fovisil, &Q::fovisil_a}},
      {"trasix", {&Q::trasix, &Q::trasix_a}},
      {"snalir", {&Q::snalir, &Q::snalir_a}},
      {"ploso", {&Q::ploso, &Q::ploso_a}},
      {"krurrivim", {&Q::krurrivim, &Q::krurrivim_a}},
      {"zoram", {&Q::zoram, &Q::zoram_a}},
      {"gribak", {&Q::gribak, &Q::gribak_a}},
      {"zazok", {&Q::zazok, &Q::zazok_a}},
      {"sizam", {&Q::sizam, &Q::sizam_a}},
      {"skambobam", {&Q::skambobam, &Q::skambobam_a}},
      {"flunol", {&Q::flunol, &Q::flunol_a}},
      {"fadik", {&Q::fadik, &Q::fadik_a}},
      {"faba", {&Q::faba, &Q::faba_a}},
  };
  // Returning a reference is sound because the static map outlives the call.
  return m;
}

// The enemy counterpart, with the same keys but pointing at the e_ fields. It has three species
// more than the player table: quoxim, kirkam and baxal. Those names must therefore stay out of the
// player lists.
const std::map<std::string, AnimatedModel>& enemyModels() {
  // The keys carry no e_ prefix, since the side is already chosen by which table is used: "ploso"
  // leads to e_ploso here and to ploso in the player table.
  static const std::map<std::string, AnimatedModel> m = {
      {"zadeshish", {&Q::e_zadeshish, &Q::e_zadeshish_a}},
      {"droltax", {&Q::e_droltax, &Q::e_droltax_a}},
      {"rizim", {&Q::e_rizim, &Q::e_rizim_a}},
      {"sirroden", {&Q::e_sirroden, &Q::e_sirroden_a}},
      {"mindomin", {&Q::e_mindomin, &Q::e_mindomin_a}},
      {"plisigox", {&Q::e_plisigox, &Q::e_plisigox_a}},
      {"dreltal", {&Q::e_dreltal, &Q::e_dreltal_a}},
      {"vimbolta", {&Q::e_vimbolta, &Q::e_vimbolta_a}},
      {"drozembom", {&Q::e_drozembom, &Q::e_drozembom_a}},
      {"foshamosh", {&Q::e_foshamosh, &Q::e_foshamosh_a}},
      {"trarni", {&Q::e_trarni, &Q::e_trarni_a}},
      {"mostil", {&Q::e_mostil, &Q::e_mostil_a}},
      {"bishax", {&Q::e_bishax, &Q::e_bishax_a}},
      {"hivun", {&Q::e_hivun, &Q::e_hivun_a}},
      {"fovisil", {&Q::e_fovisil, &Q::e_fovisil_a}},
      {"trasix", {&Q::e_trasix, &Q::e_trasix_a}},
      {"flunol", {&Q::e_flunol, &Q::e_flunol_a}},
      {"zoram", {&Q::e_zoram, &Q::e_zoram_a}},
      {"snalir", {&Q::e_snalir, &Q::e_snalir_a}},
      {"ploso", {&Q::e_ploso, &Q::e_ploso_a}},
      {"krurrivim", {&Q::e_krurrivim, &Q::e_krurrivim_a}},
      {"gribak", {&Q::e_gribak, &Q::e_gribak_a}},
      {"quoxim", {&Q::e_quoxim, &Q::e_quoxim_a}},
      {"zazok", {&Q::e_zazok, &Q::e_zazok_a}},
      {"sizam", {&Q::e_sizam, &Q::e_sizam_a}},
      {"skambobam", {&Q::e_skambobam, &Q::e_skambobam_a}},
      {"kirkam", {&Q::e_kirkam, &Q::e_kirkam_a}},
      {"baxal", {&Q::e_baxal, &Q::e_baxal_a}},
      {"fadik", {&Q::e_fadik, &Q::e_fadik_a}},
      {"faba", {&Q::e_faba, &Q::e_faba_a}},
  };
  return m;
}

using Names = std::initializer_list<const char*>;

// Species whose player animators are cached in the Grass, Cave and Mountain arenas. An
// initializer_list does not own its elements, but the array behind a namespace-scope one lives as
// long as the constant, so passing it by value copies no names and stays valid. Each name must be
// a key of playerModels().
const Names kOutdoorPlayer = {"zadeshish", "droltax",  "rizim",     "sirroden",  "mindomin", "plisigox",
                              "dreltal",   "vimbolta", "drozembom", "foshamosh", "trarni",   "bishax",
                              "hivun",     "fovisil",  "trasix",    "snalir",    "ploso",    "krurrivim",
                              "zoram",     "gribak",   "zazok",     "mostil",    "faba"};
// Enemy species common to the three outdoor kinds. It leaves out ploso, which Awake adds for Cave
// and Mountain; putting it in this list would cache it in Grass as well.
const Names kOutdoorEnemy = {"zadeshish", "droltax",  "rizim",     "sirroden",  "mindomin", "plisigox",
                             "dreltal",   "vimbolta", "drozembom", "foshamosh", "trarni",   "bishax",
                             "hivun",     "fovisil",  "zoram",     "trasix",    "snalir",   "krurrivim",
                             "gribak",    "zazok",    "skambobam", "mostil",    "kirkam",   "baxal",
                             "flunol",    "quoxim",   "fadik",     "faba"};
// The outdoor player list without fovisil, ploso, krurrivim, mostil and faba, which leaves 18 of
// its 23 names.
const Names kMalvusPlayer = {"zadeshish", "droltax",  "rizim",     "sirroden",  "mindomin", "plisigox",
                             "dreltal",   "vimbolta", "drozembom", "foshamosh", "trarni",   "bishax",
                             "hivun",     "trasix",   "snalir",    "zoram",     "gribak",   "zazok"};
// The gyms cache just three enemy species each, against 28 or 29 outdoors.
const Names kMalvusEnemy = {"snalir", "ploso", "gribak"};
// The outdoor player list without krurrivim, gribak, mostil and faba, which leaves 19 names.
// Unlike the Malvus list it has fovisil and ploso but lacks gribak.
const Names kSelviePlayer = {"zadeshish", "droltax", "rizim",    "sirroden",  "mindomin",
                             "plisigox",  "dreltal", "vimbolta", "drozembom", "foshamosh",
                             "trarni",    "bishax",  "hivun",    "fovisil",   "trasix",
                             "snalir",    "ploso",   "zoram",    "zazok"};
// kirkam and baxal have enemy-side fields only, so this list works only together with
// enemyModels().
const Names kSelvieEnemy = {"kirkam", "baxal", "fadik"};

}  // namespace

// Resolves each name in two steps: the table gives the member pointers, then this->* applies them
// to this holder. With enemySide true, "kirkam" reads e_kirkam and writes e_kirkam_a. Repeating a
// name only repeats the lookup, and an empty list changes nothing.
void QuorvetHolder::cacheAnimators(bool enemySide, std::initializer_list<const char*> names) {
  // Bound by reference, so the map is not copied on each call.
  const auto& table = enemySide ? enemyModels() : playerModels();
  for (const char* name : names) {
    // at() throws std::out_of_range for a name missing from the table, whereas operator[] would
    // not compile on a const map. Names processed before the throw have already been written.
    const AnimatedModel& m = table.at(name);
    // A model the scene left empty keeps its animator field as it was.
    if (engine::Object* model = (this->*m.model).get())
      this->*m.animator = model->getComponent<engine::Animator>();
  }
}

// Fills the animator fields for the arena's kind, the player side first and then the enemy side;
// the two write separate fields, so their order does not matter. Species outside the chosen lists
// keep the animator values they had. The choice is made once, here: changing t later does not
// cache the lists of the new kind.
void QuorvetHolder::Awake() {
  // There is no default case, so a compiler that checks switches over enums can report a kind
  // added without a case. A value that matches no case caches nothing.
  switch (t) {
    case Types::Grass:
    case Types::Cave:
    case Types::Mountain:
      cacheAnimators(false, kOutdoorPlayer);
      cacheAnimators(true, kOutdoorEnemy);
      // True for Cave and Mountain only, since those are the other two kinds sharing this branch.
      // They end up with 29 enemy species, Grass with 28.
      if (t != Types::Grass) cacheAnimators(true, {"ploso"});
      break;
    // From here on the gyms use their own pair of lists and take nothing from the outdoor ones.
    case Types::MalvusGym:
      cacheAnimators(false, kMalvusPlayer);
      cacheAnimators(true, kMalvusEnemy);
      break;
    case Types::SelvieGym:
      cacheAnimators(false, kSelviePlayer);
      cacheAnimators(true, kSelvieEnemy);
      break;
    // A Rocky arena looks up no animators, so its fields keep their earlier values.
    case Types::Rocky:
      break;
  }
}

// Runs the ball step first because the name check below can end the method early; the ball is
// hidden whatever the arena object is called. Repeated calls are harmless, as both the hide and
// the rename are skipped once they have taken effect.
void QuorvetHolder::OnEnable() {
  // A null animator skips the step. The object hidden is the one that carries the animator, and
  // hide() is called only while it is shown.
  if (engine::Animator* ball = capsoraAnim.get(); ball && ball->object().shown()) ball->object().hide();
  // An object with exactly this name keeps it and is not renamed after its kind.
  if (object().name() == "QuorvetHolder") return;
  // Stays null when the kind has no name of its own, which the rename below takes as a signal to
  // leave the object alone.
  const char* name = nullptr;
  switch (t) {
    case Types::Grass:
      name = "_GRASSBATTLE";
      break;
    case Types::Cave:
      name = "_CAVEBATTLE";
      break;
    case Types::MalvusGym:
      name = "_MALVUSGYMBATTLE";
      break;
    case Types::SelvieGym:
      name = "_SELVIEGYMBATTLE";
      break;
    case Types::Mountain:
      name = "_MOUNTAINBATTLE";
      break;
    case Types::Rocky:
      break;
  }
  // The null test must come first, because the comparison needs a real string. For example, a Cave
  // arena named "_GRASSBATTLE" becomes "_CAVEBATTLE", while one already named "_CAVEBATTLE" is not
  // touched.
  if (name && object().name() != name) object().setName(name);
}

// Pairs every public data member with a string equal to its name. The compiler does not compare
// the string with the member, so renaming a field means changing both by hand, along with its row
// in the tables above.
void QuorvetHolder::Describe(engine::ClassDef<QuorvetHolder>& d) {
  using Q = QuorvetHolder;
  d.field("zadeshish", &Q::zadeshish);
  d.field("droltax", &Q::droltax);
  d.field("rizim", &Q::rizim);
  d.field("sirroden", &Q::sirroden);
  d.field("mindomin", &Q::mindomin);
  d.field("plisigox", &Q::plisigox);
  d.field("dreltal", &Q::dreltal);
  d.field("vimbolta", &Q::vimbolta);
  d.field("drozembom", &Q::drozembom);
  d.field("quarox", &Q::quarox);
  d.field("gikis", &Q::gikis);
  d.field("duvorkax", &Q::duvorkax);
  d.field("fluzan", &Q::fluzan);
  d.field("mostil", &Q::mostil);
  d.field("zazok", &Q::zazok);
  d.field("foshamosh", &Q::foshamosh);
  d.field("trarni", &Q::trarni);
  d.field("kriri", &Q::kriri);
  d.field("thundok", &Q::thundok);
  d.field("zivash", &Q::zivash);
  d.field("trivish", &Q::trivish);
  d.field("flollun", &Q::flollun);
  d.field("poxor", &Q::poxor);
  d.field("bishax", &Q::bishax);
  d.field("faba", &Q::faba);
  d.field("sneda", &Q::sneda);
  d.field("hivun", &Q::hivun);
  d.field("fovisil", &Q::fovisil);
  d.field("boxabi", &Q::boxabi);
  d.field("quoshom", &Q::quoshom);
  d.field("drerke", &Q::drerke);
  d.field("flunol", &Q::flunol);
  d.field("zoram", &Q::zoram);
  d.field("plambiko", &Q::plambiko);
  d.field("skilak", &Q::skilak);
  d.field("trasix", &Q::trasix);
  d.field("sizam", &Q::sizam);
  d.field("skambobam", &Q::skambobam);
  d.field("snalir", &Q::snalir);
  d.field("ploso", &Q::ploso);
  d.field("quoxim", &Q::quoxim);
  d.field("krurrivim", &Q::krurrivim);
  d.field("skonden", &Q::skonden);
  d.field("jazom", &Q::jazom);
  d.field("gribak", &Q::gribak);
  d.field("fandun", &Q::fandun);
  d.field("quastomban", &Q::quastomban);
  d.field("hornex", &Q::hornex);
  d.field("fadik", &Q::fadik);
  // The enemy models repeat the player order under the e_ prefix and end with kirkam and baxal,
  // which have no player field.
  d.field("e_zadeshish", &Q::e_zadeshish);
  d.field("e_droltax", &Q::e_droltax);
  d.field("e_rizim", &Q::e_rizim);
  d.field("e_sirroden", &Q::e_sirroden);
  d.field("e_mindomin", &Q::e_mindomin);
  d.field("e_plisigox", &Q::e_plisigox);
  d.field("e_dreltal", &Q::e_dreltal);
  d.field("e_vimbolta", &Q::e_vimbolta);
  d.field("e_drozembom", &Q::e_drozembom);
  d.field("e_quarox", &Q::e_quarox);
  d.field("e_gikis", &Q::e_gikis);
  d.field("e_duvorkax", &Q::e_duvorkax);
  d.field("e_fluzan", &Q::e_fluzan);
  d.field("e_mostil", &Q::e_mostil);
  d.field("e_zazok", &Q::e_zazok);
  d.field("e_foshamosh", &Q::e_foshamosh);
  d.field("e_trarni", &Q::e_trarni);
  d.field("e_kriri", &Q::e_kriri);
  d.field("e_thundok", &Q::e_thundok);
  d.field("e_zivash", &Q::e_zivash);
  d.field("e_trivish", &Q::e_trivish);
  d.field("e_flollun", &Q::e_flollun);
  d.field("e_poxor", &Q::e_poxor);
  d.field("e_bishax", &Q::e_bishax);
  d.field("e_faba", &Q::e_faba);
  d.field("e_sneda", &Q::e_sneda);
  d.field("e_hivun", &Q::e_hivun);
  d.field("e_fovisil", &Q::e_fovisil);
  d.field("e_boxabi", &Q::e_boxabi);
  d.field("e_quoshom", &Q::e_quoshom);
  d.field("e_drerke", &Q::e_drerke);
  d.field("e_flunol", &Q::e_flunol);
  d.field("e_zoram", &Q::e_zoram);
  d.field("e_plambiko", &Q::e_plambiko);
  d.field("e_skilak", &Q::e_skilak);
  d.field("e_trasix", &Q::e_trasix);
  d.field("e_sizam", &Q::e_sizam);
  d.field("e_skambobam", &Q::e_skambobam);
  d.field("e_snalir", &Q::e_snalir);
  d.field("e_ploso", &Q::e_ploso);
  d.field("e_quoxim", &Q::e_quoxim);
  d.field("e_krurrivim", &Q::e_krurrivim);
  d.field("e_skonden", &Q::e_skonden);
  d.field("e_jazom", &Q::e_jazom);
  d.field("e_gribak", &Q::e_gribak);
  d.field("e_fandun", &Q::e_fandun);
  d.field("e_quastomban", &Q::e_quastomban);
  d.field("e_hornex", &Q::e_hornex);
  d.field("e_fadik", &Q::e_fadik);
  d.field("e_kirkam", &Q::e_kirkam);
  d.field("e_baxal", &Q::e_baxal);
  // Only species with an _a field appear from here on, so this group is shorter than the models:
  // 27 player animators for 49 models.
  d.field("zadeshish_a", &Q::zadeshish_a);
  d.field("droltax_a", &Q::droltax_a);
  d.field("rizim_a", &Q::rizim_a);
  d.field("sirroden_a", &Q::sirroden_a);
  d.field("mindomin_a", &Q::mindomin_a);
  d.field("plisigox_a", &Q::plisigox_a);
  d.field("dreltal_a", &Q::dreltal_a);
  d.field("vimbolta_a", &Q::vimbolta_a);
  d.field("drozembom_a", &Q::drozembom_a);
  d.field("foshamosh_a", &Q::foshamosh_a);
  d.field("trarni_a", &Q::trarni_a);
  d.field("mostil_a", &Q::mostil_a);
  d.field("bishax_a", &Q::bishax_a);
  d.field("hivun_a", &Q::hivun_a);
  d.field("fovisil_a", &Q::fovisil_a);
  d.field("trasix_a", &Q::trasix_a);
  d.field("snalir_a", &Q::snalir_a);
  d.field("ploso_a", &Q::ploso_a);
  d.field("krurrivim_a", &Q::krurrivim_a);
  d.field("zoram_a", &Q::zoram_a);
  d.field("gribak_a", &Q::gribak_a);
  d.field("zazok_a", &Q::zazok_a);
  d.field("sizam_a", &Q::sizam_a);
  d.field("skambobam_a", &Q::skambobam_a);
  d.field("flunol_a", &Q::flunol_a);
  d.field("fadik_a", &Q::fadik_a);
  d.field("faba_a", &Q::faba_a);
  // The enemy group has 30 animators for 51 models; quoxim, kirkam and baxal are the ones without
  // a player counterpart.
  d.field("e_zadeshish_a", &Q::e_zadeshish_a);
  d.field("e_droltax_a", &Q::e_droltax_a);
  d.field("e_rizim_a", &Q::e_rizim_a);
  d.field("e_sirroden_a", &Q::e_sirroden_a);
  d.field("e_mindomin_a", &Q::e_mindomin_a);
  d.field("e_plisigox_a", &Q::e_plisigox_a);
  d.field("e_dreltal_a", &Q::e_dreltal_a);
  d.field("e_vimbolta_a", &Q::e_vimbolta_a);
  d.field("e_drozembom_a", &Q::e_drozembom_a);
  d.field("e_foshamosh_a", &Q::e_foshamosh_a);
  d.field("e_trarni_a", &Q::e_trarni_a);
  d.field("e_mostil_a", &Q::e_mostil_a);
  d.field("e_bishax_a", &Q::e_bishax_a);
  d.field("e_hivun_a", &Q::e_hivun_a);
  d.field("e_fovisil_a", &Q::e_fovisil_a);
  d.field("e_trasix_a", &Q::e_trasix_a);
  d.field("e_flunol_a", &Q::e_flunol_a);
  d.field("e_zoram_a", &Q::e_zoram_a);
  d.field("e_snalir_a", &Q::e_snalir_a);
  d.field("e_ploso_a", &Q::e_ploso_a);
  d.field("e_krurrivim_a", &Q::e_krurrivim_a);
  d.field("e_gribak_a", &Q::e_gribak_a);
  d.field("e_quoxim_a", &Q::e_quoxim_a);
  d.field("e_zazok_a", &Q::e_zazok_a);
  d.field("e_sizam_a", &Q::e_sizam_a);
  d.field("e_skambobam_a", &Q::e_skambobam_a);
  d.field("e_kirkam_a", &Q::e_kirkam_a);
  d.field("e_baxal_a", &Q::e_baxal_a);
  d.field("e_fadik_a", &Q::e_fadik_a);
  d.field("e_faba_a", &Q::e_faba_a);
  // Described like the rest, though Awake never fills it: the ball has no row in either table.
  d.field("capsoraAnim", &Q::capsoraAnim);
  d.field("t", &Q::t);
}

ENGINE_CLASS(QuorvetHolder)
