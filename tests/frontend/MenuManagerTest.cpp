// The menu scene's controller over the menu scene itself: the start (intro
// show or result panel), continue and tutorial through the loading screen,
// the episode loads with the locked third episode, and the small buttons.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "creatures/Prefs.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/ui/Widgets.h"
#include "frontend/LoadingScreen.h"
#include "frontend/MenuManager.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Each test gets a new world with its own in-memory store and the menu scene already loaded. The
// world owns the controller, so the menu pointer is of no use once another scene has replaced the
// menu.
struct Menu : ::testing::Test {
  World world{testsupport::memoryStore()};
  MenuManager* menu = nullptr;

  // Stores `played` before the menu loads, as the prologue leaves it.
  void open(int played = 0) {
    // Has to come before loadScene: the menu reads the number when it starts and then chooses
    // between the intro show and the result panel.
    Prefs::SetInt("Played", played);
    world.loadScene("Menu");
    menu = world.findComponent<MenuManager>();
    ASSERT_NE(menu, nullptr);
  }
  void SetUp() override { open(); }
  void seconds(double s) { world.runFor(s); }
  // Finds the root object by the part before the first slash and hands the rest to child():
  // "Canvas/Two/Label" looks up "Canvas", then "Two/Label". Without a slash, find() gives npos and
  // substr() keeps the whole path. A wrong path throws, so the test fails with its name instead of
  // using a null pointer.
  Object& at(const std::string& path) {
    Object* root = world.find(path.substr(0, path.find('/')));
    if (!root) throw std::runtime_error("no " + path);
    Object* o = path.find('/') == std::string::npos ? root : root->child(path.substr(path.find('/') + 1));
    if (!o) throw std::runtime_error("no " + path);
    return *o;
  }
  // A button's click takes effect in the next frame, so one is run here. Methods called straight
  // on the controller need no such frame.
  void click(const std::string& button) {
    at(button).getComponent<Button>()->click();
    world.frame();
  }
  // Counts over the whole life of the world, so the numbers expected within one test add up and do
  // not start again at 0.
  int clicks() { return world.module<AudioModule>().count(AudioEvent::Kind::OneShot, "SFX1"); }
  Animator& canvasAnimator() { return *menu->MenuCanvas->getComponent<Animator>(); }
};

// The empty SetUp keeps the base from opening the menu with Played at 0; the test calls open(1)
// itself.
struct MenuAfterPrologue : Menu {
  void SetUp() override {}
};

TEST_F(Menu, FadesInAndPlaysTheIntroShow) {
  EXPECT_EQ(Prefs::GetInt("Safe"), 0);
  seconds(0.5);
  EXPECT_EQ(Prefs::GetInt("Safe"), 1);
  // The cover is part of the way through clearing. The band leaves room for the frame in which the
  // fade began.
  EXPECT_GT(menu->blk->fadeAlpha(), 0.3f);
  EXPECT_LT(menu->blk->fadeAlpha(), 0.7f);
  seconds(2);  // 2.5 s
  EXPECT_FLOAT_EQ(menu->blk->fadeAlpha(), 0.0f);
  EXPECT_EQ(canvasAnimator().playCount("RegScreenBegin"), 1);
  EXPECT_TRUE(canvasAnimator().plays().back().fromStart);
  EXPECT_FALSE(menu->ResultPanel->shown());

  seconds(10);  // 12.5 s: the white cover is up, nothing removed yet
  EXPECT_TRUE(menu->blk->color == Color::white());
  // First place among its siblings during the show, whereas a new game moves the same cover to the
  // last place.
  EXPECT_EQ(menu->blk->object().siblingIndex(), 0);
  EXPECT_FLOAT_EQ(menu->blk->fadeAlpha(), 1.0f);
  EXPECT_NE(world.find("TempCanvas"), nullptr);
  seconds(1);  // 13.5 s
  EXPECT_EQ(world.find("TempCanvas"), nullptr);
  EXPECT_FALSE(menu->two->shown());
  seconds(4);  // 17.5 s
  EXPECT_TRUE(menu->two->shown());
  EXPECT_LT(menu->blk->fadeAlpha(), 1.0f);
  // 18.5 s on the running clock (0.5 + 2 + 10 + 1 + 4 + 1): the white cover has cleared again and
  // the opening animation has not been replayed.
  seconds(1);
  EXPECT_FLOAT_EQ(menu->blk->fadeAlpha(), 0.0f);
  EXPECT_EQ(canvasAnimator().playCount("RegScreenBegin"), 1);
  EXPECT_EQ(world.log().count(LogLevel::Error), 0);
  EXPECT_EQ(world.log().count(LogLevel::Warning), 0);
}

