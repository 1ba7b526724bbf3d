/*
 * Draws the party panel from the hub's six slot names and the stored health values, and writes the
 * player's choice of creature back. Awake finds the hub and the UIHolder, which the refresh
 * methods then use without a test, so both must exist in the world before the panel is enabled.
 * The refreshes read the slots anew through slots(), so they can run in any order. A choice goes
 * through ChangeCurrentQVT, which updates the hub, stores the name and calls Check to move the
 * arrow.
 */
#include "screens/PanelSync.h"

#include <array>
#include <string>

#include "battle/Executer.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Quorvet.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "screens/CreaturePictures.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

namespace {

// Sets a line's text and colour when the scene gave the widget.
void write(const engine::Ref<engine::Text>& line, const std::string& text, const engine::Color& color) {
  if (!line.isSet()) return;
  line->text = text;
  line->color = color;
}

// Leaves the colour as it was; the level lines use this form, while the health lines pass a colour
// every time.
void write(const engine::Ref<engine::Text>& line, const std::string& text) {
  if (line.isSet()) line->text = text;
}

}  // namespace

// Gives pointers into the hub, not copies, so they hold only as long as the hub does. Index n
// stands for slot n + 1.
std::array<const std::string*, 6> PanelSync::slots() const {
  const Player_Story& hub = *p;
  return {&hub.Slot1, &hub.Slot2, &hub.Slot3, &hub.Slot4, &hub.Slot5, &hub.Slot6};
}

void PanelSync::Awake() {
  ui.reset(world().findComponent<UIHolder>());
  p.reset(world().findComponent<Player_Story>());
  E.reset(world().findComponent<Executer>());
}

void PanelSync::OnEnable() {
  Check();
  CheckButtons();
  CheckHealth();
  // The executer is optional here, unlike the hub and the UIHolder. Its flag is cleared on each
  // enabling, after the lines are refreshed.
  if (E.isSet() && E->enemy_died) E->enemy_died = false;
}

void PanelSync::Start() {
  const UIHolder& holder = *ui;
  // Check leaves the arrows alone when no slot matches the current creature, so they are hidden
  // first to start from a known state.
  for (const auto* arrow : {&holder.Arrow1, &holder.Arrow2, &holder.Arrow3, &holder.Arrow4, &holder.Arrow5,
                            &holder.Arrow6})
    if (arrow->isSet()) (*arrow)->hide();
  Check();
  CheckHealth();
}

void PanelSync::Check() {
  const auto party = slots();
  const std::array levels{&LText1, &LText2, &LText3, &LText4, &LText5, &LText6};
  const std::array images{&I1, &I2, &I3, &I4, &I5, &I6};

  // Slot 1 gets a level line even when its name is empty; only slots 2 to 6 fall back to "--".
  for (int n = 0; n < 6; ++n) {
    const std::string& species = *party[n];
    if (n > 0 && species.empty())
      write(*levels[n], "--");
    else
      write(*levels[n], "Lvl : " + engine::formatInt(Quorvet::PartyLevel(species)));
  }

  const UIHolder& holder = *ui;
  for (int n = 0; n < 6; ++n) {
    // The result points to the holder's slot for the sprite. Null means the species is outside the
    // party set, and the image then keeps the picture it had.
    engine::Sprite* const* sprite = SpeciesPictures::SpriteFor(holder, *party[n], SpeciesPictures::PartyPanel);
    if (sprite && images[n]->isSet()) (*images[n])->sprite = *sprite;
  }

  const std::array arrows{&holder.Arrow1, &holder.Arrow2, &holder.Arrow3,
                          &holder.Arrow4, &holder.Arrow5, &holder.Arrow6};
  // Nothing chosen yet means the creature of slot 1, as the next battle takes it.
  const std::string& current = p->currentQuorvet.empty() ? *party[0] : p->currentQuorvet;
  // The creature is matched by name and the first match wins: with the same species in slots 2 and
  // 5, n stops at 1 and only the second arrow is shown.
  for (int n = 0; n < 6; ++n) {
    if (current != *party[n]) continue;
    for (int k = 0; k < 6; ++k)
      if (arrows[k]->isSet()) (*arrows[k])->setShown(k == n);
    break;
  }
}

