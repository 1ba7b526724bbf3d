/*
 * Runs a trainer encounter from first contact to the start of the battle. Awake looks up the scene
 * helpers and the stored beaten flag, and a touch by the player starts the Caught coroutine. While
 * Caught waits, Update does the visible work frame by frame, steered by the shared look and move
 * flags. The backdrop and the first enemy creature are written to the hub and the move list before
 * the hub's battle starts, so that order must be kept.
 */
#include "battle/Trainer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/BattleHud.h"
#include "battle/BattleSounds.h"
#include "battle/ChapterAudio.h"
#include "battle/Facing.h"
#include "battle/MoveList_Story.h"
#include "battle/StoryHub.h"
#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Widgets.h"

namespace {

// The display name "Rival" alone does not select the rival's special handling; the scene object
// must also carry one of these three names.
bool isRivalObject(const std::string& name) { return name == "Dastro1" || name == "Dastro2" || name == "Dastro3"; }

// The rival's counter to the player's lead: picks of "Dastro1"/"Dastro2" and of "Dastro3".
struct CounterPick {
  // Any of these three player leads selects the row.
  std::array<std::string_view, 3> leads;
  std::string_view early;
  std::string_view last;
};

// With "Droltax" in the player's first slot the first row matches: Dastro1 and Dastro2 bring
// Sirroden, Dastro3 brings Mindomin. A lead found in no row leaves the trainer's own EnemySlot1 in
// place.
constexpr CounterPick kCounterPicks[] = {
    {{"Zadeshish", "Droltax", "Rizim"}, "Sirroden", "Mindomin"},
    {{"Sirroden", "Mindomin", "Plisigox"}, "Dreltal", "Vimbolta"},
    {{"Dreltal", "Vimbolta", "Drozembom"}, "Zadeshish", "Droltax"},
};

// Both flags are written together as opposites, so the animator does not see walking and idling at
// once. An object without an animator is accepted.
void setWalking(engine::Animator* anim, bool walking) {
  if (!anim) return;
  anim->SetBool("Walk", walking);
  anim->SetBool("Idle", !walking);
}

}  // namespace

void Trainer::Awake() {
  engine::World& w = world();
  p = w.findComponent<StoryHub>();
  ui = w.findComponent<BattleHud>();
  ml = w.findComponent<MoveList_Story>();
  M = w.findComponent<ChapterAudio>();
  aS = w.findComponent<BattleSounds>();
  l = getComponent<Facing>();
  anim = getComponent<engine::Animator>();

  const std::string& name = object().name();
  // Any nonzero value counts as beaten, but the rival's object is removed just for a positive one;
  // with a negative value it stays in the scene as a defeated trainer.
  if (Prefs::GetInt(name + "Beat") != 0) {
    Defeated = true;
    if (LoseTrigger) LoseTrigger->show();
    if (l) l->setEnabled(true);
    if (Name == "Rival" && isRivalObject(name) && Prefs::GetInt(name + "Beat") > 0) w.destroy(&object());
  } else {
    if (l) l->setEnabled(false);
    Defeated = false;
    if (LoseTrigger) LoseTrigger->hide();
  }
  // Zero is the field's default, so a trainer with no amount set gets 5; other amounts stay as
  // they are.
  if (GoldAmount == 0) GoldAmount = 5;
}

void Trainer::Update() {
  if (look && p && p->cam && head) p->cam->lookAt(head->position());
  if (move && !Static && p) {
    // Each frame covers a share of the remaining distance, so the walk slows near the player: a
    // 0.02 s frame closes 4% of the gap. The clamp keeps a frame longer than 0.5 s from
    // overshooting the target.
    const float t = std::clamp(2.0f * world().frameTime(), 0.0f, 1.0f);
    object().setPosition(engine::lerp(object().position(), p->object().position(), t));
  }
}

void Trainer::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player") || Defeated) return;
  start(Caught(), "Caught");
}