TEST_F(MenuAfterPrologue, ShowsTheResultPanelOnceInsteadOfTheShow) {
  open(1);
  seconds(0.1);
  EXPECT_TRUE(menu->ResultPanel->shown());
  // The flag is used up by showing the panel, so the next start of the menu plays the show again.
  EXPECT_EQ(Prefs::GetInt("Played"), 0);
  // Longer than the 18.5 s the show needs. The animation never played, TempCanvas is still there
  // and the second screen is hidden, so no step of the show ran.
  seconds(20);
  EXPECT_EQ(canvasAnimator().playCount("RegScreenBegin"), 0);
  EXPECT_NE(world.find("TempCanvas"), nullptr);
  EXPECT_FALSE(menu->two->shown());
}

TEST_F(Menu, ContinueHandsTheLastChapterToTheLoadingScreen) {
  // A number outside 2 to 4 names no chapter scene: the first chapter.
  const std::pair<int, const char*> rows[] = {{0, "Outside"},  {1, "Outside"},  {2, "Outside2"}, {3, "Outside3"},
                                              {4, "Outside4"}, {5, "Outside"},  {-1, "Outside"}};
  for (auto [chapter, scene] : rows) {
    // A new world for each row, so that neither the stored chapter nor the count of click sounds
    // carries over from the row before.
    World fresh{testsupport::memoryStore()};
    // For 0 nothing is stored at all, which makes that row the case of a player without a saved
    // chapter.
    if (chapter) Prefs::SetInt("Scene", chapter);
    fresh.loadScene("Menu");
    fresh.frame();
    Object* loading = fresh.find("Canvas")->child("RegularScreen/ContinueButton");
    loading->getComponent<Button>()->click();
    // The controller's LoadingScreen field is the object; the component of the same name sits on
    // it and holds the scene name.
    Object* screen = fresh.findComponent<MenuManager>()->LoadingScreen.get();
    EXPECT_FALSE(screen->shown());
    fresh.frame();
    EXPECT_TRUE(screen->shown()) << chapter;
    EXPECT_EQ(screen->getComponent<LoadingScreen>()->sceneName, scene) << chapter;
    EXPECT_EQ(fresh.module<AudioModule>().count(AudioEvent::Kind::OneShot, "SFX1"), 1);
  }
}

TEST_F(Menu, TutorialGoesThroughTheLoadingScreen) {
  click("Canvas/RegularScreen/TutorialButton");
  EXPECT_TRUE(menu->LoadingScreen->shown());
  EXPECT_EQ(menu->LoadingScreen->getComponent<LoadingScreen>()->sceneName, "Tutorial");
  EXPECT_EQ(clicks(), 1);
}

TEST_F(Menu, ScenesTheGameLacksKeepTheMenu) {
  // Neither scene is registered, so each call logs a warning and leaves the loading screen hidden.
  // The click sound is still played both times, hence the count of 2.
  menu->LoadCrafting();
  menu->Peace(2);
  EXPECT_FALSE(menu->LoadingScreen->shown());
  EXPECT_EQ(world.log().count(LogLevel::Warning, "\"Map Generator\" is not part of the game"), 1);
  EXPECT_EQ(world.log().count(LogLevel::Warning, "\"World2\" is not part of the game"), 1);
  EXPECT_EQ(clicks(), 2);

  // The same call now succeeds without reopening the menu: whether a scene exists is looked up at
  // each call, not once at the start.
  world.registerScene("World2", nlohmann::json{{"objects", nlohmann::json::array()}});
  menu->Peace(2);
  EXPECT_TRUE(menu->LoadingScreen->shown());
  EXPECT_EQ(menu->LoadingScreen->getComponent<LoadingScreen>()->sceneName, "World2");
}

