// Menu labels from the stored "Language" (rewritten from the device language
// at each menu start) and the pause panel's labels from the device language.
#include <gtest/gtest.h>

#include "creatures/Prefs.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "frontend/MenuLanguage.h"
#include "frontend/PausePanelTranslate.h"

using namespace engine;
using Lang = engine::SystemLanguage;

namespace {

struct MenuTexts : ::testing::Test {
  World world;

  // One menu visit: a controller whose widgets hold the scene's texts; it starts next frame.
  MenuLanguage* visit() {
    // Every visit builds a new controller in the same world, so the stored number survives from
    // one visit to the next as it does between menu starts.
    Object* o = world.createObject("MenuController");
    auto* m = o->addComponent<MenuLanguage>();
    for (auto* field : {&m->GoldText1, &m->Multiplayer, &m->Continue, &m->NewGame, &m->Battle, &m->Peace,
                        &m->NotAvailable, &m->Title, &m->InternetTxt, &m->ChooseMap, &m->DailyReward,
                        &m->askRating, &m->freeMultiplayer}) {
      auto* t = world.createObject("label", o)->addComponent<Text>();
      // A neutral text, so that a label the controller does not write can be told from one it
      // does.
      t->text = "scene";
      *field = t;
    }
    // The fields have to be filled before this frame, because the controller labels them when it
    // starts.
    world.frame();
    return m;
  }
};

TEST_F(MenuTexts, DeviceLanguageSetsTheStoredNumberAndTheLabels) {
  struct Case {
    Lang device;
    int stored;
    const char* cont;
    const char* rating;
  };
  // Spanish and Portuguese share the number 2. Russian stores 4, which has no labels, so the
  // scene's texts stay; Other and Korean store nothing and leave the 0.
  const Case cases[] = {
      {Lang::English, 1, "Continue", "If you enjoyed please leave a rating!"},
      {Lang::Spanish, 2, "Continuar", "Se você gostou, deixe uma classificação!"},
      {Lang::Portuguese, 2, "Continuar", "Se você gostou, deixe uma classificação!"},
      {Lang::Russian, 4, "scene", "scene"},
      {Lang::Other, 0, "scene", "scene"},
      {Lang::Korean, 0, "scene", "scene"},
  };
  for (const Case& c : cases) {
    // Without the reset the rows for Other and Korean would still find the 4 left by Russian.
    Prefs::SetInt("Language", 0);
    world.app().setSystemLanguage(c.device);
    MenuLanguage* m = visit();
    EXPECT_EQ(Prefs::GetInt("Language"), c.stored) << toString(c.device);
    EXPECT_EQ(m->Continue->text, c.cont) << toString(c.device);
    EXPECT_EQ(m->askRating->text, c.rating) << toString(c.device);
    // Holds for every row: this label is not among those the controller writes, even in a language
    // it has texts for.
    EXPECT_EQ(m->NotAvailable->text, "scene");
  }
}

TEST_F(MenuTexts, AChoiceLastsOnOtherDevicesAndUntilTheNextStartOnKnownOnes) {
  world.app().setSystemLanguage(Lang::Other);
  MenuLanguage* m = visit();
  EXPECT_EQ(Prefs::GetInt("Language"), 0);
  EXPECT_EQ(m->Title->text, "scene");
  // The Spanish button.
  Prefs::SetInt("Language", 2);
  // Storing a number changes no label by itself; this call reads it and rewrites them. At a start
  // the same happens after the device language has been looked at.
  m->UpdateLanguage();
  EXPECT_EQ(m->Title->text, "Tindrake");
  EXPECT_EQ(m->DailyReward->text, "¡Recompensa diaria!");
  EXPECT_EQ(m->freeMultiplayer->text, "Obtenha o multiplayer com um pássaro Fire GRÁTIS!");
  // The device language is one the menu does not know, so the stored 2 stays and the new
  // controller's labels follow it.
  m = visit();
  EXPECT_EQ(Prefs::GetInt("Language"), 2);
  EXPECT_EQ(m->GoldText1->text, "¡Oro gratis!");

  // A known device language wins at the next start: the chosen 2 is overwritten with 1 before the
  // labels are written.
  world.app().setSystemLanguage(Lang::English);
  m = visit();
  EXPECT_EQ(Prefs::GetInt("Language"), 1);
  EXPECT_EQ(m->GoldText1->text, "Free Gold!");
}

TEST_F(MenuTexts, AMenuWithoutSomeWidgetsLabelsTheRest) {
  world.app().setSystemLanguage(Lang::Spanish);
  Object* o = world.createObject("MenuController");
  auto* m = o->addComponent<MenuLanguage>();
  // The only field filled in. The other references stay empty and have to be skipped without an
  // error and without stopping the labelling.
  m->NewGame = world.createObject("NewGame", o)->addComponent<Text>();
  world.frame();
  EXPECT_EQ(m->NewGame->text, "Nuevo juego");
  EXPECT_EQ(world.log().count(LogLevel::Error, ""), 0);
}

TEST_F(MenuTexts, PausePanelFollowsTheDeviceLanguage) {
  struct Case {
    Lang device;
    const char* settings;
    const char* catc;
    const char* loadin;
  };
  // In the last three rows the expected words equal the texts the scene already holds, so a panel
  // left as it was passes them too; the first four need a real translation.
  const Case cases[] = {
      {Lang::Korean, "설정", "zandrel 잡기", "로드 중"},
      {Lang::Portuguese, "Configurações", "Pegue o zandrel", "Carregando"},
      {Lang::Spanish, "Configuraciones", "Atrapa el zandrel", "Cargando"},
      {Lang::Thai, "การตั้งค่า", "จับZandrel", "กำลังโหลด"},
      {Lang::English, "Settings", "Catch", "Loading"},
      {Lang::Other, "Settings", "Catch", "Loading"},
      {Lang::Russian, "Settings", "Catch", "Loading"},
  };
  for (const Case& c : cases) {
    world.app().setSystemLanguage(c.device);
    // Hidden at first, so that the six fields are in place before show() lets the component label
    // them.
    Object* panel = world.createObject("Pause", nullptr, false);
    auto* p = panel->addComponent<PausePanelTranslate>();
    // The two arrays run in parallel: entry i is the text the scene gives to the widget behind
    // field i, so their order must stay the same.
    const char* scene[] = {"Settings", "To do", "Collect", "Catch", "Sensitivity", "Loading"};
    Ref<Text>* fields[] = {&p->settings, &p->todo, &p->collect, &p->catc, &p->sensiti, &p->loadin};
    for (int i = 0; i < 6; ++i) {
      auto* t = world.createObject(scene[i], panel)->addComponent<Text>();
      t->text = scene[i];
      *fields[i] = t;
    }
    panel->show();  // labelled on creation
    EXPECT_EQ(p->settings->text, c.settings) << toString(c.device);
    EXPECT_EQ(p->catc->text, c.catc) << toString(c.device);
    EXPECT_EQ(p->loadin->text, c.loadin) << toString(c.device);
  }
}

}  // namespace
