/*
 * Declares the component that gathers an arena's references in one place, so that other code can
 * reach a creature's model or animator as a plain field. The fields form four parallel groups, by
 * side and by model or animator, and the .cpp joins them through tables of member pointers. The
 * kind in t decides which animator fields Awake fills and which name OnEnable gives the object. A
 * species can therefore have a model here and still have no animator field, or have one that its
 * arena leaves alone.
 */
#pragma once
// The battle arena: every creature model of the arena, player side and enemy
// side (prefix e_), their animators (suffix _a), the capture-ball animator and
// the arena kind. Models are named by species in lower case.
#include <initializer_list>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"

// All fields are public because the lookup tables and the class description take their addresses
// from outside the member functions. Adding a species touches several places: the fields here,
// their lines in Describe and, if it is animated, a table row and the name lists of the arenas
// that use it.
class QuorvetHolder : public engine::Component {
  ENGINE_COMPONENT(QuorvetHolder)
 public:
  // The numbers are written out and repeated in the ENGINE_ENUM list at the end of the header, so
  // the two must change together. They do not follow the order in which the .cpp handles the
  // kinds: Grass, Cave and Mountain share one branch although they are 0, 2 and 5.
  enum class Types { Grass = 0, Rocky = 1, Cave = 2, MalvusGym = 3, SelvieGym = 4, Mountain = 5 };

