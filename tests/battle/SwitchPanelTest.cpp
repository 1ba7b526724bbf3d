// The creature switch panel: each party button by its creature's stored health.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/SwitchPanel.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/World.h"
#include "world/Player_Story.h"

using namespace engine;

namespace {

struct Switching : ::testing::Test {
  World world;
  Player_Story* hub = world.createObject("Player")->addComponent<Player_Story>();
  Object* panelObject = world.createObject("SwitchPanel", nullptr, false);
  SwitchPanel* panel = panelObject->addComponent<SwitchPanel>();
  std::array<Button*, 6> buttons{};
  std::array<Text*, 6> texts{};

  void SetUp() override {
    world.frame();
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
    panel->a = panelObject->addComponent<Animator>();
    panelObject->show();
  }
  void party(std::array<std::string, 6> slots) {
    std::string* s[] = {&hub->Slot1, &hub->Slot2, &hub->Slot3, &hub->Slot4, &hub->Slot5, &hub->Slot6};
    for (int i = 0; i < 6; ++i) *s[i] = slots[i];
  }
};

TEST_F(Switching, ButtonsFollowStoredHealth) {
  EncryptedPrefs::SetFloat("Zadeshish", 0);  // an unrelated key
  EncryptedPrefs::SetFloat("ZadeshishHealth", 19);
  EncryptedPrefs::SetFloat("SirrodenHealth", -100);
  EncryptedPrefs::SetFloat("DreltalHealth", 0.5f);
  party({"Zadeshish", "Sirroden", "Dreltal", "Bishax", "", ""});  // Bishax never stored: 0
  for (Button* b : buttons) b->interactable = false;
  panel->CheckAvailability();

  const bool pressable[] = {true, false, true, false, false, false};
  const char* label[] = {"name1", "Fainted", "name3", "--", "--", "--"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(buttons[i]->interactable, pressable[i]) << i;
    EXPECT_EQ(texts[i]->text, label[i]) << i;
  }
  EXPECT_EQ(hub->Slot1, "Zadeshish");
  EXPECT_EQ(panel->p.get(), hub);
}

TEST_F(Switching, SlotOneFaintedOrNeverStoredIsNotPressable) {
  party({"Sirroden", "", "", "", "", ""});
  panel->CheckAvailability();
  EXPECT_FALSE(buttons[0]->interactable);
  EXPECT_EQ(texts[0]->text, "--");
  EncryptedPrefs::SetFloat("SirrodenHealth", -100);
  panel->CheckAvailability();
  EXPECT_EQ(texts[0]->text, "Fainted");
}

TEST_F(Switching, EmptySlotIsUnavailableEvenWhenTheBareHealthEntryIsFainted) {
  EncryptedPrefs::SetFloat("Health", -100);
  party({"Sirroden", "", "", "", "", ""});
  panel->CheckAvailability();
  EXPECT_EQ(texts[1]->text, "--");
  EXPECT_FALSE(buttons[1]->interactable);
}

TEST_F(Switching, EveryShowingRestartsTheSlideAndTurnOffHides) {
  EXPECT_EQ(panel->a->playCount("SwitchPanelUp"), 1);
  panel->TurnOff();
  EXPECT_FALSE(panelObject->shown());
  panelObject->show();
  EXPECT_EQ(panel->a->playCount("SwitchPanelUp"), 2);
  EXPECT_TRUE(panel->a->plays().back().fromStart);
}

}  // namespace
