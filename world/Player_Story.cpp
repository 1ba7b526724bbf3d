/*
 * Carries the player through a chapter: loads the party and the spawn place, runs wild and trainer
 * battles, and brings the overworld back. A battle sequence fades, swaps the overworld for the
 * arena, binds both creatures through the set-up tables and opens the battle panel last.
 * ReturnFromBattle reverses this after an escape, a capture or a trainer's defeat, while a loss
 * reloads the scene. The party exists twice, in the Slot fields and in encrypted storage, and the
 * two must change together. Health and level are stored by species name, so a species stands for
 * one creature.
 */
#include "world/PartyDisplay.h"
#include "world/Player_Story.h"

#include <cmath>
#include <stdexcept>

#include "battle/BattlePanel_Story.h"
#include "battle/Biomes.h"
#include "battle/Executer.h"
#include "battle/HealthBar.h"
#include "battle/MoveList_Story.h"
#include "battle/QuorvetHolder.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "creatures/Quorvet.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "world/Audio_Story.h"
#include "world/CanvasHolder.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/CreatureSetup.h"
#include "world/UIHolder.h"

namespace {

// Seconds for each fade of the screen image. After a fade to opaque the sequences wait at least
// this long before changing what lies behind it.
constexpr float kFade = 1.0f;
// Spawn of chapter 2 when nothing is stored.
const engine::Vec3 kChapter2Spawn{310, 13, 870};

const engine::Color kMarkerFainted = engine::Color::red();
const engine::Color kMarkerAble = engine::Color::white();
// Marks a slot the trainer leaves empty; 116 / 255 is about 0.45.
const engine::Color kMarkerEmpty{1.0f, 116.0f / 255.0f, 116.0f / 255.0f, 116.0f / 255.0f};

void hideObject(const engine::Ref<engine::Object>& o) { o->hide(); }

// The badge key a gym leader's defeat stores; nullptr for none.
const char* badgeKey(Trainer::Leader leader) {
  // No leader here maps to "Badge3"; a leader without a case gives nullptr, and the caller then
  // stores nothing.
  switch (leader) {
    case Trainer::Leader::Malvus: return "Badge1";
    case Trainer::Leader::Selvie: return "Badge2";
    case Trainer::Leader::Pellora: return "Badge4";
    default: return nullptr;
  }
}
template <class C>
void hideOwner(const engine::Ref<C>& c) {
  c->object().hide();
}

// The model a set-up shows, or a clear error naming the species and the side.
engine::Object& arenaModel(QuorvetHolder* holder, std::string_view species, bool enemySide, const char* where) {
  if (!holder) throw engine::UnsetReference(std::string(where) + ": no battle arena");
  // The table yields a pointer to a member of QuorvetHolder, which is then read from the arena
  // passed in. A species without a row, a row without a member and an unset reference all end in
  // the same error.
  const auto* at = species_setup::places(species);
  auto field = at ? (enemySide ? at->enemyModel : at->playerModel) : nullptr;
  engine::Object* model = field ? (holder->*field).get() : nullptr;
  if (!model)
    throw engine::UnsetReference(std::string(where) + ": the arena holds no " + (enemySide ? "enemy" : "player") +
                                 " model of \"" + std::string(species) + "\"");
  return *model;
}

// Null is an ordinary result, for a creature without animation or without an animator in the
// arena, whereas arenaModel raises an error for a missing model.
engine::Animator* arenaAnimator(QuorvetHolder& holder, const species_setup::SideRow& row, bool enemySide) {
  if (!row.animated) return nullptr;
  const auto* at = species_setup::places(row.species);
  auto field = at ? (enemySide ? at->enemyAnimator : at->playerAnimator) : nullptr;
  return field ? (holder.*field).get() : nullptr;
}

}  // namespace

