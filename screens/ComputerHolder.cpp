/*
 * Lets the player pick a species from a paged grid and put it into a party slot. Start fills in
 * the pictures and leaves page 1 open; Current remembers the pick and opens the side panel;
 * ChangeQuorvet then writes the pick to the hub and the stored prefs and starts the sequence that
 * closes the panel. The party itself lives in the hub's slot strings, which are read and written
 * through pointers. Awake must have found the hub and the UIHolder before Start or a button press
 * uses them.
 */
#include "screens/ComputerHolder.h"

#include <array>

#include "creatures/EncryptedPrefs.h"
#include "creatures/Quorvet.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "screens/CreaturePictures.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

namespace {

// Pairs a species with a pointer to member, so that the constant table names a field and not the
// button of one particular screen. Use it as this->*entry.button.
struct BoxButton {
  std::string_view species;
  engine::Ref<engine::Button> ComputerHolder::*button;
};

// The grid's buttons by the species they pick.
constexpr BoxButton kBox[] = {
    {"Sirroden", &ComputerHolder::sirroden},
    {"Mindomin", &ComputerHolder::mindomin},
    {"Plisigox", &ComputerHolder::plisigox},
    {"Zadeshish", &ComputerHolder::zadeshish},
    {"Droltax", &ComputerHolder::droltax},
    {"Rizim", &ComputerHolder::rizim},
    {"Dreltal", &ComputerHolder::dreltal},
    {"Vimbolta", &ComputerHolder::vimbolta},
    {"Drozembom", &ComputerHolder::drozembom},
    {"Quarox", &ComputerHolder::quarox},
    {"Gikis", &ComputerHolder::gikis},
    {"Duvorkax", &ComputerHolder::duvorkax},
    {"Zazok", &ComputerHolder::zazok},
    {"Foshamosh", &ComputerHolder::foshamosh},
    {"Trarni", &ComputerHolder::trarni},
    {"Kriri", &ComputerHolder::kriri},
    {"Thundok", &ComputerHolder::thundok},
    {"Zivash", &ComputerHolder::zivash},
    {"Trivish", &ComputerHolder::trivish},
    {"Flollun", &ComputerHolder::flollun},
    {"Poxor", &ComputerHolder::poxor},
    {"Bishax", &ComputerHolder::bishax},
    {"Sneda", &ComputerHolder::sneda},
    {"Hivun", &ComputerHolder::hivun},
    {"Fovisil", &ComputerHolder::fovisil},
    {"Boxabi", &ComputerHolder::boxabi},
    {"Quoshom", &ComputerHolder::quoshom},
    {"Kondi", &ComputerHolder::kondi},
    {"Faba", &ComputerHolder::faba},
    {"Zoram", &ComputerHolder::zoram},
    {"Trasix", &ComputerHolder::trasix},
    {"Snalir", &ComputerHolder::snalir},
    {"Ploso", &ComputerHolder::ploso},
    {"Gribak", &ComputerHolder::gribak},
    {"Drerke", &ComputerHolder::drerke},
};

// Shows or hides a panel when the scene sets it.
void showPanel(const engine::Ref<engine::Object>& o, bool shown) {
  if (o.isSet()) o->setShown(shown);
}

// Gives a button's image the sprite when both exist.
void picture(const engine::Ref<engine::Button>& button, engine::Sprite* sprite) {
  // The sprite itself is not tested: a null one is assigned too and clears the image's sprite.
  if (button.isSet() && button->image.isSet()) button->image->sprite = sprite;
}

}  // namespace

// The pointers lead to the hub's own strings, so writing through them changes the party. The hub
// is dereferenced without a test, so p must be set.
std::array<std::string*, 6> ComputerHolder::slots() const {
  Player_Story& hub = *p;
  return {&hub.Slot1, &hub.Slot2, &hub.Slot3, &hub.Slot4, &hub.Slot5, &hub.Slot6};
}

// Turns a panel number counted from 1 into an array index: 6 gives panels[5], while 0 and 7 give
// nullptr.
engine::Ref<engine::Button>* ComputerHolder::sidePanel(int panel) {
  const std::array panels{&sidePanel1, &sidePanel2, &sidePanel3, &sidePanel4, &sidePanel5, &sidePanel6};
  return panel >= 1 && panel <= 6 ? panels[panel - 1] : nullptr;
}

// Without an animator the result is an unset reference, which showPanel ignores.
engine::Ref<engine::Object> ComputerHolder::sidePanelObject() const {
  return sidePanelanim.isSet() ? engine::Ref<engine::Object>(&sidePanelanim->object()) : engine::Ref<engine::Object>();
}

