// The skin picker: labels by stored language, the current skin's picture,
// choosing and equipping a skin in the encrypted store.
#include <gtest/gtest.h>

#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "frontend/SkinPanel.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// The panel is built hidden so that a test can store its preferences between SetUp and the first
// show. The components read the store when shown, so a value stored after that first show tests a
// different path from one stored before it.
struct SkinFixture : ::testing::Test {
  World world;
  Object* panel = nullptr;
  SkinPanel* skins = nullptr;
  Sprite* scenePicture = nullptr;

  void SetUp() override {
    panel = world.createObject("SkinPanel", nullptr, false);
    skins = panel->addComponent<SkinPanel>();
    skins->FreeTxt = text("Free");
    // Hidden here so that a test can tell that showing the panel reveals this label.
    skins->FreeTxt->object().hide();
    skins->Title = text("Title");
    skins->CurrentSkin = text("CurrentSkin");
    skins->Equip = text("Equip");
    skins->CurIMG = world.createObject("CurIMG", panel)->addComponent<Image>();
    // Kept so that a test can tell a picture left alone from one that was replaced, by comparing
    // pointers and not names.
    scenePicture = world.assets().sprite("ScenePicture");
    skins->CurIMG->sprite = scenePicture;
    // Pairs the address of a sprite field with a skin name, so the field Anna gets the sprite
    // "AnnaPicture". The first entry is spelled std::pair because it gives the list its element
    // type; the brace-only entries then convert to it.
    for (auto [field, name] : {std::pair{&skins->Tarvo, "Tarvo"}, {&skins->Dastro, "Dastro"},
                               {&skins->Pelliver, "Pelliver"}, {&skins->Malvus, "Malvus"},
                               {&skins->Dude1, "Dude1"}, {&skins->Anna, "Anna"}})
      *field = world.assets().sprite(std::string(name) + "Picture");
    skins->EquipButton = world.createObject("EquipButton", panel)->addComponent<Button>();
  }
  // The text "scene" is a marker: a label that still reads "scene" after showing was not
  // translated.
  Ref<Text> text(const std::string& name) {
    auto* t = world.createObject(name, panel)->addComponent<Text>();
    t->text = "scene";
    return t;
  }
  // Needs a sprite on CurIMG, which SetUp provides; a null sprite would be dereferenced.
  const std::string& picture() const { return skins->CurIMG->sprite->name; }
  void reshow() {
    panel->hide();
    panel->show();
  }
};

// Language 2 is stored after the component was added and is still used, so the read belongs to the
// first showing. The later change to 1 followed by a reshow leaves the Spanish labels, which
// proves that the value is not read again.
TEST_F(SkinFixture, NothingStoredKeepsTheScenePictureAndLabelsByLanguage) {
  Prefs::SetInt("Language", 2);
  panel->show();
  EXPECT_TRUE(skins->FreeTxt->object().shown());
  EXPECT_EQ(skins->FreeTxt->text, "Gratis");
  EXPECT_EQ(skins->Title->text, "Pieles");
  EXPECT_EQ(skins->CurrentSkin->text, "Piel actual");
  EXPECT_EQ(skins->Equip->text, "Equipo");
  EXPECT_EQ(skins->CurIMG->sprite, scenePicture);
  EXPECT_FALSE(skins->EquipButton->interactable);
  // The language is read once, when the panel is created.
  Prefs::SetInt("Language", 1);
  reshow();
  EXPECT_EQ(skins->Title->text, "Pieles");
}

TEST_F(SkinFixture, LanguagesOtherThanEnglishAndSpanishLeaveTheLabels) {
  Prefs::SetInt("Language", 4);
  panel->show();
  EXPECT_EQ(skins->Title->text, "scene");
  // The first panel has already taken language 4, so English needs a new panel, built here in a
  // second world. CurrentSkin, Equip and the skin sprites are left unassigned, so showing has to
  // cope without them.
  World english;
  Prefs::SetInt("Language", 1);
  Object* o = english.createObject("p", nullptr, false);
  auto* s = o->addComponent<SkinPanel>();
  s->FreeTxt = english.createObject("f", o)->addComponent<Text>();
  s->Title = english.createObject("t", o)->addComponent<Text>();
  s->CurIMG = english.createObject("i", o)->addComponent<Image>();
  s->EquipButton = english.createObject("b", o)->addComponent<Button>();
  o->show();
  EXPECT_EQ(s->FreeTxt->text, "Free");
  EXPECT_EQ(s->Title->text, "Skins");
}