// Returns a reference, so callers can write the party through it. A number outside 1 to 6 throws.
std::string& Player_Story::slot(int n) {
  switch (n) {
    case 1:
      return Slot1;
    case 2:
      return Slot2;
    case 3:
      return Slot3;
    case 4:
      return Slot4;
    case 5:
      return Slot5;
    case 6:
      return Slot6;
  }
  throw std::out_of_range("party slot " + engine::formatInt(n));
}

// Chapter 2 gives "2", and so keys such as "PlayerX2" and "LastCenter2".
std::string Player_Story::chapterSuffix() { return engine::formatInt(Prefs::GetInt("Scene")); }

void Player_Story::Awake() {
  // Comes first because RosterStatus below reads the slots, as does the heal in Manager::Start.
  for (int n = 1; n <= 6; ++n) slot(n) = EncryptedPrefs::GetString("Slot" + engine::formatInt(n));
  E = world().findComponent<Executer>();
  ui = world().findComponent<UIHolder>();
  ML = world().findComponent<MoveList_Story>();
  M = world().findComponent<Manager>();
  aS = world().findComponent<Audio_Story>();
  C = world().findComponent<CanvasHolder>();
  FP = getComponent<FirstPersonController>();
  canEncounter = true;
  // Has to see the stored health before Manager::Start heals a blacked-out party, or the player
  // would not be sent back to the last centre.
  RosterStatus();
}

void Player_Story::Start() {
  wildQuorvetBattle = false;
  trainerBattle = false;
}

// Fainted is one exact stored value, not a range: any other number, however low, counts as able.
bool Player_Story::storedFainted(const std::string& species) {
  return EncryptedPrefs::GetFloat(species + "Health") == CurrentHealth::FaintedHealth;
}

int Player_Story::partySlotOf(const std::string& species) const {
  // The empty name is refused first, or it would match the first empty slot; 0 means not in the
  // party.
  if (species.empty()) return 0;
  const std::string* slots[] = {&Slot1, &Slot2, &Slot3, &Slot4, &Slot5, &Slot6};
  for (int n = 1; n <= 6; ++n)
    if (*slots[n - 1] == species) return n;
  return 0;
}

// Able means filled, not fainted and known to the player's set-up table. Gaps are passed over:
// with slot 1 fainted, slot 2 empty and slot 3 able the result is 3. It is 0 when no slot
// qualifies.
int Player_Story::firstAbleSlot() const {
  const std::string* slots[] = {&Slot1, &Slot2, &Slot3, &Slot4, &Slot5, &Slot6};
  for (int n = 1; n <= 6; ++n) {
    const std::string& species = *slots[n - 1];
    if (!species.empty() && !storedFainted(species) && species_setup::find(species_setup::Side::Player, species))
      return n;
  }
  return 0;
}

void Player_Story::stopMover() {
  if (FP) FP->setEnabled(false);
}

// Looks at the species only, not at its health: with slot 1 fainted a battle still starts, and
// CheckQuorvet then chooses another creature.
bool Player_Story::canFight() const { return species_setup::find(species_setup::Side::Player, Slot1) != nullptr; }

void Player_Story::Update() {
  // Without a creature in slot 1 that the arena can show, a battle could
  // never be fought or left.
  if (encounterTime <= 0 && canEncounter && canFight()) {
    // Closed before the sequence starts, so that the next update cannot start a second battle;
    // ReturnFromBattle opens it again.
    canEncounter = false;
    start(Battle(currentBiome));
  }
}

