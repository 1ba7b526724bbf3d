// The story battle panel: run button and trainer markers by battle kind, the
// move buttons, command labels by language, and the bag, ball and switch handlers.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/BattlePanel_Story.h"
#include "battle/MoveImageUpdater.h"
#include "battle/MoveList_Story.h"
#include "engine/core/World.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/TestWorld.h"
#include "world/Audio_Story.h"
#include "world/Manager.h"
#include "world/Player_Story.h"

using namespace engine;

namespace {

using testsupport::kFrame50;

// A button with a child text, as the scenes build them.
struct LabelledButton {
  // Both pointers are borrowed: the world that made the objects owns them.
  Button* button;
  Text* text;
};

// The text sits on a child object named "Text". That link matters, because the panel is handed
// just the button for its commands and has to reach the label from there.
LabelledButton labelledButton(World& w, const std::string& name, Object* parent) {
  Object* o = w.createObject(name, parent);
  Object* label = w.createObject("Text", o);
  return {o->addComponent<Button>(), label->addComponent<Text>()};
}

// Members are initialised in the order they are declared, so the world has to come first: the
// others are made in it and point into it. It is also destroyed after them.
struct Panel : ::testing::Test {
  World world;
  Player_Story* hub = world.createObject("Player")->addComponent<Player_Story>();
  MoveList_Story* turns = world.createObject("Turns")->addComponent<MoveList_Story>();
  Manager* manager = world.createObject("Manager")->addComponent<Manager>();
  Audio_Story* sounds = world.createObject("Audio")->addComponent<Audio_Story>();
  // Created hidden, so that each test sets the battle flags first and decides when the first
  // showing happens.
  Object* panelObject = world.createObject("BattlePanel", nullptr, false);
  BattlePanel_Story* panel = panelObject->addComponent<BattlePanel_Story>();
  MoveImageUpdater* icons = panelObject->addComponent<MoveImageUpdater>();
  std::array<LabelledButton, 4> moves{};
  LabelledButton run{}, sw{}, bag{};
  std::array<Image*, 6> markers{};
  Object* bagPanel = world.createObject("Bag", panelObject);
  Object* enemyPanel = world.createObject("EnemyPanel", panelObject);
  Object* switchPanel = world.createObject("SwitchPanel", nullptr, false);