void PanelSync::CheckHealth() {
  const auto party = slots();
  const std::array lines{&HText1, &HText2, &HText3, &HText4, &HText5, &HText6};
  for (int n = 0; n < 6; ++n) {
    const std::string& species = *party[n];
    if (n > 0 && species.empty()) {
      write(*lines[n], "--", engine::Color::yellow());
      continue;
    }
    // Health is stored per species, not per slot, so two slots with the same species show the same
    // health.
    const float health = EncryptedPrefs::GetFloat(species + "Health");
    const int maximum = QuorvetStats::MaxHealth(species, Quorvet::PartyLevel(species));
    const std::string max = engine::formatInt(maximum);
    // A stored 0 means full health, so fainting has its own value. With a maximum of 20,
    // FaintedHealth gives a red "0/20" and a stored 0 gives a white "20/20".
    if (health == CurrentHealth::FaintedHealth)
      write(*lines[n], "0/" + max, engine::Color::red());
    else if (health == 0.0f)  // never hurt: full
      write(*lines[n], max + "/" + max, engine::Color::white());
    else
      write(*lines[n], engine::formatFloat(health) + "/" + max, engine::Color::white());
  }
}

void PanelSync::CheckButtons() {
  const auto party = slots();
  const UIHolder& holder = *ui;
  const std::array buttons{&holder.twoButton, &holder.threeButton, &holder.fourButton, &holder.fiveButton,
                           &holder.sixButton};
  // The button array starts at slot 2, hence n - 1: n = 1 pairs twoButton with the second slot.
  // The button of slot 1 is left untouched.
  for (int n = 1; n < 6; ++n)
    if (buttons[n - 1]->isSet()) (*buttons[n - 1])->interactable = !party[n]->empty();
}

void PanelSync::ChangeCurrentQVT(int slot) {
  Player_Story& hub = *p;
  // Slots count from 1, so slot 3 reads index 2 and animates threeButton. A number outside 1 to 6
  // changes nothing in the hub; the present name is just stored again and the panel refreshed.
  if (slot >= 1 && slot <= 6) {
    hub.currentQuorvet = *slots()[slot - 1];
    const UIHolder& holder = *ui;
    const std::array buttons{&holder.oneButton,  &holder.twoButton,  &holder.threeButton,
                             &holder.fourButton, &holder.fiveButton, &holder.sixButton};
    const auto& button = *buttons[slot - 1];
    if (button.isSet()) engine::playOnNearestAnimator(&button->object(), "BigScale1", true);
  }
  EncryptedPrefs::SetString("CurrentQVT", hub.currentQuorvet);
  Check();
}

// The slot must be 1 to 6 and its image set by the scene; neither is tested here.
engine::Image& PanelSync::slotPicture(int slot) {
  const engine::Ref<engine::Image>* images[] = {&I1, &I2, &I3, &I4, &I5, &I6};
  return **images[slot - 1];
}

// E, ui and p are not listed, because Awake finds them by type.
void PanelSync::Describe(engine::ClassDef<PanelSync>& d) {
  d.field("I1", &PanelSync::I1)
      .field("I2", &PanelSync::I2)
      .field("I3", &PanelSync::I3)
      .field("I4", &PanelSync::I4)
      .field("I5", &PanelSync::I5)
      .field("I6", &PanelSync::I6)
      .field("LText1", &PanelSync::LText1)
      .field("LText2", &PanelSync::LText2)
      .field("LText3", &PanelSync::LText3)
      .field("LText4", &PanelSync::LText4)
      .field("LText5", &PanelSync::LText5)
      .field("LText6", &PanelSync::LText6)
      .field("HText1", &PanelSync::HText1)
      .field("HText2", &PanelSync::HText2)
      .field("HText3", &PanelSync::HText3)
      .field("HText4", &PanelSync::HText4)
      .field("HText5", &PanelSync::HText5)
      .field("HText6", &PanelSync::HText6);
  d.method("Check", &PanelSync::Check)
      .method("CheckHealth", &PanelSync::CheckHealth)
      .method("CheckButtons", &PanelSync::CheckButtons)
      .method("ChangeCurrentQVT", &PanelSync::ChangeCurrentQVT);
}

ENGINE_CLASS(PanelSync)