TEST_F(Menu, NewGameFadesToBlackThenLoadsThePrologue) {
  // An empty scene is enough here, since only the name of the active scene is checked.
  world.registerScene("New", nlohmann::json{{"objects", nlohmann::json::array()}});
  seconds(0.1);
  click("Canvas/RegularScreen/NewButton");
  EXPECT_EQ(menu->CurrentScene, "New");
  EXPECT_TRUE(menu->blk->color == Color::black());
  // The last sibling index is the child count less one, for example 4 among 5 children.
  EXPECT_EQ(menu->blk->object().siblingIndex(),
            static_cast<int>(menu->blk->object().parent()->children().size()) - 1);
  // The click comes 0.1 s after the start, when the opening fade has hardly cleared the cover. A
  // value this low shows that the fade to black begins again from clear.
  EXPECT_LT(menu->blk->fadeAlpha(), 0.1f);
  // The two waits bracket the switch: 0.9 s after the click the menu is still active, at 1.1 s the
  // new scene is.
  seconds(0.9);
  EXPECT_EQ(world.activeSceneName(), "Menu");
  EXPECT_GT(menu->blk->fadeAlpha(), 0.8f);
  seconds(0.2);
  EXPECT_EQ(world.activeSceneName(), "New");
}

TEST_F(Menu, EpisodeThreeStaysLockedUntilEpisodeTwoIsDone) {
  const std::pair<SystemLanguage, const char*> rows[] = {
      {SystemLanguage::Korean, "먼저 두 번째 에피소드를 완료하십시오!"},
      {SystemLanguage::Portuguese, "Complete o segundo episódio primeiro!"},
      {SystemLanguage::Spanish, "¡Completa el segundo episodio primero!"},
      {SystemLanguage::Thai, "ตอนที่สองเสร็จสมบูรณ์!"},
      {SystemLanguage::Russian, "Complete the second episode first!"},
      {SystemLanguage::English, "Complete the second episode first!"},
  };
  // Registered from the start, so the episode lock is the one thing that can hold the load back.
  world.registerScene("3", nlohmann::json{{"objects", nlohmann::json::array()}});
  menu->CScene(3);
  for (auto [language, message] : rows) {
    // The device language changes while the menu stays open, so the message has to be written anew
    // by each LoadScene() call. Russian has no text of its own and gets the English one.
    world.app().setSystemLanguage(language);
    menu->LoadScene();
    EXPECT_TRUE(menu->ThirdEpPanel->shown());
    EXPECT_EQ(menu->ThirdEpPanel->child("Message")->getComponent<Text>()->text, message);
  }
  // An allowed load arrives within 1.05 s, as below, so 2 s without a switch proves that the
  // refused calls left no load waiting.
  seconds(2);
  EXPECT_EQ(world.activeSceneName(), "Menu");

  // The menu is not reopened here either: the stored flag is read when LoadScene() is called.
  Prefs::SetInt("SecondEpisode", 1);
  menu->LoadScene();
  seconds(1.05);
  EXPECT_EQ(world.activeSceneName(), "3");
}

TEST_F(Menu, EpisodeChoice) {
  // 0 to 3 each have their own scene, and the other numbers tried, 7 and -1, fall to "2". The row
  // for 0 comes last, after "3", so its "New" cannot be just the value the menu started with.
  const std::pair<int, const char*> rows[] = {{1, "1"}, {2, "2"}, {7, "2"}, {-1, "2"}, {3, "3"}, {0, "New"}};
  EXPECT_EQ(menu->CurrentScene, "New");
  for (auto [i, scene] : rows) {
    menu->CScene(i);
    EXPECT_EQ(menu->CurrentScene, scene) << i;
  }
}

TEST_F(Menu, FrameRateAndLanguage) {
  // Of the numbers tried, only 1 gives 35 frames; 0, 2 and -3 give 60. The second 1 checks the way
  // back down from 60.
  const std::pair<int, int> rates[] = {{1, 35}, {0, 60}, {2, 60}, {1, 35}, {-3, 60}};
  for (auto [i, fps] : rates) {
    menu->FrameRate(i);
    EXPECT_EQ(world.app().targetFrameRate(), fps) << i;
  }
  Prefs::SetInt("Language", 2);
  // 1 and 2 are stored; 3 and 0 leave the number as it was. Each is tried against a stored value
  // it would have to change.
  menu->ChangeLanguage(3);
  EXPECT_EQ(Prefs::GetInt("Language"), 2);
  menu->ChangeLanguage(1);
  EXPECT_EQ(Prefs::GetInt("Language"), 1);
  menu->ChangeLanguage(0);
  EXPECT_EQ(Prefs::GetInt("Language"), 1);
  menu->ChangeLanguage(2);
  EXPECT_EQ(Prefs::GetInt("Language"), 2);
}