  void SetUp() override {
    Object* sfx = world.createObject("SFX", &manager->object());
    manager->SFX = sfx->addComponent<AudioSource>();
    sounds->SFX1 = world.assets().clip("SFX1");
    sounds->BagNoise = world.assets().clip("BagNoise");
    // The panel is given the move texts but not their buttons, while the tests expect the buttons
    // to change too; text and button therefore have to hang together as the scenes build them.
    for (int i = 0; i < 4; ++i) moves[i] = labelledButton(world, "Move" + std::to_string(i + 1), panelObject);
    panel->move1Txt = moves[0].text;
    panel->move2Txt = moves[1].text;
    panel->move3Txt = moves[2].text;
    panel->move4Txt = moves[3].text;
    run = labelledButton(world, "Run", panelObject);
    sw = labelledButton(world, "Switch", panelObject);
    bag = labelledButton(world, "BagButton", panelObject);
    panel->RunButton = run.button;
    panel->SwitchButton = sw.button;
    panel->BagButton = bag.button;
    // Pointers to the six separately named fields let one loop make and wire the markers, Marker0
    // going to one and Marker5 to six.
    std::array<Ref<Image>*, 6> fields = {&panel->one, &panel->two,  &panel->three,
                                         &panel->four, &panel->five, &panel->six};
    for (int i = 0; i < 6; ++i) {
      markers[i] = world.createObject("Marker" + std::to_string(i), panelObject)->addComponent<Image>();
      fields[i]->reset(markers[i]);
    }
    panel->bagPanel = bagPanel;
    panel->enemyPanel = enemyPanel;
    panel->quorvetPanel = switchPanel;
    // Starts not pressable, so that the switch handler's enabling of it can be seen.
    switchPanel->addComponent<Button>()->interactable = false;
    panel->blk = world.createObject("blk")->addComponent<Image>();
    panel->guiderText = world.createObject("Guide", nullptr, false)->addComponent<Text>();
    icons->One = world.createObject("Icon1")->addComponent<Image>();
    icons->Default = world.assets().sprite("Default");
    icons->Normal = world.assets().sprite("Normal");
    turns->Move1 = "Tackle";
    // The panel is still hidden during this frame, so its first showing is left to the test.
    world.frame(kFrame50);  // the scene's own components have started
  }
  // Not the opposite of markersHidden: with three of the six markers shown, both return false. A
  // test that expects either one thus requires all six to agree.
  bool markersShown() const {
    for (Image* m : markers)
      if (!m->object().shown()) return false;
    return true;
  }
  bool markersHidden() const {
    for (Image* m : markers)
      if (m->object().shown()) return false;
    return true;
  }
  // Counts since the world was made, not since the last call, so the numbers the tests expect are
  // running totals.
  int oneShots(const std::string& clip) {
    return world.module<AudioModule>().count(AudioEvent::Kind::OneShot, clip);
  }
};

TEST_F(Panel, BattleKindSetsTheRunButtonAndMarkersAtEveryShowing) {
  hub->trainerBattle = true;
  panelObject->show();
  world.frame(kFrame50);
  EXPECT_FALSE(run.button->interactable);
  EXPECT_TRUE(markersShown());
  EXPECT_FALSE(bagPanel->shown());

  panelObject->hide();
  // Opened again by hand so that the second showing has something to close.
  bagPanel->show();
  hub->trainerBattle = false;
  hub->wildQuorvetBattle = true;
  // No frame runs between this showing and the checks, so the panel has to refresh itself as it is
  // shown, not just when it first starts.
  panelObject->show();
  EXPECT_TRUE(run.button->interactable);
  EXPECT_TRUE(markersHidden());
  EXPECT_FALSE(bagPanel->shown());

  // Neither flag: both stay as they are.
  panelObject->hide();
  hub->wildQuorvetBattle = false;
  // Set against the value that the wild battle left, so a write by the panel would be noticed. The
  // markers should keep the hidden state from that same battle.
  run.button->interactable = false;
  panelObject->show();
  EXPECT_FALSE(run.button->interactable);
  EXPECT_TRUE(markersHidden());
}

TEST_F(Panel, EmptySlotsTwoToFourAreNotPressableAndSlotOneIsNeverChanged) {
  // The first two buttons start opposite to what their moves suggest: slot one holds Tackle but is
  // not pressable, slot two is empty but pressable. Slot one has to stay as it is and slot two has
  // to change.
  moves[0].button->interactable = false;
  moves[1].button->interactable = true;
  panelObject->show();
  EXPECT_EQ(moves[0].text->text, "Tackle");
  EXPECT_FALSE(moves[0].button->interactable);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(moves[i].text->text, "--") << i;
    EXPECT_FALSE(moves[i].button->interactable) << i;
  }
  EXPECT_EQ(icons->One->sprite, icons->Normal);
  EXPECT_EQ(oneShots("SFX1"), 1);

  // The panel is already showing, so the new move is picked up by calling the refresh directly.
  // Slot three turns pressable, while slot two, still empty, stays off.
  turns->Move3 = "Ember";
  panel->FightButtonConfiguration();
  EXPECT_EQ(moves[2].text->text, "Ember");
  EXPECT_TRUE(moves[2].button->interactable);
  EXPECT_FALSE(moves[1].button->interactable);
}

