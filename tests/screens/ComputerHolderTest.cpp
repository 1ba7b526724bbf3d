/*
 * Builds a box screen by hand and drives ComputerHolder through its public calls. A test first
 * fills the party and the stored levels, then calls makeBox(), because the start of the screen
 * reads both to decide pictures and locked buttons. After that Current() takes a pick and opens
 * the side panel, and ChangeQuorvet() puts the pick into a party slot. Results are read from three
 * places that must agree: the slots in the hub, the stored prefs and the button pictures. Closing
 * the panel after a swap takes world time, so those tests run frames before they look.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ScreenWorld.h"
#include "creatures/QuorvetStats.h"
#include "engine/animation/Animator.h"
#include "screens/ComputerHolder.h"

using namespace engine;

namespace {

struct Box : screentest::ScreenWorld {
  ComputerHolder* box = nullptr;
  Object* screen = nullptr;
  Object* side = nullptr;
  // Stands for "picture not touched": the buttons start with this sprite, so a check against it
  // shows that the screen set no picture.
  Sprite* blank = world.assets().sprite("Blank");

  Button* button(Object* parent, const std::string& name) {
    Object* o = world.createObject(name, parent);
    auto* b = o->addComponent<Button>();
    Image* image = o->addComponent<Image>();
    image->sprite = blank;
    b->image.reset(image);
    return b;
  }
  // The grid button of a box species, by its lower-case field name.
  Button* grid(const std::string& species) {
    // Searches all three pages, whichever is shown. A name with no button gives nullptr, which the
    // tests dereference without a check, so a misspelt species crashes instead of failing neatly.
    for (Object* o : screen->descendants())
      if (o->name() == species) return o->getComponent<Button>();
    return nullptr;
  }
  Button* sidePanel(int n) {
    // Slot numbers count from 1 as in the game's calls, so n must be 1 to 6.
    const std::array panels{&box->sidePanel1, &box->sidePanel2, &box->sidePanel3,
                            &box->sidePanel4, &box->sidePanel5, &box->sidePanel6};
    return panels[n - 1]->get();
  }

  void makeBox() {
    // Created hidden and shown only at the end of makeBox(), so that the component starts with its
    // references already set.
    screen = world.createObject("ComputerScreen", nullptr, false);
    box = screen->addComponent<ComputerHolder>();
    // The pages start hidden too, so a test that finds page one shown knows that the component
    // showed it.
    Object* pages[3] = {world.createObject("One", screen, false), world.createObject("Two", screen, false),
                        world.createObject("Three", screen, false)};
    box->one.reset(pages[0]);
    box->two.reset(pages[1]);
    box->three.reset(pages[2]);
    int i = 0;
    for (const auto& e : SpeciesPictures::Entries()) {
      // Skipping comes before i is advanced, so only grid species are dealt out to the pages in
      // turn. With 35 of them the pages get 12, 12 and 11 buttons.
      if (!(e.sets & SpeciesPictures::BoxGrid)) continue;
      std::string field(e.species);
      // Turns the species name into the field name, "Sirroden" into "sirroden". It relies on the
      // first letter being an ASCII capital.
      field[0] = static_cast<char>(field[0] - 'A' + 'a');
      Button* b = button(pages[i++ % 3], field);
      setGrid(field, b);
    }
    // Unlike the pages, the side panel is not created hidden; the start of the screen has to hide
    // it.
    side = world.createObject("SidePanel", screen);
    box->sidePanelanim.reset(side->addComponent<Animator>());
    const std::array panels{&box->sidePanel1, &box->sidePanel2, &box->sidePanel3,
                            &box->sidePanel4, &box->sidePanel5, &box->sidePanel6};
    for (int n = 0; n < 6; ++n) panels[n]->reset(button(side, "Side" + std::to_string(n + 1)));
    screen->show();
    // Gives the component one frame to do its start work, which the checks after makeBox() rely
    // on.
    frames(1);
  }
  // Sets the grid field by name through the class's scene-file description.
  void setGrid(const std::string& field, Button* b);
};

// The fields are reached the way a scene file reaches them.
void Box::setGrid(const std::string& field, Button* b) {
  // Maps names to member pointers, so one loop can fill separately declared fields. A species
  // added to the BoxGrid set needs a line here as well.
  static const std::pair<const char*, Ref<Button> ComputerHolder::*> kFields[] = {
      {"sirroden", &ComputerHolder::sirroden},   {"mindomin", &ComputerHolder::mindomin},
      {"plisigox", &ComputerHolder::plisigox},   {"zadeshish", &ComputerHolder::zadeshish},
      {"droltax", &ComputerHolder::droltax},     {"rizim", &ComputerHolder::rizim},
      {"dreltal", &ComputerHolder::dreltal},     {"vimbolta", &ComputerHolder::vimbolta},
      {"drozembom", &ComputerHolder::drozembom}, {"quarox", &ComputerHolder::quarox},
      {"gikis", &ComputerHolder::gikis},         {"duvorkax", &ComputerHolder::duvorkax},
      {"zazok", &ComputerHolder::zazok},         {"foshamosh", &ComputerHolder::foshamosh},
      {"trarni", &ComputerHolder::trarni},       {"kriri", &ComputerHolder::kriri},
      {"thundok", &ComputerHolder::thundok},     {"zivash", &ComputerHolder::zivash},
      {"trivish", &ComputerHolder::trivish},     {"flollun", &ComputerHolder::flollun},
      {"poxor", &ComputerHolder::poxor},         {"bishax", &ComputerHolder::bishax},
      {"sneda", &ComputerHolder::sneda},         {"hivun", &ComputerHolder::hivun},
      {"fovisil", &ComputerHolder::fovisil},     {"boxabi", &ComputerHolder::boxabi},
      {"quoshom", &ComputerHolder::quoshom},     {"kondi", &ComputerHolder::kondi},
      {"faba", &ComputerHolder::faba},           {"zoram", &ComputerHolder::zoram},
      {"trasix", &ComputerHolder::trasix},       {"snalir", &ComputerHolder::snalir},
      {"ploso", &ComputerHolder::ploso},         {"gribak", &ComputerHolder::gribak},
      {"drerke", &ComputerHolder::drerke},
  };
  for (const auto& [name, member] : kFields)
    if (field == name) {
      (box->*member).reset(b);
      return;
    }
  // Reports a species missing from the table by name. The failure is not fatal, so the remaining
  // buttons are still built.
  ADD_FAILURE() << "no grid field " << field;
}

TEST_F(Box, StartBuildsTheGridAndSidePanelAndShowsPageOne) {
  party({"Sirroden", "Duvorkax", "Plambiko"});
  // The stored level is what makes a species count as owned. Mindomin gets none and so plays the
  // part of the creature never owned.
  own("Sirroden", 8);
  own("Duvorkax", 5);
  own("Trasix", 6);  // owned, in the box
  makeBox();

  EXPECT_EQ(box->currentscreen, 1);
  EXPECT_TRUE(box->one->shown());
  EXPECT_FALSE(box->two->shown());
  EXPECT_FALSE(box->three->shown());
  EXPECT_FALSE(side->shown());

  // Never owned: not pressable, picture as the scene set it.
  EXPECT_FALSE(grid("mindomin")->interactable);
  EXPECT_EQ(grid("mindomin")->image->sprite, blank);
  // Owned and in the party: pictured but not pressable.
  EXPECT_FALSE(grid("sirroden")->interactable);
  EXPECT_EQ(grid("sirroden")->image->sprite, sprite("Sirroden"));
  // Owned and in the box: pictured and pressable.
  EXPECT_TRUE(grid("trasix")->interactable);
  EXPECT_EQ(grid("trasix")->image->sprite, sprite("Trasix"));

  EXPECT_EQ(sidePanel(1)->image->sprite, sprite("Sirroden"));
  EXPECT_EQ(sidePanel(2)->image->sprite, sprite("Duvorkax"));
  EXPECT_EQ(sidePanel(3)->image->sprite, blank);  // outside the side-panel set
  // Slot 4 is empty, so its picture is left alone as well.
  EXPECT_EQ(sidePanel(4)->image->sprite, blank);
}

TEST_F(Box, SwapHealsTheOutgoingCreatureStoresTheSlotAndClosesTwoSecondsLater) {
  party({"Sirroden", "Mindomin", "Duvorkax"});
  own("Sirroden", 8);
  own("Mindomin", 3);
  // Stored far below zero, so the full health expected after the swap can only come from healing
  // on the way out.
  own("Duvorkax", 5, -100);
  own("Trasix", 6);
  makeBox();

  box->Current("Trasix");
  EXPECT_TRUE(side->shown());
  ASSERT_FALSE(box->sidePanelanim->plays().empty());
  EXPECT_EQ(box->sidePanelanim->plays().back().state, "SidePanelAnim");
  // The animation must restart from its beginning at each opening, not carry on from where an
  // earlier play stopped.
  EXPECT_TRUE(box->sidePanelanim->plays().back().fromStart);

  // Taken before the swap, so both time checks below count from the moment the closing wait
  // begins.
  const float started = world.time();
  box->ChangeQuorvet(3);
  EXPECT_EQ(EncryptedPrefs::GetFloat("DuvorkaxHealth"), 21.0f);  // its maximum at level 5
  EXPECT_EQ(hub->Slot3, "Trasix");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot3"), "Trasix");
  EXPECT_EQ(sidePanel(3)->image->sprite, sprite("Trasix"));
  // A neighbouring slot shows that only the numbered slot was written.
  EXPECT_EQ(hub->Slot2, "Mindomin");

  // The two checks bracket the wait: the panel is still open 1.98 seconds after the swap and gone
  // at 2.0.
  until(started + 1.98f);
  EXPECT_TRUE(side->shown());
  until(started + 2.0f);
  EXPECT_FALSE(side->shown());

  // Trasix is in the party now and cannot be picked; Duvorkax stays locked.
  EXPECT_FALSE(grid("trasix")->interactable);
  EXPECT_FALSE(grid("duvorkax")->interactable);
}

// Refusal must leave everything as it was: the slot in the hub, the stored slot and the health of
// the creature that would have been sent out. Zazok's health of 4 gives a wrongly accepted swap
// away, since healing would overwrite it.
TEST_F(Box, ACreatureAlreadyInThePartyIsRefused) {
  party({"Sirroden", "Mindomin", "Gikis", "Zazok"});
  own("Trasix", 6);
  own("Zazok", 9, 4);
  makeBox();
  box->Current("Trasix");
  box->ChangeQuorvet(3);
  ASSERT_EQ(hub->Slot3, "Trasix");
  // Runs past the closing wait of the accepted swap, so the refused picks start from a settled
  // screen.
  frames(120);

  // The same pick again (the grid button pressed before it locked), another
  // party member, or no pick at all.
  for (const char* pick : {"Trasix", "Sirroden", ""}) {
    SCOPED_TRACE(pick);
    // Set directly instead of through Current(), which would open the side panel again; only the
    // refusal in ChangeQuorvet() is under test.
    box->current = pick;
    box->ChangeQuorvet(4);
    EXPECT_EQ(hub->Slot4, "Zazok");
    EXPECT_EQ(EncryptedPrefs::GetString("Slot4"), "Zazok");
    EXPECT_EQ(EncryptedPrefs::GetFloat("ZazokHealth"), 4.0f);  // not sent back and healed
  }
  EXPECT_EQ(hub->Slot3, "Trasix");
}

// The pick is not in the party, so nothing but the slot number can cause the refusal. Slot 1 is a
// real slot that may not be replaced, while 0, 7 and -2 name no slot at all.
TEST_F(Box, SlotOneAndOtherNumbersAreNeverReplaced) {
  party({"Sirroden", "Mindomin"});
  own("Sirroden", 8, 3);
  makeBox();
  box->Current("Trasix");
  for (int slot : {1, 0, 7, -2}) box->ChangeQuorvet(slot);
  EXPECT_EQ(hub->Slot1, "Sirroden");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot1"), "Sirroden");
  EXPECT_EQ(EncryptedPrefs::GetFloat("SirrodenHealth"), 3.0f);
  // Longer than the two-second wait, so a closing sequence begun by any of the four calls would
  // have hidden the panel by now.
  frames(150);
  EXPECT_TRUE(side->shown());  // no closing sequence began
}

// The party is kept without gaps. With three members a press on slot 5 lands in slot 4, and the
// next press, on slot 6, lands in slot 5.
TEST_F(Box, APressPastTheFirstEmptySlotFillsThatSlot) {
  party({"Sirroden", "Mindomin", "Gikis"});
  own("Trasix", 6);
  own("Faba", 4);
  makeBox();
  // Health is stored under the species name followed by "Health". An empty slot has an empty name,
  // so healing it by mistake would write to this bare key and change the 7.
  EncryptedPrefs::SetFloat("Health", 7);
  box->Current("Trasix");
  box->ChangeQuorvet(5);
  EXPECT_EQ(hub->Slot4, "Trasix");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot4"), "Trasix");
  EXPECT_EQ(hub->Slot5, "");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot5"), "");
  EXPECT_EQ(sidePanel(4)->image->sprite, sprite("Trasix"));
  EXPECT_EQ(sidePanel(5)->image->sprite, blank);
  // No creature went back to the box, so no health was written.
  EXPECT_EQ(EncryptedPrefs::GetFloat("Health"), 7.0f);

  // Outside the side-panel set: stored like any other, its picture unchanged.
  box->Current("Faba");
  box->ChangeQuorvet(6);
  EXPECT_EQ(hub->Slot5, "Faba");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot5"), "Faba");
  EXPECT_EQ(hub->Slot6, "");
  EXPECT_EQ(sidePanel(5)->image->sprite, blank);
}

// The closing wait has to outlive the hiding of its own screen; otherwise the side panel would
// still be open at the next visit.
TEST_F(Box, SidePanelStillClosesWhenTheScreenIsShutDuringTheWait) {
  party({"Sirroden", "Mindomin"});
  makeBox();
  box->Current("Trasix");
  box->ChangeQuorvet(2);
  frames(10);
  screen->hide();
  frames(100);
  screen->show();
  // Checked with the screen shown again, so a hidden parent cannot be the reason for the result.
  EXPECT_FALSE(side->shown());
}

TEST_F(Box, PageTurnsMoveOneStepAndStopAtTheEnds) {
  party({"Sirroden"});
  makeBox();
  struct Case {
    const char* direction;
    int page;
  };
  // The cases form one walk, each starting from the page the last one left, so their order
  // matters. "R" on page 3 and "L" on page 1 stay put, and "X" and the lower-case "r" are ignored.
  const Case cases[] = {{"L", 1}, {"R", 2}, {"R", 3}, {"R", 3}, {"X", 3}, {"L", 2}, {"L", 1}, {"L", 1}, {"r", 1}};
  for (const Case& c : cases) {
    box->SwitchScreen(c.direction);
    EXPECT_EQ(box->currentscreen, c.page) << c.direction;
    EXPECT_EQ(box->one->shown(), c.page == 1) << c.direction;
    EXPECT_EQ(box->two->shown(), c.page == 2) << c.direction;
    EXPECT_EQ(box->three->shown(), c.page == 3) << c.direction;
  }
}

// No frame runs between the call and the checks: this way of closing is immediate, unlike the one
// after a swap, and it keeps the pick.
TEST_F(Box, PanelGoClosesTheSidePanel) {
  party({"Sirroden"});
  makeBox();
  box->Current("Trasix");
  box->PanelGO();
  EXPECT_FALSE(side->shown());
  EXPECT_EQ(box->current, "Trasix");
}

}  // namespace