TEST_F(Menu, NameRateAndSmallButtons) {
  at("Canvas/RegularScreen/Name").getComponent<InputField>()->endEdit("Rin");
  world.frame();
  EXPECT_EQ(menu->nameText->text, "Rin");
  EXPECT_EQ(Prefs::GetString("Name"), "Rin");

  menu->Rate();
  ASSERT_EQ(world.app().openedURLs().size(), 1u);
  EXPECT_EQ(world.app().openedURLs()[0], world.app().storeAddress() + "/store/apps/details?id=" +
                                             world.app().identifier());
  EXPECT_TRUE(world.log().contains(world.app().identifier()));

  // Moved away from the centre first, so that the zero position afterwards is the work of Rect().
  menu->cursor->object().setAnchoredPosition(Vec2(40, -12));
  menu->Rect();
  EXPECT_TRUE(nearlyEqual(menu->cursor->object().anchoredPosition(), Vec2(0, 0)));

  menu->Achievements();
  // The first click sound of this test: entering the name, Rate() and Rect() play none.
  EXPECT_EQ(clicks(), 1);
  menu->MultiplayerscreenToggle();
  EXPECT_FALSE(menu->RegularScreen->shown());
  EXPECT_EQ(clicks(), 2);
  menu->MultiplayerscreenToggle();  // already hidden: no click
  EXPECT_EQ(clicks(), 2);

  // The no-network animation plays only when flagged.
  Animator* anim = menu->MenuCanvas->getComponent<Animator>();
  menu->InternetAnim = anim;
  menu->Open();
  EXPECT_EQ(anim->playCount("InternetAnim"), 0);
  menu->noInternet = true;
  menu->Open();
  EXPECT_EQ(anim->playCount("InternetAnim"), 1);
}

// The scene's own option buttons reach the language, the frame rate, the
// store page and the video advertisement.
TEST_F(Menu, OptionButtonsOfTheScene) {
  seconds(0.1);
  const std::string options = "Canvas/RegularScreen/Options/";
  // Held as a reference across both language changes, so the same widget has to be relabelled in
  // place.
  Text& continueLabel = *at("Canvas/RegularScreen/ContinueButton/Label").getComponent<Text>();
  click(options + "SpanishButton");
  EXPECT_EQ(Prefs::GetInt("Language"), 2);
  EXPECT_EQ(continueLabel.text, "Continuar");
  // The labels are those of the buttons and panels the player sees.
  EXPECT_EQ(at("Canvas/RegularScreen/MultiplayerButton/Label").getComponent<Text>()->text, "Modo multijugador");
  EXPECT_EQ(at("Canvas/MultiplayerScreen/Panel/PeaceButton/Label").getComponent<Text>()->text, "Paz");
  EXPECT_EQ(at("Canvas/Two/FreeGoldButton/Label").getComponent<Text>()->text, "¡Oro gratis!");
  click(options + "EnglishButton");
  EXPECT_EQ(Prefs::GetInt("Language"), 1);
  EXPECT_EQ(continueLabel.text, "Continue");

  click(options + "Fps35Button");
  EXPECT_EQ(world.app().targetFrameRate(), 35);
  click(options + "Fps60Button");
  EXPECT_EQ(world.app().targetFrameRate(), 60);

  click(options + "RateButton");
  ASSERT_EQ(world.app().openedURLs().size(), 1u);
  EXPECT_EQ(world.app().openedURLs()[0], world.app().storeAddress() + "/store/apps/details?id=" +
                                             world.app().identifier());

  Prefs::SetString("gdpr", "1");
  // Only the growth of the count matters, so requests made before the click do not disturb the
  // check.
  const int requests = world.adsFirst().calls().count("requestInterstitial");
  click(options + "VideoButton");
  EXPECT_EQ(world.adsFirst().calls().count("requestInterstitial"), requests + 1);
}

TEST_F(Menu, BlkChkClearsTheCoverUnlessItsColourIsClear) {
  seconds(0.1);
  // Ends the opening fade with the cover opaque; if that fade went on, the alpha would reach 0
  // without BlkChk() and the first check would fail.
  menu->blk->crossFadeAlpha(1, 0);
  // The colour's own alpha and the fade alpha are separate values. BlkChk() decides by the first
  // and changes the second: with 0 the cover stays at 1, with 1 it is faded out.
  menu->blk->color.a = 0;
  menu->BlkChk();
  seconds(1.1);
  EXPECT_FLOAT_EQ(menu->blk->fadeAlpha(), 1.0f);
  menu->blk->color.a = 1;
  menu->BlkChk();
  seconds(1.1);
  EXPECT_FLOAT_EQ(menu->blk->fadeAlpha(), 0.0f);
}

