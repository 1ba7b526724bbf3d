// The evolution panel: button states per slot and species, and the
// evolution sequence.
#include "WarpWorld.h"
#include "creatures/EncryptedPrefs.h"
#include "screens/PanelSync.h"
#include "world/EvolutionTable.h"

using namespace engine;
using namespace warptest;

namespace {

// Gives each of the six slots its own button, picture and sprite. Because the sprites differ,
// refreshed() can tell a button that took its slot's picture from one that kept the scene's
// sprite.
struct Evolution : WarpWorld {
  PanelSync* ps = nullptr;
  Button* buttons[6] = {};
  Image* pictures[6] = {};
  Sprite sprites[6];
  Sprite sceneSprite{"scene"};

  void SetUp() override {
    WarpWorld::SetUp();
    ps = world.createObject("Party", nullptr, false)->addComponent<PanelSync>();
    manager->ps = ps;
    // Arrays of pointers to the separately named fields let the loop below fill them by index,
    // with slot n at index n - 1.
    Ref<Image>* images[] = {&ps->I1, &ps->I2, &ps->I3, &ps->I4, &ps->I5, &ps->I6};
    Ref<Button>* bttns[] = {&ui->evolveBttn1, &ui->evolveBttn2, &ui->evolveBttn3,
                            &ui->evolveBttn4, &ui->evolveBttn5, &ui->evolveBttn6};
    for (int i = 0; i < 6; ++i) {
      sprites[i].name = "slot" + std::to_string(i + 1);
      pictures[i] = world.createObject("I", &ps->object())->addComponent<Image>();
      pictures[i]->sprite = &sprites[i];
      *images[i] = pictures[i];
      Object* b = world.createObject("Evolve", ui->evoPanel.get());
      buttons[i] = b->addComponent<Button>();
      buttons[i]->image = b->addComponent<Image>();
      buttons[i]->image->sprite = &sceneSprite;
      // Starting enabled makes a button that was switched off differ from one that was left alone.
      buttons[i]->interactable = true;
      *bttns[i] = buttons[i];
    }
  }
  // Writes only the slots that are named, and only into the hub's fields; the other slots keep
  // what they held and nothing is stored. Slot numbers run from 1 to 6, since they index the array
  // directly.
  void party(std::initializer_list<std::pair<int, const char*>> slots) {
    std::string* fields[] = {&hub->Slot1, &hub->Slot2, &hub->Slot3, &hub->Slot4, &hub->Slot5, &hub->Slot6};
    for (auto& [slot, species] : slots) *fields[slot - 1] = species;
  }
  Button& button(int slot) { return *buttons[slot - 1]; }
  bool refreshed(int slot) { return button(slot).image->sprite == &sprites[slot - 1]; }
};

TEST_F(Evolution, ButtonStatesFollowSlotSpeciesAndLevel) {
  party({{1, "Zadeshish"}, {2, "Gikis"}, {3, "Thundok"}, {4, "Sirroden"}, {5, ""}, {6, "Quarox"}});
  EncryptedPrefs::SetInt("ZadeshishLevel", 15);
  EncryptedPrefs::SetInt("SirrodenLevel", 16);
  EncryptedPrefs::SetInt("QuaroxLevel", 7);
  manager->OpenEvoPanel();
  EXPECT_TRUE(ui->evoPanel->shown());
  EXPECT_FALSE(ui->regScreen->shown());
  EXPECT_FALSE(manager->LJoystick->shown());

  struct Row {
    int slot;
    bool refreshed;
    bool interactable;
  };
  const Row rows[] = {{1, true, false},   // level 15 of 16
                      {2, true, false},   // never
                      {3, false, true},   // not known in slot 3: as it was
                      {4, true, true},    // level 16 of 16
                      {5, true, false},   // empty
                      {6, true, true}};   // level 7 of 7
  for (const Row& r : rows) {
    EXPECT_EQ(refreshed(r.slot), r.refreshed) << r.slot;
    EXPECT_EQ(button(r.slot).interactable, r.interactable) << r.slot;
  }
  EXPECT_EQ(button(4).targetGraphic.get(), pictures[3]);
  EXPECT_EQ(button(6).targetGraphic.get(), nullptr);

  // One more level reaches the 16 that Zadeshish needs, and opening the panel again is enough to
  // work out the button's state afresh.
  EncryptedPrefs::SetInt("ZadeshishLevel", 16);
  manager->OpenEvoPanel();
  EXPECT_TRUE(button(1).interactable);
  EXPECT_EQ(button(1).targetGraphic.get(), pictures[0]);
}

TEST_F(Evolution, ASpeciesOutsideItsSlotsLeavesTheButtonAlone) {
  party({{1, "Zazok"}, {2, "Sirroden"}});
  // Button 1 starts disabled and button 2 enabled. Both must stay as they are, which shows that an
  // unmatched species neither disables nor enables its button.
  button(1).interactable = false;
  manager->OpenEvoPanel();
  EXPECT_FALSE(refreshed(1));
  EXPECT_FALSE(button(1).interactable);
  EXPECT_FALSE(refreshed(2));
  EXPECT_TRUE(button(2).interactable);
}

TEST_F(Evolution, SequenceStaysDarkSevenSecondsThenCarriesTheLevelOver) {
  party({{1, "Zadeshish"}});
  EncryptedPrefs::SetInt("ZadeshishLevel", 17);
  // Puts everything the sequence has to restore into the opposite state: mover off, joystick and
  // regular screen hidden, stick pushed and knob moved away from its centre. Otherwise the checks
  // at the end would pass without any restoring.
  mover->setEnabled(false);
  ui->evoPanel->show();
  manager->LJoystick->hide();
  ui->regScreen->hide();
  stick->setAxes(Vec2(1, 1));
  knob->setAnchoredPosition(Vec2(9, 9));
  manager->CheckEvolution(1);
  EXPECT_FALSE(ui->evoPanel->shown());
  // The two runs stop at 6.9 and 7.1 seconds, on either side of the change. Before it the screen
  // is black and neither the level nor the current creature has moved.
  world.runFor(6.9);
  EXPECT_FLOAT_EQ(ui->blk->fadeAlpha(), 1.0f);
  EXPECT_EQ(EncryptedPrefs::GetInt("DroltaxLevel"), 0);
  EXPECT_NE(hub->currentQuorvet, "Droltax");
  world.runFor(0.2);
  EXPECT_EQ(EncryptedPrefs::GetInt("DroltaxLevel"), 17);
  EXPECT_EQ(EncryptedPrefs::GetInt("ZadeshishLevel"), 0);  // the creature it was is not owned twice
  EXPECT_EQ(hub->currentQuorvet, "Droltax");
  EXPECT_EQ(hub->Slot1, "Droltax");
  EXPECT_FALSE(button(1).interactable);
  world.runFor(1.0);
  // The message is up at 8.1 seconds while the joystick is still hidden; by 10.1 the message is
  // gone and control is back.
  EXPECT_TRUE(ui->GuiderText->object().shown());
  EXPECT_EQ(ui->GuiderText->text, "Your Zandrel evolved! Come Again!");
  EXPECT_FALSE(manager->LJoystick->shown());
  world.runFor(2.0);
  EXPECT_FALSE(ui->GuiderText->object().shown());
  EXPECT_TRUE(manager->LJoystick->shown());
  EXPECT_TRUE(mover->enabled());
  EXPECT_TRUE(ui->regScreen->shown());
  EXPECT_EQ(stick->rawAxes(), Vec2(0, 0));
  EXPECT_EQ(knob->anchoredPosition(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(ui->blk->fadeAlpha(), 0.0f);
}

TEST_F(Evolution, OtherSlotNumbersDoNothing) {
  party({{1, "Zadeshish"}});
  ui->evoPanel->show();
  // 0 and 7 lie just outside the valid slots. A sequence that starts closes the panel at once, so
  // a panel that is still shown means nothing began.
  manager->CheckEvolution(0);
  manager->CheckEvolution(7);
  world.runFor(0.1);
  EXPECT_TRUE(ui->evoPanel->shown());
}

TEST_F(Evolution, SuccessorsFollowEachLine) {
  const std::pair<const char*, const char*> rows[] = {
      {"Zadeshish", "Droltax"}, {"Droltax", "Rizim"},     {"Sirroden", "Mindomin"}, {"Mindomin", "Plisigox"},
      {"Dreltal", "Vimbolta"},  {"Vimbolta", "Drozembom"}, {"Quarox", "Gikis"},      {"Zazok", "Foshamosh"},
      {"Foshamosh", "Trarni"},  {"Kriri", "Thundok"},     {"Zivash", "Trivish"},    {"Sneda", ""},
      {"Rizim", ""},            {"Boxabi", ""}};
  // An empty successor marks the end of a line, as for Rizim after Zadeshish and Droltax.
  for (auto& [from, to] : rows) EXPECT_EQ(evolution::successor(from), to) << from;
}

TEST_F(Evolution, NothingStartsWithoutASuccessorBelowTheLevelOrWhenTheSuccessorIsTaken) {
  struct Case {
    const char* what;
    int slot;
    const char* species;
    int level;
    const char* slot2;         // the creature in slot 2 when slot 1 evolves
    const char* ownedInBox;    // a species owned but not in the party
  };
  // Each row breaks one condition. Zadeshish at 15 is one level short of 16, and the last two rows
  // have the level but find Droltax already owned, either in the party or outside it.
  const Case cases[] = {
      {"no successor", 2, "Sneda", 16, "Sneda", ""},
      {"below its level", 1, "Zadeshish", 15, "", ""},
      {"not this slot's species", 2, "Sirroden", 20, "Sirroden", ""},
      {"successor in the party", 1, "Zadeshish", 16, "Droltax", ""},
      {"successor in the box", 1, "Zadeshish", 16, "", "Droltax"},
  };
  // The rows share one world, so whatever an earlier row could have changed is set again before
  // each call.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    party({{1, c.slot == 1 ? c.species : "Gikis"}, {2, c.slot2}});
    EncryptedPrefs::SetInt(std::string(c.species) + "Level", c.level);
    // Testing the first character tells an empty name from a given one: "" stores level 0, which
    // means not owned, and "Droltax" stores 5.
    EncryptedPrefs::SetInt("DroltaxLevel", *c.ownedInBox ? 5 : 0);
    hub->currentQuorvet = "Gikis";
    ui->evoPanel->show();
    ui->blk->crossFadeAlpha(0, 0);
    ui->GuiderText->text = "";
    button(c.slot).interactable = true;  // left enabled, as from an earlier opening

    manager->CheckEvolution(c.slot);
    // Longer than the whole sequence, which is over by 10.1 seconds, so one that started wrongly
    // would have left its mark on the values checked below.
    world.runFor(11);
    EXPECT_TRUE(ui->evoPanel->shown());
    EXPECT_FLOAT_EQ(ui->blk->fadeAlpha(), 0.0f);
    EXPECT_EQ(ui->GuiderText->text, "");
    EXPECT_EQ(c.slot == 1 ? hub->Slot1 : hub->Slot2, c.species);
    EXPECT_EQ(hub->currentQuorvet, "Gikis");
    EXPECT_EQ(EncryptedPrefs::GetInt("DroltaxLevel"), *c.ownedInBox ? 5 : 0);
  }
}

TEST_F(Evolution, TheEvolvedSlotsButtonClosesAndShowsTheNewCreature) {
  // A sprite of its own for the new creature, so the check on the button cannot be met by the
  // picture of slot 3.
  Sprite thundok{"thundok"};
  ui->thundok = &thundok;
  party({{1, "Zadeshish"}, {2, "Gikis"}, {3, "Kriri"}});
  EncryptedPrefs::SetInt("KririLevel", 20);
  manager->OpenEvoPanel();
  ASSERT_TRUE(button(3).interactable);

  manager->CheckEvolution(3);
  world.runFor(11);
  EXPECT_EQ(hub->Slot3, "Thundok");
  // The new species has to reach the stored slot as well as the hub's field, or the two would
  // disagree about the party.
  EXPECT_EQ(EncryptedPrefs::GetString("Slot3"), "Thundok");
  EXPECT_EQ(EncryptedPrefs::GetInt("ThundokLevel"), 20);
  EXPECT_FALSE(button(3).interactable);
  EXPECT_EQ(button(3).image->sprite, &thundok);

  // Slot 3 does not know Thundok, so reopening leaves the button as evolving left it.
  manager->OpenEvoPanel();
  EXPECT_FALSE(button(3).interactable);
  EXPECT_EQ(button(3).image->sprite, &thundok);
}

}  // namespace