// Leaves the old picture in place when the panel number is out of range or the species is not in
// the SidePanel set. "Faba", for example, is in the grid but has no side panel picture.
void ComputerHolder::showSidePicture(int panel, const std::string& pp) {
  engine::Ref<engine::Button>* button = sidePanel(panel);
  if (!button) return;
  // The result points to a field of the UIHolder. A null result means there is no picture to show;
  // the sprite stored in the field is a second pointer, reached with *sprite.
  engine::Sprite* const* sprite = SpeciesPictures::SpriteFor(*ui, pp, SpeciesPictures::SidePanel);
  if (sprite) picture(*button, *sprite);
}

void ComputerHolder::Awake() {
  p.reset(world().findComponent<Player_Story>());
  ui.reset(world().findComponent<UIHolder>());
}

void ComputerHolder::Start() {
  // The pages and the side panel stay shown while their pictures are set; the calls after
  // CheckOneScreen cut this back to page 1.
  showPanel(one, true);
  showPanel(two, true);
  showPanel(three, true);
  showPanel(sidePanelObject(), true);
  const auto party = slots();
  for (int n = 1; n <= 6; ++n) CheckPanel(n, *party[n - 1]);
  CheckOneScreen();
  showPanel(one, true);
  showPanel(two, false);
  showPanel(three, false);
  showPanel(sidePanelObject(), false);
  // Has to agree with the page left shown above, because SwitchScreen decides by this number alone
  // what to hide and show.
  currentscreen = 1;
}

void ComputerHolder::CheckPanel(int panel, const std::string& pp) { showSidePicture(panel, pp); }

// Goes through the grid once. A species with a stored level below 1 gets an unpressable button and
// keeps its old picture; the others get their sprite, and D then blocks those already in the
// party.
void ComputerHolder::CheckOneScreen() {
  for (const BoxButton& entry : kBox) {
    const std::string species(entry.species);
    const engine::Ref<engine::Button>& button = this->*entry.button;
    // The key is the species followed by "Level", as in "SirrodenLevel".
    if (EncryptedPrefs::GetInt(species + "Level") < 1) {
      if (button.isSet()) button->interactable = false;
      continue;
    }
    engine::Sprite* const* sprite = SpeciesPictures::SpriteFor(*ui, species, SpeciesPictures::BoxGrid);
    if (sprite) picture(button, *sprite);
    D(species);
  }
}

// Works in two steps: it looks for the species among the six slots, and only if it is there turns
// off the matching grid button. A party species without a grid button changes nothing.
void ComputerHolder::D(const std::string& qvt) {
  bool inParty = false;
  for (const std::string* slot : slots()) inParty = inParty || *slot == qvt;
  if (!inParty) return;
  for (const BoxButton& entry : kBox) {
    if (entry.species != qvt) continue;
    const engine::Ref<engine::Button>& button = this->*entry.button;
    if (button.isSet()) button->interactable = false;
  }
}

void ComputerHolder::Current(const std::string& n) {
  // ChangeQuorvet takes its species from here, so a slot press acts on the latest pick.
  current = n;
  showPanel(sidePanelObject(), true);
  // Playing from the start makes the animation run again when another species is picked while the
  // panel is open.
  if (sidePanelanim.isSet()) sidePanelanim->PlayFromStart("SidePanelAnim");
}

void ComputerHolder::ChangeQuorvet(int slot) {
  // Slot 1 cannot be swapped from this screen.
  if (slot < 2 || slot > 6) return;
  const auto party = slots();
  // Nothing picked, or a creature already in the party (one creature per
  // species): no swap.
  if (current.empty()) return;
  for (const std::string* member : party)
    if (*member == current) return;
  // The party stays packed: a press past the first empty slot fills that slot.
  for (int n = 2; n < slot; ++n)
    if (party[n - 1]->empty()) {
      // With slots 1 and 2 filled and the rest empty, a press on 5 stops at n = 3 and fills slot
      // 3. If no earlier slot is empty, the pressed one is used.
      slot = n;
      break;
    }
  std::string& field = *party[slot - 1];
  // A copy, since the field it comes from is overwritten below while the old name is still needed
  // for the health.
  const std::string out = field;
  // A creature leaving the party is stored with the full health of its level; an empty slot has
  // nothing to store.
  if (!out.empty()) {
    const int maximum = QuorvetStats::MaxHealth(out, Quorvet::PartyLevel(out));
    EncryptedPrefs::SetFloat(out + "Health", static_cast<float>(maximum));
  }
  // The hub's field and the stored "Slot" key change together, so the running game and the save
  // name the same creature.
  field = current;
  EncryptedPrefs::SetString("Slot" + std::to_string(slot), current);
  // Must follow the write to the slot: D looks in the party, and before the write it would not
  // find the species and would leave its button pressable.
  D(current);
  // Hosted by the hub, which stays shown, so the side panel still closes when
  // the screen is shut within the 2 seconds.
  engine::Component& host = p.isSet() ? static_cast<engine::Component&>(*p) : *this;
  host.start(CheckPanelScreen(slot, current));
}