TEST_F(Menu, BackgroundBlendsOneAtATime) {
  Image& bg = *menu->BackGroundSpinner;
  bg.color = Color::white();
  menu->ChangeCurrencyPanel(1);
  EXPECT_TRUE(menu->color_changing);
  menu->ChangeCurrencyPanel(2);  // ignored while the blend to blue runs
  seconds(0.2);
  EXPECT_GT(bg.color.r, 0.0f);
  EXPECT_LT(bg.color.r, 1.0f);
  // From white (1, 1, 1) to blue (0, 0, 1), red and green have the same way to go and must fall
  // together.
  EXPECT_FLOAT_EQ(bg.color.r, bg.color.g);
  seconds(30);
  // Blue and not yellow: the call made during the blend was dropped, not kept for later.
  EXPECT_TRUE(bg.color == Color::blue());
  EXPECT_FALSE(menu->color_changing);

  // A number without a colour must leave the flag down, or the next call would be ignored as if a
  // blend were running.
  menu->ChangeCurrencyPanel(5);
  EXPECT_FALSE(menu->color_changing);
  menu->ChangeCurrencyPanel(2);
  seconds(30);
  EXPECT_TRUE(bg.color == Color::yellow());
  EXPECT_FALSE(menu->color_changing);
}

TEST_F(Menu, BlendRatesThatCannotArrive) {
  Image& bg = *menu->BackGroundSpinner;
  // Too slow for float steps to close the last gap: lands on the target.
  bg.color = Color::blue();
  menu->colorSpeed = 0.05f;
  menu->ChangeCurrencyPanel(2);
  // The flag has to fall as well as the colour arrive, since a blend that never ended would block
  // each later one.
  seconds(1200);
  EXPECT_TRUE(bg.color == Color::yellow());
  EXPECT_FALSE(menu->color_changing);

  // No rate at all: refused, so later blends are not locked out.
  menu->colorSpeed = 0;
  menu->ChangeCurrencyPanel(1);
  EXPECT_FALSE(menu->color_changing);
  EXPECT_TRUE(bg.color == Color::yellow());
  EXPECT_EQ(world.log().count(LogLevel::Error, "colorSpeed 0 is not positive"), 1);
}

}  // namespace

