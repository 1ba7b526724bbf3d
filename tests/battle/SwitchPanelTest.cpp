// The creature switch panel: each party button by its slot and its creature's
// stored health, set again every time the panel is shown.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/SwitchPanel.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/core/World.h"
#include "world/Player_Story.h"

using namespace engine;

namespace {

// The panel is built hidden and shown at the end of SetUp, after its buttons, labels and animator
// are wired. Each test therefore starts with one showing already done.
struct Switching : ::testing::Test {
  World world;
  Player_Story* hub = world.createObject("Player")->addComponent<Player_Story>();
  Object* panelObject = world.createObject("SwitchPanel", nullptr, false);
  SwitchPanel* panel = panelObject->addComponent<SwitchPanel>();
  std::array<Button*, 6> buttons{};
  std::array<Text*, 6> texts{};

  void SetUp() override {
    world.frame();
    // The arrays of field addresses let one loop wire b1 to b6 and t1 to t6. Index and slot differ
    // by one: slot 2 is buttons[1] and texts[1].
    Ref<Button>* b[] = {&panel->b1, &panel->b2, &panel->b3, &panel->b4, &panel->b5, &panel->b6};
    Ref<Text>* t[] = {&panel->t1, &panel->t2, &panel->t3, &panel->t4, &panel->t5, &panel->t6};
    for (int i = 0; i < 6; ++i) {
      Object* o = world.createObject("Slot" + std::to_string(i + 1), panelObject);
      buttons[i] = o->addComponent<Button>();
      texts[i] = world.createObject("Text", o)->addComponent<Text>();
      texts[i]->text = "name" + std::to_string(i + 1);
      b[i]->reset(buttons[i]);
      t[i]->reset(texts[i]);
    }
    // The animator must be set before show(), because the showing plays the slide on it.
    panel->a = panelObject->addComponent<Animator>();
    panelObject->show();
  }
  // Writes only the hub's slots; the buttons change when CheckAvailability runs or the panel is
  // shown again.
  void party(std::array<std::string, 6> slots) {
    std::string* s[] = {&hub->Slot1, &hub->Slot2, &hub->Slot3, &hub->Slot4, &hub->Slot5, &hub->Slot6};
    for (int i = 0; i < 6; ++i) *s[i] = slots[i];
  }
};

TEST_F(Switching, ButtonsFollowTheSlotAndStoredHealth) {
  struct Case {
    const char* slot2;
    float health;  // stored under slot 2's species; 0: never hurt, full
    bool pressable;
    const char* label;
  };
  const Case cases[] = {
      {"", 0, false, "--"},
      {"Dreltal", 0, true, "Dreltal"},
      {"Dreltal", -100, false, "Fainted"},
      {"Dreltal", 12, true, "Dreltal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot2) + " " + std::to_string(c.health));
    // Health is stored under the species name plus "Health", so the second case writes
    // "DreltalHealth". A stored 0 counts as full health, while -100 means fainted.
    EncryptedPrefs::SetFloat(std::string(c.slot2) + "Health", c.health);
    texts[1]->text = "name2";
    // Starts the button in the opposite state to the expected one, so the check passes only if
    // CheckAvailability really sets it.
    buttons[1]->interactable = !c.pressable;
    party({"Zadeshish", c.slot2, "", "", "", ""});
    panel->CheckAvailability();
    EXPECT_EQ(buttons[1]->interactable, c.pressable);
    EXPECT_EQ(texts[1]->text, c.label);
  }
}

// An unused slot must be recognised by its missing name before health is looked at: with -100
// stored under the bare key, slot 2 still reads "--" and not "Fainted".
TEST_F(Switching, SlotOneNeverHurtIsPressableFaintedIsNot) {
  EncryptedPrefs::SetFloat("Health", -100);  // the bare entry of an empty slot
  party({"Sirroden", "", "", "", "", ""});
  texts[0]->text = "name1";
  panel->CheckAvailability();
  EXPECT_TRUE(buttons[0]->interactable);
  EXPECT_EQ(texts[0]->text, "Sirroden");
  EXPECT_EQ(texts[1]->text, "--");
  EXPECT_FALSE(buttons[1]->interactable);
  EncryptedPrefs::SetFloat("SirrodenHealth", -100);
  panel->CheckAvailability();
  EXPECT_FALSE(buttons[0]->interactable);
  EXPECT_EQ(texts[0]->text, "Fainted");
  // Nothing in the fixture assigns this field, so the panel has found the hub by itself.
  EXPECT_EQ(panel->p.get(), hub);
}

// A creature fainted in one battle and healed at the centre is offered when
// the next battle's faint opens the panel for the forced switch.
TEST_F(Switching, EveryShowingRereadsTheParty) {
  panelObject->hide();
  EncryptedPrefs::SetInt("DreltalLevel", 10);
  EncryptedPrefs::SetInt("ZadeshishLevel", 10);
  EncryptedPrefs::SetFloat("DreltalHealth", -100);
  party({"Zadeshish", "Dreltal", "", "", "", ""});
  panelObject->show();
  EXPECT_FALSE(buttons[1]->interactable);
  EXPECT_EQ(texts[1]->text, "Fainted");
  panelObject->hide();

  // The order matters: Zadeshish's -100 is written after RestoreAll, so it stays in place, and the
  // next showing must swap the two buttons' states.
  hub->RestoreAll();
  EncryptedPrefs::SetFloat("ZadeshishHealth", -100);
  panelObject->show();
  EXPECT_TRUE(buttons[1]->interactable);
  EXPECT_EQ(texts[1]->text, "Dreltal");  // no longer "Fainted"
  EXPECT_FALSE(buttons[0]->interactable);
}

TEST_F(Switching, EveryShowingRestartsTheSlideAndTurnOffHides) {
  // The first play comes from the showing in SetUp, so one more showing makes two.
  EXPECT_EQ(panel->a->playCount("SwitchPanelUp"), 1);
  panel->TurnOff();
  EXPECT_FALSE(panelObject->shown());
  panelObject->show();
  EXPECT_EQ(panel->a->playCount("SwitchPanelUp"), 2);
  EXPECT_TRUE(panel->a->plays().back().fromStart);
}

}  // namespace