// Decides where the player stands when the chapter opens. For a fainted party the stored position
// is overwritten before it is read back, so a blackout and an ordinary return share the same
// placing code.
void Player_Story::RosterStatus() {
  float health[6];
  for (int n = 1; n <= 6; ++n) health[n - 1] = EncryptedPrefs::GetFloat(slot(n) + "Health");
  const std::string n = chapterSuffix();
  q = Prefs::GetString("LastCenter" + n);
  // A stored name that matches no object leaves the centre reference as it was.
  if (!q.empty())
    if (engine::Object* centre = world().find(q)) t = centre;

  // Slot 1, then the following slots up to the first empty one.
  int extent = 1;
  while (extent < 6 && !slot(extent + 1).empty()) ++extent;
  bool allFainted = true;
  for (int i = 0; i < extent; ++i)
    if (health[i] != CurrentHealth::FaintedHealth) allFainted = false;
  if (allFainted) {
    // Without a known centre the origin is stored, which the check below treats as no stored
    // place, so the chapter's default spawn applies.
    const engine::Vec3 spawn = t ? t->position() : engine::Vec3(0, 0, 0);
    Prefs::SetFloat("PlayerX" + n, spawn.x);
    Prefs::SetFloat("PlayerY" + n, spawn.y);
    Prefs::SetFloat("PlayerZ" + n, spawn.z);
  }

  const engine::Vec3 stored(Prefs::GetFloat("PlayerX" + n), Prefs::GetFloat("PlayerY" + n),
                            Prefs::GetFloat("PlayerZ" + n));
  // A coordinate that is not a finite number is no place: no stored spawn.
  const bool finite = std::isfinite(stored.x) && std::isfinite(stored.y) && std::isfinite(stored.z);
  // One nonzero coordinate is enough: (0, 0, 5) is used as stored, while (0, 0, 0) falls back to
  // the default.
  if (finite && (stored.x != 0 || stored.y != 0 || stored.z != 0))
    object().setPosition(stored);
  else
    object().setPosition(n == "2" ? kChapter2Spawn : engine::Vec3(0, 0, 0));
  chapterStart = object().position();
}

// Writes storage and field together so that both copies of the party agree. Level and health
// entries are left to the caller.
void Player_Story::RecieveQuorvet(int n, const std::string& name) {
  if (n < 1 || n > 6) return;
  EncryptedPrefs::SetString("Slot" + engine::formatInt(n), name);
  slot(n) = name;
}

// Goes through all six slots and passes over gaps, whereas the heal in Manager stops at the first
// empty slot.
void Player_Story::RestoreAll() {
  for (int n = 1; n <= 6; ++n) {
    const std::string& species = slot(n);
    if (n > 1 && species.empty()) continue;
    const int level = Quorvet::PartyLevel(species);
    EncryptedPrefs::SetFloat(species + "Health", static_cast<float>(QuorvetStats::MaxHealth(species, level)));
  }
}

// Turns a word such as "Slot3" into 3 and ignores any word that is not "Slot1" to "Slot6". An
// accepted switch costs the turn: Switcher hands over to the enemy.
void Player_Story::SwitchQuorvet(const std::string& which) {
  int n = 0;
  for (int i = 1; i <= 6; ++i)
    if (which == "Slot" + engine::formatInt(i)) n = i;
  if (n == 0) return;
  // Slot 1 is refused while it is in battle, the others when empty; any slot
  // whose creature is stored as fainted, or that the arena cannot show.
  if (n == 1 ? currentQuorvet == Slot1 : slot(n).empty()) return;
  if (storedFainted(slot(n))) return;
  if (!species_setup::find(species_setup::Side::Player, slot(n))) return;

  // Hidden before CheckQuorvet, which replaces this reference with the new creature's model.
  if (currentQuorvetGO) currentQuorvetGO->hide();
  currentQuorvet = slot(n);
  CheckQuorvet(PH.get());
  hideObject(bp->quorvetPanel);
  start(Switcher());
  // After a faint this flag can still be set; the creature now out has passed the fainted test
  // above.
  E->died = false;
}

engine::Seq Player_Story::Switcher() {
  bp->object().hide();
  co_await engine::wait(0.5f);
  // Hidden once more in case the panel was shown during the half second, so the enemy's turn
  // begins with it closed.
  bp->object().hide();
  enemyTurn(1);
}

void Player_Story::enemyTurn(int seconds) { ML->startEnemyTurn(seconds); }