// The name is taken by value, because a reference held by a suspended sequence could outlive its
// string, and current may change during the wait. The picture changes at once and only the closing
// is delayed.
engine::Seq ComputerHolder::CheckPanelScreen(int panel, std::string pp) {
  if (panel >= 2 && panel <= 6) showSidePicture(panel, pp);
  co_await engine::wait(2.0f);
  showPanel(sidePanelObject(), false);
}

// The pages do not wrap: "R" three times from page 1 gives 2, 3 and 3. Other texts change nothing.
// Each step hides one page, shows its neighbour and updates the number, so one page stays visible.
void ComputerHolder::SwitchScreen(const std::string& direction) {
  if (direction == "R") {
    if (currentscreen == 1) {
      showPanel(one, false);
      showPanel(two, true);
      currentscreen = 2;
    } else if (currentscreen == 2) {
      showPanel(three, true);
      showPanel(two, false);
      currentscreen = 3;
    }
  } else if (direction == "L") {
    if (currentscreen == 3) {
      showPanel(three, false);
      showPanel(two, true);
      currentscreen = 2;
    } else if (currentscreen == 2) {
      showPanel(one, true);
      showPanel(two, false);
      currentscreen = 1;
    }
  }
}

// Only hides the panel; the picked species stays in current.
void ComputerHolder::PanelGO() { showPanel(sidePanelObject(), false); }

void ComputerHolder::Describe(engine::ClassDef<ComputerHolder>& d) {
  d.field("sidePanelanim", &ComputerHolder::sidePanelanim)
      .field("one", &ComputerHolder::one)
      .field("two", &ComputerHolder::two)
      .field("three", &ComputerHolder::three)
      .field("sirroden", &ComputerHolder::sirroden)
      .field("mindomin", &ComputerHolder::mindomin)
      .field("plisigox", &ComputerHolder::plisigox)
      .field("zadeshish", &ComputerHolder::zadeshish)
      .field("droltax", &ComputerHolder::droltax)
      .field("rizim", &ComputerHolder::rizim)
      .field("dreltal", &ComputerHolder::dreltal)
      .field("vimbolta", &ComputerHolder::vimbolta)
      .field("drozembom", &ComputerHolder::drozembom)
      .field("quarox", &ComputerHolder::quarox)
      .field("gikis", &ComputerHolder::gikis)
      .field("duvorkax", &ComputerHolder::duvorkax)
      .field("zazok", &ComputerHolder::zazok)
      .field("foshamosh", &ComputerHolder::foshamosh)
      .field("trarni", &ComputerHolder::trarni)
      .field("kriri", &ComputerHolder::kriri)
      .field("thundok", &ComputerHolder::thundok)
      .field("zivash", &ComputerHolder::zivash)
      .field("trivish", &ComputerHolder::trivish)
      .field("flollun", &ComputerHolder::flollun)
      .field("poxor", &ComputerHolder::poxor)
      .field("bishax", &ComputerHolder::bishax)
      .field("sneda", &ComputerHolder::sneda)
      .field("hivun", &ComputerHolder::hivun)
      .field("fovisil", &ComputerHolder::fovisil)
      .field("boxabi", &ComputerHolder::boxabi)
      .field("quoshom", &ComputerHolder::quoshom)
      .field("kondi", &ComputerHolder::kondi)
      .field("faba", &ComputerHolder::faba)
      .field("zoram", &ComputerHolder::zoram)
      .field("trasix", &ComputerHolder::trasix)
      .field("snalir", &ComputerHolder::snalir)
      .field("ploso", &ComputerHolder::ploso)
      .field("gribak", &ComputerHolder::gribak)
      .field("drerke", &ComputerHolder::drerke)
      .field("sidePanel1", &ComputerHolder::sidePanel1)
      .field("sidePanel2", &ComputerHolder::sidePanel2)
      .field("sidePanel3", &ComputerHolder::sidePanel3)
      .field("sidePanel4", &ComputerHolder::sidePanel4)
      .field("sidePanel5", &ComputerHolder::sidePanel5)
      .field("sidePanel6", &ComputerHolder::sidePanel6)
      .field("def", &ComputerHolder::def);
  // These methods are registered under their names; the ones left out, such as CheckPanel, are
  // called from the code here.
  d.method("Current", &ComputerHolder::Current)
      .method("ChangeQuorvet", &ComputerHolder::ChangeQuorvet)
      .method("SwitchScreen", &ComputerHolder::SwitchScreen)
      .method("PanelGO", &ComputerHolder::PanelGO)
      .method("CheckOneScreen", &ComputerHolder::CheckOneScreen)
      .method("D", &ComputerHolder::D);
}

ENGINE_CLASS(ComputerHolder)