TEST_F(SkinFixture, ChoosingAndEquippingASkin) {
  EncryptedPrefs::SetString("Character", "Tarvo");
  panel->show();
  EXPECT_EQ(picture(), "TarvoPicture");
  skins->ChangeCharacter("Anna");
  EXPECT_EQ(skins->CharacterToBuy, "Anna");
  EXPECT_TRUE(skins->EquipButton->interactable);
  // Choosing the worn skin must switch the button off again after Anna had switched it on, so the
  // button follows the latest choice and does not stay enabled.
  skins->ChangeCharacter("Tarvo");  // the skin already worn
  EXPECT_FALSE(skins->EquipButton->interactable);
  skins->ChangeCharacter("Anna");
  skins->EquipPerson();
  EXPECT_EQ(EncryptedPrefs::GetString("Character"), "Anna");
  EXPECT_EQ(skins->currentCharacter, "Anna");
  EXPECT_EQ(picture(), "AnnaPicture");
  EXPECT_FALSE(skins->EquipButton->interactable);
  // A second showing takes the skin from the store, so the picture has to agree with what
  // EquipPerson wrote.
  reshow();
  EXPECT_EQ(picture(), "AnnaPicture");
}

TEST_F(SkinFixture, AnUnknownOrMissingChoiceChangesNothing) {
  EncryptedPrefs::SetString("Character", "Nobody");
  panel->show();
  EXPECT_EQ(skins->CurIMG->sprite, scenePicture);
  skins->EquipPerson();  // nothing chosen yet
  // An unrecognised name is not kept as the choice, so the EquipPerson below is refused just like
  // the one before it. That makes two warnings, one for each refused call, and the stored "Nobody"
  // stays.
  skins->ChangeCharacter("Zed");
  EXPECT_FALSE(skins->EquipButton->interactable);
  skins->EquipPerson();
  EXPECT_EQ(EncryptedPrefs::GetString("Character"), "Nobody");
  EXPECT_EQ(world.log().count(LogLevel::Warning, "no skin chosen to equip"), 2);
}

// The menu scene's panel: opened from the menu's options, a skin chosen and
// equipped with its buttons, and still worn when the menu is opened again.
TEST(SkinPanelInTheMenu, PicksAndKeepsASkin) {
  World world{testsupport::memoryStore()};
  auto open = [&] {
    world.loadScene("Menu");
    world.frame();
  };
  auto click = [&](const std::string& path) {
    // ASSERT_NE returns from this lambda only. After a missing path the test body carries on, with
    // the failure recorded.
    Object* o = world.find("Canvas")->child(path);
    ASSERT_NE(o, nullptr) << path;
    o->getComponent<Button>()->click();
    world.frame();
  };
  open();
  click("RegularScreen/Options/SkinsButton");
  Object* panel = world.find("Canvas")->child("SkinPanel");
  ASSERT_TRUE(panel->shown());
  auto* skins = panel->getComponent<SkinPanel>();
  EXPECT_EQ(skins->Title->text, "Skins");  // the menu stored English
  EXPECT_FALSE(skins->EquipButton->interactable);
  click("SkinPanel/Skins/Anna");
  EXPECT_TRUE(skins->EquipButton->interactable);
  click("SkinPanel/EquipButton");
  EXPECT_EQ(EncryptedPrefs::GetString("Character"), "Anna");
  EXPECT_EQ(skins->CurIMG->sprite->name, "SkinAnna");
  click("SkinPanel/Close");
  EXPECT_FALSE(panel->shown());

  open();
  click("RegularScreen/Options/SkinsButton");
  // Looked up again because the scene was loaded anew; the earlier pointer belongs to the first
  // opening. The world, and with it the store, is the same, which is how Anna is remembered.
  panel = world.find("Canvas")->child("SkinPanel");
  EXPECT_EQ(panel->getComponent<SkinPanel>()->CurIMG->sprite->name, "SkinAnna");
}

}  // namespace