// The suffix selects the chapter: RosterStatus appends the stored chapter number to the same keys,
// so what SavePosition2 writes is what chapter 2 reads.
void Player_Story::savePositionAs(const std::string& suffix) {
  const engine::Vec3 p = object().position();
  Prefs::SetFloat("PlayerX" + suffix, p.x);
  Prefs::SetFloat("PlayerY" + suffix, p.y);
  Prefs::SetFloat("PlayerZ" + suffix, p.z);
}

void Player_Story::SavePosition() { savePositionAs(""); }
void Player_Story::SavePosition2() { savePositionAs("2"); }
void Player_Story::SavePosition3() { savePositionAs("3"); }
void Player_Story::SavePosition4() { savePositionAs("4"); }

// Called while the image is opaque. The fade-out begins here, and the overworld parts are hidden
// in the same call, so they are gone before the image thins.
void Player_Story::leaveOverworld() {
  ui->blk->crossFadeAlpha(0, kFade);
  ui->blk->color = engine::Color::white();
  if (C->StorePanel->shown()) C->StorePanel->hide();
  cam->hide();
  ui->regScreen->hide();
  M->LJoystick->hide();
  C->Invetory->hide();
  FP->setEnabled(false);
}

// The scene must hold a Biomes component. The counterpart is Biomes::Delete, called on the return
// to the overworld and on a loss.
void Player_Story::showArena() {
  M->PH->object().show();
  engine::Ref<Biomes> biomes(world().findComponent<Biomes>());
  biomes->SpawnBiomeStory(currentBiome);
}

// The player's creature is bound before the wild one, and the panel opens only after both are set
// up and a further second has passed.
engine::Seq Player_Story::Battle(Player_Story::BiomeType) {
  ui->blk->crossFadeAlpha(1, kFade);
  M->BackGroundAudio->setClip(aS->WildBattle);
  M->BackGroundAudio->play();
  // Two seconds in all against a one-second fade, so the image stays opaque for about a second
  // before the arena replaces the overworld.
  co_await engine::wait(1);
  co_await engine::wait(1);

  wildQuorvetBattle = true;
  inBattle = true;
  leaveOverworld();
  showArena();
  E->NewBattle();
  CheckQuorvet(M->PH.get());
  CheckWildEnemyQuorvet(M->PH.get());
  // A party of which none can fight opens the forced switch here (or the
  // loss); it waits for the panel's showing below, or a switch made now would
  // give the enemy a turn still running when the panel comes up.
  bp->object().hide();
  co_await engine::wait(1);

  bp->object().show();
  // A wild battle can be fled; TrainerBattle closes the same button.
  bp->RunButton->interactable = true;
}

engine::Seq Player_Story::TrainerBattle(engine::Ref<Trainer> trainer) {
  ui->blk->crossFadeAlpha(1, kFade);
  co_await engine::wait(1);
  co_await engine::wait(1);

  wildQuorvetBattle = false;
  inBattle = true;
  leaveOverworld();
  trainerBattle = true;
  T = trainer;
  // These are copies of the trainer's party, which UpdateEnemyPanel reads. TrainerDefeat can
  // therefore empty them without touching the trainer's own slots.
  ML->TrainerSlot1 = trainer->EnemySlot1;
  ML->TrainerSlot2 = trainer->EnemySlot2;
  ML->TrainerSlot3 = trainer->EnemySlot3;
  ML->TrainerSlot4 = trainer->EnemySlot4;
  ML->TrainerSlot5 = trainer->EnemySlot5;
  ML->TrainerSlot6 = trainer->EnemySlot6;
  showArena();
  E->NewBattle();
  CheckQuorvet(M->PH.get());
  CheckEnemyQuorvet(M->PH.get(), trainer.get());
  // The set-up shows the panel; it opens with the next step, as in a wild
  // battle, or a move pressed now would run a second turn beside the first.
  bp->object().hide();
  hideOwner(bp->guiderText);
  co_await engine::wait(1);

  bp->object().show();
  bp->RunButton->interactable = false;
  // Needs the trainer reference and the slot copies set above.
  UpdateEnemyPanel();
}

