/*
 * Tests PanelSync, the party panel, against a party and a store set up beforehand. Enabling the
 * panel fills its texts and pictures, sets the slot buttons and clears the resolver's flag;
 * Check() and CheckHealth() refresh less than that. ChangeCurrentQVT() copies a slot into the
 * hub's current creature and stores it, after which the arrows follow. The arrows and slot buttons
 * belong to the shared UIHolder, while the texts and pictures belong to the panel, so the fixture
 * gathers both into arrays by slot.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ScreenWorld.h"
#include "battle/Executer.h"
#include "engine/animation/Animator.h"
#include "screens/PanelSync.h"

using namespace engine;

namespace {

struct Panel : screentest::ScreenWorld {
  PanelSync* panel = nullptr;
  Object* panelObject = nullptr;
  // The sprite each picture starts with; finding it later means the panel set none for that slot.
  Sprite* untouched = world.assets().sprite("Placeholder");

  std::array<Ref<Image>*, 6> images() {
    return {&panel->I1, &panel->I2, &panel->I3, &panel->I4, &panel->I5, &panel->I6};
  }
  std::array<Ref<Text>*, 6> levels() {
    return {&panel->LText1, &panel->LText2, &panel->LText3, &panel->LText4, &panel->LText5, &panel->LText6};
  }
  std::array<Ref<Text>*, 6> healths() {
    return {&panel->HText1, &panel->HText2, &panel->HText3, &panel->HText4, &panel->HText5, &panel->HText6};
  }
  std::array<Object*, 6> arrows() {
    return {ui->Arrow1.get(), ui->Arrow2.get(), ui->Arrow3.get(),
            ui->Arrow4.get(), ui->Arrow5.get(), ui->Arrow6.get()};
  }
  std::array<Button*, 6> buttons() {
    return {ui->oneButton.get(),  ui->twoButton.get(),  ui->threeButton.get(),
            ui->fourButton.get(), ui->fiveButton.get(), ui->sixButton.get()};
  }

  // The panel with its widgets; shown (created and enabled) when asked.
  void makePanel(bool show = true) {
    // Kept hidden while the references are set, because enabling reads the party and writes to
    // these widgets straight away.
    panelObject = world.createObject("Panel", nullptr, false);
    panel = panelObject->addComponent<PanelSync>();
    for (int n = 0; n < 6; ++n) {
      const std::string k = std::to_string(n + 1);
      Image* image = world.createObject("I" + k, panelObject)->addComponent<Image>();
      image->sprite = untouched;
      images()[n]->reset(image);
      levels()[n]->reset(world.createObject("L" + k, panelObject)->addComponent<Text>());
      healths()[n]->reset(world.createObject("H" + k, panelObject)->addComponent<Text>());
    }
    if (show) panelObject->show();
  }
  std::string level(int n) { return (*levels()[n - 1])->text; }
  std::string health(int n) { return (*healths()[n - 1])->text; }
  Color healthColor(int n) { return (*healths()[n - 1])->color; }
  Sprite* image(int n) { return (*images()[n - 1])->sprite; }
  // Which arrows are shown, as a text of six digits.
  std::string shownArrows() {
    // Slot 1 comes first, so "001000" means that only the arrow of slot 3 is shown. One comparison
    // thus also catches an extra arrow left on.
    std::string s;
    for (Object* a : arrows()) s += a->shown() ? '1' : '0';
    return s;
  }
};

TEST_F(Panel, EnablingFillsLinesPicturesAndButtonsFromThePartyAndStore) {
  party({"Sirroden", "Duvorkax", "Mindomin"});
  own("Sirroden", 8, 18.5f);
  own("Duvorkax", 5, -100);
  // own() writes no health when it is 0, so this leaves the key absent, which is not the same as a
  // stored zero.
  own("Mindomin", 3);  // health never stored
  // All start locked, so a button found pressable was unlocked by the panel. Slot 1 staying locked
  // shows that the panel leaves it alone.
  for (Button* b : buttons()) b->interactable = false;
  makePanel();

  EXPECT_EQ(level(1), "Lvl : 8");
  EXPECT_EQ(level(2), "Lvl : 5");
  EXPECT_EQ(level(3), "Lvl : 3");
  EXPECT_EQ(health(1), "18.5/24");
  EXPECT_EQ(healthColor(1), Color::white());
  // The stored -100 is cut to 0 for display, and the line turns red.
  EXPECT_EQ(health(2), "0/21");  // fainted
  EXPECT_EQ(healthColor(2), Color::red());
  EXPECT_EQ(health(3), "16/16");  // never stored: never hurt, full
  EXPECT_EQ(healthColor(3), Color::white());
  for (int n = 4; n <= 6; ++n) {
    EXPECT_EQ(level(n), "--") << n;
    EXPECT_EQ(health(n), "--") << n;
    EXPECT_EQ(healthColor(n), Color::yellow()) << n;
    EXPECT_EQ(image(n), untouched) << n;
  }

  EXPECT_EQ(image(1), sprite("Sirroden"));
  EXPECT_EQ(image(2), untouched);  // outside the panel's picture set
  EXPECT_EQ(image(3), sprite("Mindomin"));

  const std::array<bool, 6> pressable{false, true, true, false, false, false};  // slot 1 untouched
  for (int n = 0; n < 6; ++n) EXPECT_EQ(buttons()[n]->interactable, pressable[n]) << n + 1;
}

// A party creature with no level stored (a starter before its first battle)
// is shown as its first battle will have it: level 5, full at level 5.
TEST_F(Panel, AMissingLevelOfAPartyCreatureReadsAsTheFirstLevel) {
  party({"Gikis", "Trasix"});
  // Only the level is written, to show that a stored level wins over the default of 5.
  EncryptedPrefs::SetInt("TrasixLevel", 7);
  makePanel();
  EXPECT_EQ(level(1), "Lvl : 5");
  EXPECT_EQ(health(1), "20/20");
  EXPECT_EQ(level(2), "Lvl : 7");
}

TEST_F(Panel, StartHidesArrowsThenPointsAtTheCurrentCreature) {
  party({"Sirroden", "Mindomin", "Gikis"});
  // Turned on first, so that the hiding at the start has something to hide.
  for (Object* a : arrows()) a->show();
  makePanel();
  frames(1);
  // No creature chosen yet: slot 1's creature goes first.
  EXPECT_EQ(shownArrows(), "100000");

  hub->currentQuorvet = "Gikis";
  panel->Check();
  EXPECT_EQ(shownArrows(), "001000");

  hub->currentQuorvet = "Zazok";  // in no slot: arrows stay
  panel->Check();
  EXPECT_EQ(shownArrows(), "001000");
}

// Runs with a short and a full party, so the result cannot depend on empty slots matching the
// empty current name. Such a match would move the arrow off slot 1 in the first case only.
TEST_F(Panel, WithNoChoiceTheArrowIsOnSlotOne) {
  for (const std::vector<std::string>& members :
       {std::vector<std::string>{"Sirroden", "Mindomin"},
        std::vector<std::string>{"Sirroden", "Mindomin", "Gikis", "Zazok", "Trasix", "Kriri"}}) {
    SCOPED_TRACE(members.size());
    party(members);
    hub->currentQuorvet = "";
    for (Object* a : arrows()) a->show();
    // The second round reuses the panel already built, so from then on Check() alone has to put
    // the arrows right.
    if (!panel) makePanel();
    frames(1);
    panel->Check();
    EXPECT_EQ(shownArrows(), "100000");
    EXPECT_EQ(hub->currentQuorvet, "");  // compared only, not chosen
  }
}

TEST_F(Panel, ChangeCurrentMovesTheArrowStoresTheChoiceAndPlaysTheButton) {
  party({"Sirroden", "Mindomin", "Gikis"});
  // The slot-2 button's animator sits on its parent.
  Object* holder = world.createObject("Holder2");
  auto* anim = holder->addComponent<Animator>();
  // The button has no animator of its own here, so the recorded play proves that the panel looks
  // on the parent.
  ui->twoButton->object().setParent(holder);
  makePanel();
  frames(1);

  panel->ChangeCurrentQVT(2);
  EXPECT_EQ(hub->currentQuorvet, "Mindomin");
  EXPECT_EQ(EncryptedPrefs::GetString("CurrentQVT"), "Mindomin");
  EXPECT_EQ(shownArrows(), "010000");
  ASSERT_EQ(anim->plays().size(), 1u);
  EXPECT_EQ(anim->plays()[0].state, "BigScale1");
  EXPECT_TRUE(anim->plays()[0].fromStart);

  // An empty slot is copied as it is, which means slot 1 again.
  panel->ChangeCurrentQVT(5);
  EXPECT_EQ(hub->currentQuorvet, "");
  EXPECT_EQ(EncryptedPrefs::GetString("CurrentQVT"), "");
  EXPECT_EQ(shownArrows(), "100000");
}

// A slot number outside 1 to 6 changes no choice, yet the rest of the call still runs: the current
// name is stored and the panel refreshed.
TEST_F(Panel, ChangeCurrentOutsideTheSlotsStillStoresAndRefreshes) {
  party({"Sirroden", "Mindomin"});
  own("Sirroden", 8);
  makePanel();
  hub->currentQuorvet = "Sirroden";
  panel->ChangeCurrentQVT(1);
  // Changes the level, the hub and the store behind the panel's back. Each expectation after the
  // call then shows one part of the refresh: the text reads 9, the store loses its "x" and the
  // arrow moves to slot 2.
  own("Sirroden", 9);
  hub->currentQuorvet = "Mindomin";
  EncryptedPrefs::SetString("CurrentQVT", "x");

  panel->ChangeCurrentQVT(7);
  EXPECT_EQ(hub->currentQuorvet, "Mindomin");
  EXPECT_EQ(EncryptedPrefs::GetString("CurrentQVT"), "Mindomin");
  EXPECT_EQ(level(1), "Lvl : 9");
  EXPECT_EQ(shownArrows(), "010000");
}

TEST_F(Panel, ButtonsFollowThePartyOnlyWhenThePanelIsEnabledAgain) {
  party({"Sirroden"});
  makePanel();
  EXPECT_FALSE(ui->twoButton->interactable);

  party({"Sirroden", "Trasix"});
  // These two calls pick up the new creature's level text but leave its button locked; only hiding
  // and showing the panel unlocks it.
  panel->Check();
  panel->CheckHealth();
  EXPECT_EQ(level(2), "Lvl : 5");
  EXPECT_FALSE(ui->twoButton->interactable);

  panelObject->hide();
  panelObject->show();
  EXPECT_TRUE(ui->twoButton->interactable);
}

TEST_F(Panel, EnablingClearsTheResolversEnemyFaintedFlag) {
  party({"Sirroden"});
  // Created before the panel, which has to find it by itself, as the test never sets E.
  auto* executer = world.createObject("Battle")->addComponent<Executer>();
  makePanel();
  EXPECT_EQ(panel->E.get(), executer);
  executer->enemy_died = true;
  panelObject->hide();
  // Hiding must not clear the flag, so the reset is tied to enabling alone.
  EXPECT_TRUE(executer->enemy_died);
  panelObject->show();
  EXPECT_FALSE(executer->enemy_died);
}

}  // namespace
