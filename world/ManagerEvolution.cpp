// The evolution panel of the story manager: opening it, its six evolve
// buttons and the evolution sequence.
#include "creatures/EncryptedPrefs.h"
#include "engine/core/World.h"
#include "world/Arrival.h"
#include "world/EvolutionTable.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/PartyDisplay.h"
#include "world/Player_Story.h"
#include "world/StoryLinks.h"
#include "world/UIHolder.h"

namespace {

std::string& slotSpecies(Player_Story& hub, int slot) {
  std::string* slots[] = {&hub.Slot1, &hub.Slot2, &hub.Slot3, &hub.Slot4, &hub.Slot5, &hub.Slot6};
  return *slots[slot - 1];
}

engine::Button& evolveButton(UIHolder& ui, int slot) {
  const engine::Ref<engine::Button>* buttons[] = {&ui.evolveBttn1, &ui.evolveBttn2, &ui.evolveBttn3,
                                                  &ui.evolveBttn4, &ui.evolveBttn5, &ui.evolveBttn6};
  return **buttons[slot - 1];
}

std::string levelKey(const std::string& species) { return species + "Level"; }

}  // namespace

void Manager::OpenEvoPanel() {
  ui->evoPanel->show();
  ui->regScreen->hide();
  LJoystick->hide();
  for (int n = 1; n <= 6; ++n) {
    const std::string& species = slotSpecies(*p, n);
    const evolution::Rule* rule = species.empty() ? nullptr : evolution::find(species, n);
    // A species this slot's button does not know leaves the button as it was.
    if (!species.empty() && !rule) continue;
    engine::Button& button = evolveButton(*ui, n);
    engine::Image& picture = ps->slotPicture(n);
    button.image->sprite = picture.sprite;
    bool ready = rule && rule->level > 0 && EncryptedPrefs::GetInt(levelKey(species)) >= rule->level;
    button.interactable = ready;
    if (ready && (rule->retargets & (1u << (n - 1)))) button.targetGraphic = &picture;
  }
}

void Manager::CheckEvolution(int slot) {
  if (slot < 1 || slot > 6) return;
  // Only what the panel would enable for the slot's creature now: a button
  // left enabled from an earlier party does not evolve a creature early.
  const std::string& species = slotSpecies(*p, slot);
  const evolution::Rule* rule = evolution::find(species, slot);
  if (!rule || rule->level <= 0 || EncryptedPrefs::GetInt(levelKey(species)) < rule->level) return;
  const std::string next = evolution::successor(species);
  if (next.empty()) return;
  start(Evolve(next, slot));
}

engine::Seq Manager::Evolve(std::string QVT, int slot) {
  if (slot < 1 || slot > 6) {
    world().log().error(displayName() + ": Evolve for party slot " + engine::formatInt(slot) +
                        ", not 1 to 6");
    co_return;
  }
  // One creature per species: a successor already owned or in the party is
  // refused, and nothing changes.
  if (QVT.empty()) co_return;
  bool taken = EncryptedPrefs::GetInt(levelKey(QVT)) >= 1;
  for (int n = 1; n <= 6; ++n) taken = taken || slotSpecies(*p, n) == QVT;
  if (taken) {
    world().log().info(displayName() + ": no evolution into " + QVT + " in party slot " + engine::formatInt(slot) +
                       ", one is already owned");
    co_return;
  }

  ui->evoPanel->hide();
  LJoystick->hide();
  ui->blk->crossFadeAlpha(1, 1);
  co_await engine::wait(7);

  const std::string before = slotSpecies(*p, slot);
  int level = EncryptedPrefs::GetInt(levelKey(before));
  p->RecieveQuorvet(slot, QVT);
  EncryptedPrefs::SetInt(levelKey(QVT), level);
  // The creature is now its successor: its former species is no longer owned,
  // or the storage box would offer it too, a second creature out of one. Its
  // health and experience entries stay as they were.
  if (!before.empty() && before != QVT) EncryptedPrefs::SetInt(levelKey(before), 0);
  p->currentQuorvet = QVT;
  // The button belongs to the creature that was: closed until the panel next
  // judges the new one, with the new picture.
  engine::Button& button = evolveButton(*ui, slot);
  button.interactable = false;
  engine::Sprite* const* picture = StoryLinks::partyPicture ? StoryLinks::partyPicture(*ui, QVT) : nullptr;
  if (picture)
    button.image->sprite = *picture;
  ui->blk->crossFadeAlpha(0, 1);
  co_await engine::wait(1);

  ui->GuiderText->object().show();
  ui->GuiderText->text = "Your Zandrel evolved! Come Again!";
  co_await engine::wait(2);

  ui->GuiderText->object().hide();
  LJoystick->show();
  p->FP->setEnabled(true);
  p->UJ->reset();
  arrival::centreJoystick(*p->UJ, true);
  ui->regScreen->show();
}