// The first wait leaves the last messages readable for a second, and the second lasts as long as
// the fade. A caller therefore resumes with the view covered, and starts the fade-out itself.
engine::Seq Player_Story::blackOut(bool hideBattleText) {
  ui->blk->color = engine::Color::black();
  co_await engine::wait(1);
  hideOwner(ui->GuiderText);
  if (hideBattleText) hideOwner(ML->bttleTxt);
  ui->blk->crossFadeAlpha(1, kFade);
  co_await engine::wait(1);
}

engine::Seq Player_Story::Ran() {
  // Left from here on: a turn still waiting (the enemy's, after an escape
  // move) ends without a move and without showing the panel again.
  inBattle = false;
  co_await blackOut(true);
  // The fade-out and the return run in the same step, so the overworld is back before the image
  // has thinned.
  ui->blk->crossFadeAlpha(0, kFade);
  ReturnFromBattle();
}

// Reverses leaveOverworld and showArena, clears the battle flags and allows encounters again. Ran
// and TrainerDefeat both end here; Lost does not, since it reloads the scene.
void Player_Story::ReturnFromBattle() {
  // Trigger volumes such as KessilTrigger react only to this tag.
  object().setTag("Player");
  FP->setEnabled(true);
  canEncounter = true;
  inBattle = false;
  trainerBattle = false;
  // No enemy model was ever bound when the first battle's species was unknown.
  if (ML->CurrentEnemyQuorvetGO) ML->CurrentEnemyQuorvetGO->hide();
  // The creature of this battle leaves with it: the next battle shows only its own.
  if (currentQuorvetGO) currentQuorvetGO->hide();
  Biomes::Delete();
  M->PH->object().hide();
  cam->show();
  ui->regScreen->show();
  M->LJoystick->show();
  hideOwner(bp->guiderText);
  hideOwner(bp->battleText);
  hideObject(bp->enemyPanel);
  // A switch panel left open (a capture or an escape during a forced switch)
  // does not open the next battle.
  if (bp->quorvetPanel) bp->quorvetPanel->hide();
  UJ->reset();
  ps->Check();
  ps->CheckHealth();
  // Battle had set the battle clip on the shared music source, so the area's music is put back.
  M->MusicChecker();
}

engine::Seq Player_Story::TrainerDefeat() {
  co_await blackOut(true);
  ui->blk->crossFadeAlpha(0, kFade);
  cam->setLocalRotation(engine::Quat(1, 0, 0, 0));
  Trainer& trainer = *T;
  // Keyed by the name of the trainer's object, so two trainers with the same name would share one
  // entry.
  Prefs::SetInt(trainer.object().name() + "Beat", 1);
  // The leader's badge is stored with the win; the banner shows it later.
  if (const char* badge = badgeKey(trainer.GymLeader ? trainer.LeaderName : Trainer::Leader::None))
    Prefs::SetInt(badge, 1);
  trainer.Defeated = true;
  trainerBattle = false;
  ML->TrainerSlot1 = ML->TrainerSlot2 = ML->TrainerSlot3 = "";
  ML->TrainerSlot4 = ML->TrainerSlot5 = ML->TrainerSlot6 = "";
  ML->CurrentEnemyQuorvet = "";
  bp->object().show();
  // Redraws the markers with the slots now emptied: 2 to 6 take the empty colour, while the first
  // still shows fainted or able. The panel is shown and hidden again within the same step.
  UpdateEnemyPanel();
  bp->object().hide();
  ReturnFromBattle();
  if (trainer.LoseTrigger) trainer.LoseTrigger->show();
  // Runs on its own after the return, so the player can already walk while the banner is up.
  if (trainer.GymLeader) start(SpecialPerson(trainer.LeaderName));
}

