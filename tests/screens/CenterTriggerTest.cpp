/*
 * Tests a healing counter by calling its trigger directly, stepping the world's clock and reading
 * what changed: the guide text, the nurse's animator flags, the six display materials and the
 * player's controls. The fixture builds the whole counter in makeCentre(), and the tests then
 * compare its pointers and short text summaries. A test that checks times measures them from the
 * moment of entry, because makeCentre() has already run frames.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ScreenWorld.h"
#include "creatures/Prefs.h"
#include "engine/animation/Animator.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "screens/CenterTrigger.h"
#include "screens/ImageHolder.h"
#include "screens/PanelSync.h"
#include "world/FirstPersonController.h"

using namespace engine;

namespace {

struct Centre : screentest::ScreenWorld {
  CenterTrigger* centre = nullptr;
  ImageHolder* images = nullptr;
  PanelSync* panel = nullptr;
  Animator* nurse = nullptr;
  Material* screenMaterial = world.assets().material("Screen");
  Material* idle = world.assets().material("Idle");
  // In the order of the trigger's s1 to s6; materials() prints them in that order.
  std::array<MeshRenderer*, 6> displays{};
  Collider* player = nullptr;

  Material* material(const std::string& species) { return world.assets().material(species); }

  // The language is stored before the counter is shown, because the trigger takes it up into its l
  // while being created. Calling this again in one test adds a second set of objects to the same
  // world and points the fixture at the new ones.
  void makeCentre(int language = 0) {
    Prefs::SetInt("Language", language);
    hub->FP.reset(hub->object().addComponent<FirstPersonController>());
    hub->UJ.reset(world.createObject("Joystick")->addComponent<Joystick>());
    player = world.createObject("Body")->addComponent<BoxCollider>();
    player->object().setTag("Player");

    Object* panelObject = world.createObject("Panel", nullptr, false);
    panel = panelObject->addComponent<PanelSync>();
    panel->HText1.reset(world.createObject("H1", panelObject)->addComponent<Text>());
    panelObject->show();

    // Stays hidden until the holder, displays and nurse are wired up, so that the trigger does not
    // start with empty references. The holder sits on the same object, where the trigger is
    // expected to find it.
    Object* counter = world.createObject("Counter", nullptr, false);
    images = counter->addComponent<ImageHolder>();
    for (const auto& e : SpeciesPictures::Entries())
      if (e.material) images->*(e.material) = material(std::string(e.species));
    images->_mat = idle;
    centre = counter->addComponent<CenterTrigger>();
    // Addresses of the fields, so that index n fills s1 to s6 in turn: display 0 goes to s1,
    // display 5 to s6.
    const std::array fields{&centre->s1, &centre->s2, &centre->s3, &centre->s4, &centre->s5, &centre->s6};
    for (int n = 0; n < 6; ++n) {
      displays[n] = world.createObject("Display" + std::to_string(n + 1))->addComponent<MeshRenderer>();
      displays[n]->setMaterial(screenMaterial);
      fields[n]->reset(displays[n]);
    }
    nurse = world.createObject("Nurse")->addComponent<Animator>();
    centre->nurseAnim.reset(nurse);
    counter->show();
    frames(2);
  }
  Text& guide() { return *ui->GuiderText; }
  // Both flags must agree. If both or neither were set, talking() and idling() would both be
  // false, so a half-finished switch fails either check.
  bool talking() { return nurse->GetBool("Talk") && !nurse->GetBool("Idle"); }
  bool idling() { return !nurse->GetBool("Talk") && nurse->GetBool("Idle"); }
  // One mark per display, each followed by a space, the last included: "-" for the untouched
  // screen, "i" for idle, otherwise the first two letters of the material's name. Sirroden and
  // Mindomin on the first two give "Si Mi - - - - ".
  std::string materials() {
    std::string s;
    for (MeshRenderer* d : displays) {
      Material* m = d->sharedMaterial();
      s += m == screenMaterial ? "-" : m == idle ? "i" : m->name.substr(0, 2);
      s += ' ';
    }
    return s;
  }
};

TEST_F(Centre, CreationFindsServicesAndTheHolderBesideIt) {
  makeCentre(2);
  EXPECT_EQ(centre->p.get(), hub);
  EXPECT_EQ(centre->ui.get(), ui);
  EXPECT_EQ(centre->ps.get(), panel);
  EXPECT_EQ(centre->im.get(), images);
  EXPECT_EQ(centre->l, 2);
}

TEST_F(Centre, HealingSequenceRunsItsTimeline) {
  party({"Sirroden", "Mindomin", "Duvorkax"});
  own("Sirroden", 8, 5);
  makeCentre();
  // Pushed off centre so that the return to zero at 8 seconds can be seen.
  hub->UJ->setAxes(Vec2(0.5f, -1));
  const float t0 = world.time();
  centre->OnTriggerEnter(*player);

  EXPECT_FALSE(hub->FP->enabled());
  EXPECT_TRUE(guide().object().shown());
  EXPECT_EQ(guide().text, "Hello! Hold on just a second!");
  EXPECT_TRUE(talking());

  until(t0 + 1);
  EXPECT_TRUE(idling());
  // Checks 0.02 seconds before a change pair with checks at the change, here 1.98 and 2, so an
  // early step fails as well as a late one.
  until(t0 + 1.98f);
  EXPECT_EQ(materials(), "- - - - - - ");
  until(t0 + 2);
  EXPECT_EQ(materials(), "Si - - - - - ");
  until(t0 + 3);
  EXPECT_EQ(materials(), "Si Mi - - - - ");
  until(t0 + 7.98f);
  EXPECT_EQ(materials(), "Si Mi - - - - ");  // Duvorkax has no display picture
  EXPECT_FALSE(hub->FP->enabled());

  until(t0 + 8);  // healed from 5 to full, and the panel shows it at once
  EXPECT_TRUE(hub->FP->enabled());
  EXPECT_TRUE(nearlyEqual(hub->UJ->rawAxes(), Vec2(0, 0)));
  EXPECT_FLOAT_EQ(EncryptedPrefs::GetFloat("SirrodenHealth"), 24);
  EXPECT_EQ(panel->HText1->text, "24/24");
  EXPECT_EQ(guide().text, "Here you go, they're all set!");
  EXPECT_TRUE(talking());

  until(t0 + 9);
  EXPECT_TRUE(idling());
  until(t0 + 10.48f);
  EXPECT_TRUE(guide().object().shown());
  until(t0 + 10.5f);
  EXPECT_FALSE(guide().object().shown());
  // All six turn idle, including the four that never showed a picture.
  EXPECT_EQ(materials(), "i i i i i i ");
}

TEST_F(Centre, GreetingFollowsTheLanguageAndTheClosingLineIsEnglish) {
  struct Case {
    int language;
    const char* greeting;
  };
  // Languages 0 and 1 share the English greeting. 4 and -1 have none, so the text set beforehand
  // must survive entry.
  const Case cases[] = {{0, "Hello! Hold on just a second!"},
                        {1, "Hello! Hold on just a second!"},
                        {2, "¡Hola! ¡Cabo en sólo un segundo!"},
                        {4, "earlier line"},
                        {-1, "earlier line"}};
  for (const Case& c : cases) {
    centre = nullptr;
    makeCentre(c.language);
    party({"Sirroden"});
    guide().text = "earlier line";
    const float t0 = world.time();
    centre->OnTriggerEnter(*player);
    EXPECT_EQ(guide().text, c.greeting) << c.language;
    until(t0 + 8);
    EXPECT_EQ(guide().text, "Here you go, they're all set!") << c.language;
    // Runs the sequence to its end; otherwise this round's closing steps would fall into the next
    // round, which shares the guide text.
    until(t0 + 10.5f);
  }
}

TEST_F(Centre, OnlyThePlayerStartsIt) {
  party({"Sirroden"});
  makeCentre();
  // Differs from the accepted tag only in its capital, so the match must be case-sensitive.
  player->object().setTag("player");
  centre->OnTriggerEnter(*player);
  frames(150);
  EXPECT_TRUE(hub->FP->enabled());
  EXPECT_FALSE(guide().object().shown());
  EXPECT_EQ(materials(), "- - - - - - ");
}

// Calls Checker() without a trigger entry. Numbers count from 1, and 0, 7 and -1 change nothing.
// Kondi in second place has no picture, so display 2 keeps its screen and the later species do not
// move up.
TEST_F(Centre, CheckerIgnoresOtherNumbersAndSpeciesOutsideTheSet) {
  party({"Plambiko", "Kondi", "Flunol", "Sirroden", "Zazok", "Gikis"});
  makeCentre();
  for (int s : {0, 7, -1}) centre->Checker(s);
  EXPECT_EQ(materials(), "- - - - - - ");
  for (int s = 1; s <= 6; ++s) centre->Checker(s);
  EXPECT_EQ(materials(), "Pl - Fl Si Za Gi ");
}

}  // namespace