namespace {

// The intro show of the scene: the figure walks its schedule from where the
// scene puts it, and the second screen's offers fade in when it opens.
TEST_F(Menu, IntroShowWalksTheFigureAndFadesTheSecondScreenIn) {
  Object& guy = at("Walker/Guy");
  // Distances are measured from here, so the test does not depend on where the scene places the
  // figure.
  const Vec3 start = guy.position();
  EXPECT_FALSE(guy.shown());
  seconds(4.9);
  EXPECT_FALSE(guy.shown());
  seconds(0.2);  // 5.1 s: out at its start, walking along its own forward axis
  ASSERT_TRUE(guy.shown());
  seconds(2);
  // The clock stands at 7.1 s and the figure came out at 5 s: 2.1 s at 5 units a second is 10.5.
  // Its forward axis is the world's x, so y and z must stay put.
  EXPECT_NEAR(guy.position().x - start.x, 5 * 2.1, 0.3);
  EXPECT_NEAR(guy.position().y, start.y, 1e-3);
  EXPECT_NEAR(guy.position().z, start.z, 1e-3);

  Image& offer = *at("Canvas/Two/DailyRewardButton").getComponent<Image>();
  Text& offerLabel = *at("Canvas/Two/DailyRewardButton/Label").getComponent<Text>();
  seconds(17.2 - 7.1);  // the show opens the second screen at 17 s
  ASSERT_TRUE(menu->two->shown());
  EXPECT_FLOAT_EQ(offer.fadeAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(offerLabel.fadeAlpha(), 0.0f);
  seconds(1.3);  // fading in from 18 s over 1 s
  // At 18.5 s the fade is half done, about 0.5; the wide band allows for the frames around its
  // start.
  EXPECT_GT(offer.fadeAlpha(), 0.2f);
  EXPECT_LT(offer.fadeAlpha(), 0.8f);
  seconds(1);
  EXPECT_FLOAT_EQ(offer.fadeAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(offerLabel.fadeAlpha(), 1.0f);

  seconds(25.1 - 19.5);
  EXPECT_FALSE(guy.shown());
  // The schedule repeats every 40 s, out at 5 s and again at 45 s. At 45.1 s it has walked 0.1 s x
  // 5 = 0.5 from the start again, not on from where it stopped.
  seconds(20);  // 45.1 s: out again from the start
  ASSERT_TRUE(guy.shown());
  EXPECT_NEAR(guy.position().x - start.x, 0.5, 0.3);
  seconds(10);
  EXPECT_FALSE(guy.shown());
  EXPECT_EQ(world.log().count(LogLevel::Warning), 0);
  EXPECT_EQ(world.log().count(LogLevel::Error), 0);
}

// The multiplayer screen: opened from the top row, offering modes the game
// lacks (the menu stays) and an advertisement, and the way back home.
TEST_F(Menu, MultiplayerScreenOpensAndLeadsBack) {
  seconds(1.5);
  Object& screen = at("Canvas/MultiplayerScreen");
  click("Canvas/RegularScreen/MultiplayerButton");
  EXPECT_FALSE(menu->RegularScreen->shown());
  EXPECT_TRUE(screen.shown());
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(canvasAnimator().playCount("InternetAnim"), 0);  // online

  const std::string panel = "Canvas/MultiplayerScreen/Panel/";
  click(panel + "PeaceButton");
  EXPECT_TRUE(at(panel + "NoticeHolder/Notice").shown());  // "Not available", for 2.5 s
  click(panel + "ChooseMapButton");
  EXPECT_FALSE(menu->LoadingScreen->shown());
  seconds(2.6);
  EXPECT_FALSE(at(panel + "NoticeHolder/Notice").shown());
  // This button asks for world 1; the number is appended to the name, as Peace(2) asks for
  // "World2".
  EXPECT_EQ(world.log().count(LogLevel::Warning, "\"World1\" is not part of the game"), 1);
  EXPECT_EQ(world.log().count(LogLevel::Warning, "\"Map Generator\" is not part of the game"), 1);
  Prefs::SetString("gdpr", "1");
  const int requests = world.adsFirst().calls().count("requestInterstitial");
  click(panel + "FreeBirdButton");
  EXPECT_EQ(world.adsFirst().calls().count("requestInterstitial"), requests + 1);

  // Puts the cursor off its place and the cover at full, so that the back button's effect on both
  // can be seen.
  menu->cursor->object().setAnchoredPosition(Vec2(300, 12));
  menu->blk->crossFadeAlpha(1, 0);
  click(panel + "BackButton");
  EXPECT_FALSE(screen.shown());
  EXPECT_TRUE(menu->RegularScreen->shown());
  EXPECT_TRUE(nearlyEqual(menu->cursor->object().anchoredPosition(), Vec2(0, 0)));
  seconds(1.1);
  EXPECT_FLOAT_EQ(menu->blk->fadeAlpha(), 0.0f);

  // Offline, the same button plays the notice on the canvas.
  menu->noInternet = true;
  click("Canvas/RegularScreen/MultiplayerButton");
  EXPECT_EQ(canvasAnimator().playCount("InternetAnim"), 1);
  seconds(0.1);
  EXPECT_TRUE(at("Canvas/InternetNotice").shown());
  seconds(3);
  EXPECT_FALSE(at("Canvas/InternetNotice").shown());
}

// The rest of the top row and the lock panel's close button.
TEST_F(Menu, TopRowAndLockPanelButtons) {
  seconds(0.1);
  click("Canvas/RegularScreen/AchievementsButton");
  EXPECT_EQ(clicks(), 1);

  Image& bg = *menu->BackGroundSpinner;
  click("Canvas/RegularScreen/DiamondsButton");
  // The blend must be over before the next button: a colour chosen while one is running is
  // ignored.
  seconds(30);
  EXPECT_TRUE(bg.color == Color::blue());
  click("Canvas/RegularScreen/GoldButton");
  seconds(30);
  EXPECT_TRUE(bg.color == Color::yellow());

  // One click both chooses the third episode and tries to load it, which ends at the lock panel.
  click("Canvas/RegularScreen/Episode3Button");
  ASSERT_TRUE(menu->ThirdEpPanel->shown());
  Text& message = *menu->ThirdEpPanel->child("Message")->getComponent<Text>();
  EXPECT_EQ(message.text, "Complete the second episode first!");
  seconds(0.1);
  EXPECT_FLOAT_EQ(message.fadeAlpha(), 0.0f);  // the panel fades in
  seconds(1.5);
  EXPECT_FLOAT_EQ(message.fadeAlpha(), 1.0f);
  click("Canvas/ThirdEpPanel/Close");
  EXPECT_FALSE(menu->ThirdEpPanel->shown());
  EXPECT_EQ(world.activeSceneName(), "Menu");
}

}  // namespace