engine::Seq Player_Story::SpecialPerson(Trainer::Leader leader) {
  co_await engine::wait(1);
  const char* text = nullptr;
  engine::Sprite* sprite = nullptr;
  engine::Ref<engine::Image> badge;
  switch (leader) {
    case Trainer::Leader::Malvus:
      text = "You earned the Rock Badge!", sprite = ui->RockBadge, badge = ui->Badge1;
      break;
    case Trainer::Leader::Selvie:
      text = "You earned the Water Badge!", sprite = ui->WaterBadge, badge = ui->Badge2;
      break;
    case Trainer::Leader::Pellora:
      text = "You earned the Grass Badge!", sprite = ui->GrassBadge, badge = ui->Badge4;
      break;
    default:
      // Other leaders have no banner, sprite or badge image here.
      co_return;
  }

  // The banner is decoration: without a template the badge is still awarded.
  engine::Ref<engine::Object> banner;
  if (M->BadgeWinnerPref) {
    banner = world().spawn(M->BadgeWinnerPref, engine::Vec3(0, 0, 0), engine::Quat(1, 0, 0, 0), M->canvas.get());
    if (auto* label = banner->getComponentInChildren<engine::Text>()) label->text = text;
    if (engine::Object* image = banner->child("Image"))
      if (auto* picture = image->getComponent<engine::Image>()) picture->sprite = sprite;
  } else {
    world().log().warning("Player_Story.SpecialPerson: no badge banner template");
  }
  co_await engine::wait(5);

  if (banner)
    if (auto* anim = banner->getComponent<engine::Animator>()) anim->Play("BadgeDelete");
  co_await engine::wait(1);

  // The lasting badge image changes only after the banner's time is over. The badge itself was
  // stored in TrainerDefeat, so nothing is lost if this sequence is cut short.
  if (badge) {
    badge->sprite = sprite;
    if (auto* anim = badge->object().getComponentInParent<engine::Animator>()) anim->PlayFromStart("BigScale1");
  }
  // Only this leader's badge is followed by the rating panel, one second later.
  if (leader == Trainer::Leader::Malvus) {
    co_await engine::wait(1);
    ui->ratePanel->show();
  }
}

engine::Seq Player_Story::Lost() {
  co_await blackOut(false);
  ui->blk->crossFadeAlpha(0, kFade);
  // Every party creature is fainted: reload the chapter, whose spawn rule and
  // blackout heal bring the player back with a healed party.
  Biomes::Delete();
  world().switchScene(world().activeSceneName());
}

// Combines the slot names with the trainer's dead flags. With only slots 1 and 2 filled and slot 1
// dead, the markers are red, white and four times the empty colour.
void Player_Story::UpdateEnemyPanel() {
  Trainer& trainer = *T;
  const std::string* slots[] = {&ML->TrainerSlot1, &ML->TrainerSlot2, &ML->TrainerSlot3,
                                &ML->TrainerSlot4, &ML->TrainerSlot5, &ML->TrainerSlot6};
  const bool dead[] = {trainer.Slot1Dead, trainer.Slot2Dead, trainer.Slot3Dead,
                       trainer.Slot4Dead, trainer.Slot5Dead, trainer.Slot6Dead};
  engine::Image* markers[] = {bp->one.require(),  bp->two.require(),  bp->three.require(),
                              bp->four.require(), bp->five.require(), bp->six.require()};
  // The first marker always stands for a creature: fainted or able.
  for (int i = 0; i < 6; ++i)
    markers[i]->color = i > 0 && slots[i]->empty() ? kMarkerEmpty : dead[i] ? kMarkerFainted : kMarkerAble;
}

// The kind appears in the text alone; the odds come from BallBonus. A failed throw costs the turn,
// while a catch is stored before Ran leaves the battle, as the enemy's data is still bound then.
engine::Seq Player_Story::ThrowBall(std::string kind) {
  bp->object().hide();
  ML->bttleTxt->text = "Threw " + kind;
  co_await engine::nextFrame();
  if (CatchTest()) {
    StoreCaught();
    start(Ran());
  } else {
    enemyTurn(1);
  }
}