TEST_F(Panel, BallsDoNothingInATrainerBattleAndFadeAroundTheThrowOtherwise) {
  panelObject->show();
  world.frame(kFrame50);
  // In a trainer battle the ball is refused before any effect: no sound is played and the cover
  // image keeps its full alpha of 1.
  hub->trainerBattle = true;
  panel->UseBall("Capsora");
  EXPECT_EQ(oneShots("BagNoise"), 0);
  EXPECT_FLOAT_EQ(panel->blk->fadeAlpha(), 1.0f);

  hub->trainerBattle = false;
  // A fade of zero length makes the cover transparent at once, so an alpha above zero further down
  // can come from the throw alone.
  panel->blk->crossFadeAlpha(0, 0);
  bagPanel->show();
  panel->UseBall("Capsora");
  EXPECT_EQ(oneShots("BagNoise"), 2);
  EXPECT_EQ(panel->blk->color, Color::black());
  // The order matters to the player: at 0.3 s the cover is coming in and the bag is still open, by
  // 0.6 s the bag has closed behind it, and by 1.2 s the cover is clear again.
  world.runFor(0.3);
  EXPECT_GT(panel->blk->fadeAlpha(), 0.0f);
  EXPECT_TRUE(bagPanel->shown());
  world.runFor(0.3);
  EXPECT_FALSE(bagPanel->shown());
  world.runFor(0.6);
  EXPECT_FLOAT_EQ(panel->blk->fadeAlpha(), 0.0f);
}

TEST_F(Panel, RunSwitchAndBagHandlers) {
  panelObject->show();
  panel->SwitchQuorvet();
  EXPECT_TRUE(switchPanel->shown());
  EXPECT_TRUE(switchPanel->getComponent<Button>()->interactable);
  EXPECT_EQ(oneShots("SFX1"), 2);  // the showing's refresh, then the switch

  panel->Bag(1);
  EXPECT_FALSE(enemyPanel->shown());
  panel->Inc(1);
  // The total covers both calls above, Bag(1) and Inc(1).
  EXPECT_EQ(oneShots("BagNoise"), 2);

  // The guide text was created hidden, so running has to show it as well as set its words, and it
  // has to close the panel.
  panel->Run();
  EXPECT_TRUE(panel->guiderText->object().shown());
  EXPECT_EQ(panel->guiderText->text, "Ran");
  EXPECT_FALSE(panelObject->shown());
}

TEST(PanelLabels, CommandButtonsFollowTheSystemLanguage) {
  struct Case {
    SystemLanguage lang;
    const char *sw, *bag, *run;
  };
  // Other and Russian both expect the English words: a language without labels of its own falls
  // back to them.
  for (Case c : {Case{SystemLanguage::Korean, "스위치", "가방", "운영"},
                 Case{SystemLanguage::Portuguese, "Interruptor", "Bolsa", "Corre"},
                 Case{SystemLanguage::Spanish, "Cambiar", "Bolso", "correr"},
                 Case{SystemLanguage::Thai, "สวิตซ์", "ถุง", "วิ่ง"},
                 Case{SystemLanguage::Other, "Switch", "Bag", "Run"},
                 Case{SystemLanguage::Russian, "Switch", "Bag", "Run"}}) {
    // A new world for each case keeps one language's labels out of the next. The language is set
    // before the panel exists, as the labels are read after a single frame. There is no hub, turn
    // engine or move text here, so the panel's first frame also has to work without them.
    World world;
    world.app().setSystemLanguage(c.lang);
    Object* o = world.createObject("BattlePanel");
    auto* panel = o->addComponent<BattlePanel_Story>();
    LabelledButton sw = labelledButton(world, "Switch", o), bag = labelledButton(world, "Bag", o),
                   run = labelledButton(world, "Run", o);
    panel->SwitchButton = sw.button;
    panel->BagButton = bag.button;
    panel->RunButton = run.button;
    world.frame(kFrame50);
    EXPECT_EQ(sw.text->text, c.sw);
    EXPECT_EQ(bag.text->text, c.bag);
    EXPECT_EQ(run.text->text, c.run);
  }
}

}  // namespace