engine::Seq Trainer::Caught() {
  // The coroutine spans several seconds, so a second contact in that time must not start another
  // approach. The flag is set after the hub's checks, which lets a refused contact be tried again
  // later.
  if (called) co_return;
  StoryHub& hub = *p;
  // A battle starting or running, or another trainer's approach, holds
  // encounters off: this trainer waits for a later contact. So does a party
  // without a creature that can fight.
  if (!hub.canEncounter || !hub.canFight()) co_return;
  called = true;
  hub.stopMover();
  // Closes the gate that other trainers test above and that wild zones test before running their
  // timer down.
  hub.canEncounter = false;
  look = true;
  move = true;
  engine::Text& guide = *ui->GuiderText;
  guide.object().show();
  guide.text = Name + " : " + CatchPhrase;
  setWalking(anim.get(), true);
  ChapterAudio& manager = *M;
  BattleSounds& library = *aS;
  if (manager.BackGroundAudio) {
    manager.BackGroundAudio->setClip(library.TrainerBattle);
    manager.BackGroundAudio->play();
  }
  if (manager.SFX && !library.voices.empty()) {
    // The upper bound is exclusive: three voices give an index from 0 to 2. The empty check above
    // keeps the range from being empty.
    const int voice = world().random().rangeInt(0, static_cast<int>(library.voices.size()));
    manager.SFX->PlayOneShot(library.voices[static_cast<size_t>(voice)]);
  }
  // Update moves the trainer toward the player during this wait; clearing the move flag afterwards
  // ends the walk wherever it has got to.
  co_await engine::wait(2.0f);

  move = false;
  setWalking(anim.get(), false);
  co_await engine::wait(1.0f);

  switch (A) {
    case Area::Grass: p->currentBiome = BiomeType::Grass; break;
    case Area::Cave: p->currentBiome = BiomeType::Cave; break;
    case Area::RockGym: p->currentBiome = BiomeType::MalvusGym; break;
    case Area::WaterGym: p->currentBiome = BiomeType::SelvieGym; break;
    case Area::Mountain: p->currentBiome = BiomeType::Mountain; break;
    case Area::Water: break;  // keeps the kind the hub already holds
  }
  // Both branches end by setting CurrentEnemyQuorvet, which must hold the first creature before
  // the battle starts.
  if (Name == "Rival")
    CheckDastro();
  else
    ml->CurrentEnemyQuorvet = EnemySlot1;

  if (GymLeader) {
    co_await engine::wait(1.0f);
    ui->GuiderText->object().hide();
    engine::Object& top = *ui->TopSlide;
    engine::Object& bottom = *ui->BottomSlide;
    top.show();
    bottom.show();
    const char* title = nullptr;
    engine::Sprite* portrait = nullptr;
    // Leaders other than these two get no title, so their banner keeps its present text and
    // picture and the trainer music plays on.
    if (LeaderName == Leader::Malvus) {
      title = "Rock Gym Leader";
      portrait = ui->Malvus;
    } else if (LeaderName == Leader::Selvie) {
      title = "Water Gym Leader";
      portrait = ui->Selvie;
    }
    if (title) {
      if (auto* text = top.getComponentInChildren<engine::Text>()) text->text = title;
      if (engine::Object* person = top.child("PersonIMG"))
        if (auto* image = person->getComponent<engine::Image>()) image->sprite = portrait;
      if (M->BackGroundAudio) {
        M->BackGroundAudio->setClip(aS->MalvusBattle);
        M->BackGroundAudio->play();
      }
    }
    // Every leader's banner stays up for the same time and closes before the battle.
    co_await engine::wait(3.8f);
    ui->TopSlide->hide();
    ui->BottomSlide->hide();
  }

  // The battle is started on the hub and not awaited, so the camera hold and the contact box are
  // released without waiting for it to end.
  p->start(p->TrainerBattle(engine::Ref<Trainer>(this)), "TrainerBattle");
  look = false;
  if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(false);
}

void Trainer::CheckDastro() {
  const std::string& name = object().name();
  if (isRivalObject(name)) {
    const std::string& lead = p->Slot1;
    for (const CounterPick& pick : kCounterPicks) {
      if (std::find(pick.leads.begin(), pick.leads.end(), lead) == pick.leads.end()) continue;
      // EnemySlot1 itself is overwritten, so later readers of this trainer's first slot also see
      // the counter pick.
      EnemySlot1 = std::string(name == "Dastro3" ? pick.last : pick.early);
      break;
    }
  }
  ml->CurrentEnemyQuorvet = EnemySlot1;
}

void Trainer::Describe(engine::ClassDef<Trainer>& d) {
  d.field("head", &Trainer::head)
      .field("LoseTrigger", &Trainer::LoseTrigger)
      .field("GoldAmount", &Trainer::GoldAmount)
      .field("CatchPhrase", &Trainer::CatchPhrase)
      .field("SaltyPhrase", &Trainer::SaltyPhrase)
      .field("Name", &Trainer::Name)
      .field("EnemySlot1", &Trainer::EnemySlot1)
      .field("EnemySlot2", &Trainer::EnemySlot2)
      .field("EnemySlot3", &Trainer::EnemySlot3)
      .field("EnemySlot4", &Trainer::EnemySlot4)
      .field("EnemySlot5", &Trainer::EnemySlot5)
      .field("EnemySlot6", &Trainer::EnemySlot6)
      .field("Slot1Level", &Trainer::Slot1Level)
      .field("Slot2Level", &Trainer::Slot2Level)
      .field("Slot3Level", &Trainer::Slot3Level)
      .field("Slot4Level", &Trainer::Slot4Level)
      .field("Slot5Level", &Trainer::Slot5Level)
      .field("Slot6Level", &Trainer::Slot6Level)
      .field("GymLeader", &Trainer::GymLeader)
      .field("Static", &Trainer::Static)
      .field("A", &Trainer::A)
      .field("LeaderName", &Trainer::LeaderName);
  d.method("Caught", &Trainer::Caught).method("CheckDastro", &Trainer::CheckDastro);
}

ENGINE_CLASS(Trainer)