bool Player_Story::CatchTest() {
  const CurrentHealth& enemy = *E->enemyCH;
  const float maxHealth = enemy.maxHealth;
  // Keeps the division below from a zero maximum.
  if (maxHealth <= 0) return false;
  // Lower health raises the value. With maximum 100, CatchRate 90 and BallBonus 1, full health
  // gives 100 * 90 / 300 = 30, and health 10 gives 280 * 90 / 300 = 84.
  const float a = (3 * maxHealth - 2 * enemy.currentHealth) * CatchRate * BallBonus / (3 * maxHealth);
  if (a >= 255) return true;
  // Written as a negation so that a value that is not a number fails too; zero would divide by
  // zero in the next step.
  if (!(a > 0)) return false;
  // All four draws must fall below this limit. For a = 30 it is about 38380, roughly 0.59 of the
  // range per draw, so about 12 percent for four in a row.
  const double d = std::nearbyint(1048560.0 / std::pow(16711680.0 / a, 0.25));
  bool caught = true;
  for (int i = 0; i < 4; ++i)
    if (world().random().rangeInt(0, 65535) >= d) caught = false;
  return caught;
}

void Player_Story::StoreCaught() {
  const std::string species = ML->CurrentEnemyQuorvet;
  // A stored level other than 0 means the species is already owned: the catch is not recorded, and
  // the first creature keeps its level and health.
  if (species.empty() || EncryptedPrefs::GetInt(species + "Level") != 0) return;
  EncryptedPrefs::SetInt(species + "Level", ML->EnemyLevel);
  EncryptedPrefs::SetFloat(species + "Health", E->enemyCH ? E->enemyCH->currentHealth : 0.0f);
  // A catch never fills slot 1. With slot 2 filled and slot 3 empty it goes to 3; with a full
  // party only the level and health entries are written.
  for (int n = 2; n <= 6; ++n)
    if (slot(n).empty()) {
      RecieveQuorvet(n, species);
      return;
    }
}

// Settles who fights for the player, then binds that creature's model, animation, types and moves.
// Each normal way out keeps the holder, because SwitchQuorvet passes it to the next call.
void Player_Story::CheckQuorvet(QuorvetHolder* holder) {
  // Nothing chosen, or a choice the arena cannot show: slot 1 fights.
  if (currentQuorvet.empty() || !species_setup::find(species_setup::Side::Player, currentQuorvet))
    currentQuorvet = Slot1;
  // One that has fainted, or has left the party, stands down for the first
  // party creature that can fight.
  if (storedFainted(currentQuorvet) || partySlotOf(currentQuorvet) == 0)
    if (const int n = firstAbleSlot()) currentQuorvet = slot(n);
  if (storedFainted(currentQuorvet)) {
    // None can: the party-wipe test. Nothing acts for the fainted creature.
    PH = holder;
    // Both flags are set before Check, so that it already sees them.
    E->died = true;
    E->canAttack = false;
    E->Check();
    return;
  }
  const auto* row = species_setup::find(species_setup::Side::Player, currentQuorvet);
  // Reached when slot 1 is itself unknown to the table and no able creature took its place. The
  // moves are still refreshed, but no model is bound.
  if (!row) {
    world().log().info("Quorvet was not added under CheckQuorvet()!!");
    ML->MoveChecker();
    PH = holder;
    return;
  }
  engine::Object& model = arenaModel(holder, currentQuorvet, false, "Player_Story.CheckQuorvet");
  model.show();
  E->currentAnimation = arenaAnimator(*holder, *row, false);
  ChangeCurrentQuorvet(currentQuorvet, &model);
  E->MyType = row->type1;
  E->MyType2 = row->type2;
  ML->MoveChecker();
  PH = holder;
}