  // Player-side models.
  engine::Ref<engine::Object> zadeshish;
  engine::Ref<engine::Object> droltax;
  engine::Ref<engine::Object> rizim;
  engine::Ref<engine::Object> sirroden;
  engine::Ref<engine::Object> mindomin;
  engine::Ref<engine::Object> plisigox;
  engine::Ref<engine::Object> dreltal;
  engine::Ref<engine::Object> vimbolta;
  engine::Ref<engine::Object> drozembom;
  // The first model without an animator field. The same holds for 21 others on this side, such as
  // gikis, poxor and hornex; naming one of them in a player list would make the table lookup
  // throw.
  engine::Ref<engine::Object> quarox;
  engine::Ref<engine::Object> gikis;
  engine::Ref<engine::Object> duvorkax;
  engine::Ref<engine::Object> fluzan;
  engine::Ref<engine::Object> mostil;
  engine::Ref<engine::Object> zazok;
  engine::Ref<engine::Object> foshamosh;
  engine::Ref<engine::Object> trarni;
  engine::Ref<engine::Object> kriri;
  engine::Ref<engine::Object> thundok;
  engine::Ref<engine::Object> zivash;
  engine::Ref<engine::Object> trivish;
  engine::Ref<engine::Object> flollun;
  engine::Ref<engine::Object> poxor;
  engine::Ref<engine::Object> bishax;
  engine::Ref<engine::Object> faba;
  engine::Ref<engine::Object> sneda;
  engine::Ref<engine::Object> hivun;
  engine::Ref<engine::Object> fovisil;
  engine::Ref<engine::Object> boxabi;
  engine::Ref<engine::Object> quoshom;
  engine::Ref<engine::Object> drerke;
  engine::Ref<engine::Object> flunol;
  engine::Ref<engine::Object> zoram;
  engine::Ref<engine::Object> plambiko;
  engine::Ref<engine::Object> skilak;
  engine::Ref<engine::Object> trasix;
  engine::Ref<engine::Object> sizam;
  engine::Ref<engine::Object> skambobam;
  engine::Ref<engine::Object> snalir;
  engine::Ref<engine::Object> ploso;
  // Has no animator field on the player side, while its enemy twin e_quoxim does.
  engine::Ref<engine::Object> quoxim;
  engine::Ref<engine::Object> krurrivim;
  engine::Ref<engine::Object> skonden;
  engine::Ref<engine::Object> jazom;
  engine::Ref<engine::Object> gribak;
  engine::Ref<engine::Object> fandun;
  engine::Ref<engine::Object> quastomban;
  engine::Ref<engine::Object> hornex;
  engine::Ref<engine::Object> fadik;
  // Enemy-side models.
  engine::Ref<engine::Object> e_zadeshish;
  engine::Ref<engine::Object> e_droltax;
  engine::Ref<engine::Object> e_rizim;
  engine::Ref<engine::Object> e_sirroden;
  engine::Ref<engine::Object> e_mindomin;
  engine::Ref<engine::Object> e_plisigox;
  engine::Ref<engine::Object> e_dreltal;
  engine::Ref<engine::Object> e_vimbolta;
  engine::Ref<engine::Object> e_drozembom;
  // Like its player twin it has no animator field; 21 enemy models are in this position.
  engine::Ref<engine::Object> e_quarox;
  engine::Ref<engine::Object> e_gikis;
  engine::Ref<engine::Object> e_duvorkax;
  engine::Ref<engine::Object> e_fluzan;
  engine::Ref<engine::Object> e_mostil;
  engine::Ref<engine::Object> e_zazok;
  engine::Ref<engine::Object> e_foshamosh;
  engine::Ref<engine::Object> e_trarni;
  engine::Ref<engine::Object> e_kriri;
  engine::Ref<engine::Object> e_thundok;
  engine::Ref<engine::Object> e_zivash;
  engine::Ref<engine::Object> e_trivish;
  engine::Ref<engine::Object> e_flollun;
  engine::Ref<engine::Object> e_poxor;
  engine::Ref<engine::Object> e_bishax;
  engine::Ref<engine::Object> e_faba;
  engine::Ref<engine::Object> e_sneda;
  engine::Ref<engine::Object> e_hivun;
  engine::Ref<engine::Object> e_fovisil;
  engine::Ref<engine::Object> e_boxabi;
  engine::Ref<engine::Object> e_quoshom;
  engine::Ref<engine::Object> e_drerke;
  engine::Ref<engine::Object> e_flunol;
  engine::Ref<engine::Object> e_zoram;
  engine::Ref<engine::Object> e_plambiko;
  engine::Ref<engine::Object> e_skilak;
  engine::Ref<engine::Object> e_trasix;
  engine::Ref<engine::Object> e_sizam;
  engine::Ref<engine::Object> e_skambobam;
  engine::Ref<engine::Object> e_snalir;
  engine::Ref<engine::Object> e_ploso;
  engine::Ref<engine::Object> e_quoxim;
  engine::Ref<engine::Object> e_krurrivim;
  engine::Ref<engine::Object> e_skonden;
  engine::Ref<engine::Object> e_jazom;
  engine::Ref<engine::Object> e_gribak;
  engine::Ref<engine::Object> e_fandun;
  engine::Ref<engine::Object> e_quastomban;
  engine::Ref<engine::Object> e_hornex;
  engine::Ref<engine::Object> e_fadik;
  // This and e_baxal exist on the enemy side only, so code that derives a player field from an
  // enemy one must allow for species with no match.
  engine::Ref<engine::Object> e_kirkam;
  engine::Ref<engine::Object> e_baxal;
  // Player-side animators.
  engine::Ref<engine::Animator> zadeshish_a;
  engine::Ref<engine::Animator> droltax_a;
  engine::Ref<engine::Animator> rizim_a;
  engine::Ref<engine::Animator> sirroden_a;
  engine::Ref<engine::Animator> mindomin_a;
  engine::Ref<engine::Animator> plisigox_a;
  engine::Ref<engine::Animator> dreltal_a;
  engine::Ref<engine::Animator> vimbolta_a;
  engine::Ref<engine::Animator> drozembom_a;
  // The animators skip the species that have none, so a position in this group does not match the
  // position in the model group; pair them by name.
  engine::Ref<engine::Animator> foshamosh_a;
  engine::Ref<engine::Animator> trarni_a;
  engine::Ref<engine::Animator> mostil_a;
  engine::Ref<engine::Animator> bishax_a;
  engine::Ref<engine::Animator> hivun_a;
  engine::Ref<engine::Animator> fovisil_a;
  engine::Ref<engine::Animator> trasix_a;
  engine::Ref<engine::Animator> snalir_a;
  engine::Ref<engine::Animator> ploso_a;
  engine::Ref<engine::Animator> krurrivim_a;
  engine::Ref<engine::Animator> zoram_a;
  engine::Ref<engine::Animator> gribak_a;
  engine::Ref<engine::Animator> zazok_a;
  engine::Ref<engine::Animator> sizam_a;
  engine::Ref<engine::Animator> skambobam_a;
  engine::Ref<engine::Animator> flunol_a;
  engine::Ref<engine::Animator> fadik_a;
  engine::Ref<engine::Animator> faba_a;
  // Enemy-side animators.
  engine::Ref<engine::Animator> e_zadeshish_a;
  engine::Ref<engine::Animator> e_droltax_a;
  engine::Ref<engine::Animator> e_rizim_a;
  engine::Ref<engine::Animator> e_sirroden_a;
  engine::Ref<engine::Animator> e_mindomin_a;
  engine::Ref<engine::Animator> e_plisigox_a;
  engine::Ref<engine::Animator> e_dreltal_a;
  engine::Ref<engine::Animator> e_vimbolta_a;
  engine::Ref<engine::Animator> e_drozembom_a;
  engine::Ref<engine::Animator> e_foshamosh_a;
  engine::Ref<engine::Animator> e_trarni_a;
  engine::Ref<engine::Animator> e_mostil_a;
  engine::Ref<engine::Animator> e_bishax_a;
  engine::Ref<engine::Animator> e_hivun_a;
  engine::Ref<engine::Animator> e_fovisil_a;
  engine::Ref<engine::Animator> e_trasix_a;
  // From here the order differs from the player animators, which is harmless because the tables
  // refer to members by name and not by offset.
  engine::Ref<engine::Animator> e_flunol_a;
  engine::Ref<engine::Animator> e_zoram_a;
  engine::Ref<engine::Animator> e_snalir_a;
  engine::Ref<engine::Animator> e_ploso_a;
  engine::Ref<engine::Animator> e_krurrivim_a;
  engine::Ref<engine::Animator> e_gribak_a;
  // Filled from e_quoxim in the outdoor arenas, the only kinds whose enemy list names it.
  engine::Ref<engine::Animator> e_quoxim_a;
  engine::Ref<engine::Animator> e_zazok_a;
  engine::Ref<engine::Animator> e_sizam_a;
  engine::Ref<engine::Animator> e_skambobam_a;
  engine::Ref<engine::Animator> e_kirkam_a;
  engine::Ref<engine::Animator> e_baxal_a;
  engine::Ref<engine::Animator> e_fadik_a;
  engine::Ref<engine::Animator> e_faba_a;
  // The capture ball's animator. Nothing in Awake assigns it, and OnEnable accepts null; when it
  // is set, the object that owns it is hidden each time the arena is enabled while the ball is
  // showing.
  engine::Ref<engine::Animator> capsoraAnim;
  // Must hold the arena's kind before Awake and OnEnable run. If left at the default, the arena
  // caches the outdoor lists without the enemy ploso and is named "_GRASSBATTLE".
  Types t = Types::Grass;

  // Caches the animators of the models the arena kind uses.
  void Awake() override;
  // Hides the capture-ball object and names the arena after its kind.
  void OnEnable() override;

 private:
  // Each named model's animator into its `_a` field (player or enemy side).
  void cacheAnimators(bool enemySide, std::initializer_list<const char*> names);

 public:

  // Covers the data members only; no method is described.
  static void Describe(engine::ClassDef<QuorvetHolder>& d);
};

// Stands outside the class and so needs the qualified enum name. Each pair must match its
// enumerator: MalvusGym, for instance, is 3 in both places.
ENGINE_ENUM(QuorvetHolder::Types,
            {{"Grass", 0}, {"Rocky", 1}, {"Cave", 2}, {"MalvusGym", 3}, {"SelvieGym", 4}, {"Mountain", 5}})