// Points the battle at the given model and refreshes its bars. The model needs a CurrentHealth and
// a Quorvet, and a HealthBar on it or below it, as all three are used untested.
void Player_Story::ChangeCurrentQuorvet(const std::string& name, engine::Object* model) {
  currentQuorvetGO = model;
  currentQuorvet = name;
  engine::Object& m = *currentQuorvetGO;
  E->cH = m.getComponent<CurrentHealth>();
  currentQuorvetClass = m.getComponent<Quorvet>();
  ML->MyBar = m.getComponentInChildren<HealthBar>();
  HealthBar& label = *ML->MyBar;
  // The new model's bars are set before the values are sent, or the values would go to the
  // previous creature's bars.
  ML->Stat_.bar = label.Bar;
  ML->Stat_.xpBar = label.XPBar;
  ML->Stat_.XP(currentQuorvetClass->curXP, currentQuorvetClass->maxXP);
  // Current health comes from storage, where it outlasts a battle; the maximum comes from the
  // model's component.
  ML->Stat_.CH_CURRENT(EncryptedPrefs::GetFloat(name + "Health"), E->cH->maxHealth);
  if (label.XPText && label.XPText->object().shown()) label.XPText->object().hide();
}

// A species missing from the wild table binds no model and leaves the enemy types as they were;
// only EnemyMoveChecker runs.
void Player_Story::CheckWildEnemyQuorvet(QuorvetHolder* holder) {
  if (const auto* row = species_setup::find(species_setup::Side::Wild, currentWildQuorvet)) {
    engine::Object& model = arenaModel(holder, currentWildQuorvet, true, "Player_Story.CheckWildEnemyQuorvet");
    model.show();
    E->currentEnemyAnimation = arenaAnimator(*holder, *row, true);
    ML->ChangeCurrentE_Quorvet(currentWildQuorvet, &model);
    E->EnemyType = row->type1;
    E->EnemyType2 = row->type2;
    ML->SetUpEnemyMoves();
    return;
  }
  ML->EnemyMoveChecker();
}

void Player_Story::CheckEnemyQuorvet(QuorvetHolder* holder, Trainer* trainer) {
  // A copy, so the name stays the same through the set-up even if the move list's field changes.
  const std::string species = ML->CurrentEnemyQuorvet;
  if (const auto* row = species_setup::find(species_setup::Side::Trainer, species)) {
    engine::Object& model = arenaModel(holder, species, true, "Player_Story.CheckEnemyQuorvet");
    model.show();
    E->currentEnemyAnimation = arenaAnimator(*holder, *row, true);
    ML->ChangeCurrentETrainer_Quorvet(species, &model, trainer);
    E->EnemyType = row->type1;
    E->EnemyType2 = row->type2;
    ML->SetUpEnemyMoves();
  } else {
    ML->EnemyMoveChecker();
  }
  // Shown whichever branch ran; TrainerBattle hides it again at once and opens it after its wait.
  bp->object().show();
}

void Player_Story::Describe(engine::ClassDef<Player_Story>& d) {
  d.field("UJ", &Player_Story::UJ)
      .field("ps", &Player_Story::ps)
      .field("CatchRate", &Player_Story::CatchRate)
      .field("BallBonus", &Player_Story::BallBonus);
  // Battle and Switcher are not registered: Update and SwitchQuorvet start them after their own
  // checks.
  d.method("RestoreAll", &Player_Story::RestoreAll)
      .method("SwitchQuorvet", &Player_Story::SwitchQuorvet)
      .method("SavePosition", &Player_Story::SavePosition)
      .method("SavePosition2", &Player_Story::SavePosition2)
      .method("SavePosition3", &Player_Story::SavePosition3)
      .method("SavePosition4", &Player_Story::SavePosition4)
      .method("Ran", &Player_Story::Ran)
      .method("ReturnFromBattle", &Player_Story::ReturnFromBattle)
      .method("TrainerDefeat", &Player_Story::TrainerDefeat)
      .method("Lost", &Player_Story::Lost)
      .method("UpdateEnemyPanel", &Player_Story::UpdateEnemyPanel)
      .method("ThrowBall", &Player_Story::ThrowBall);
}

ENGINE_CLASS(Player_Story)
