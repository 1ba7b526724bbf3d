/*
 * Runs the menu scene through timed sequences and button handlers. Awake clears the fade image,
 * then Start launches Begin, which picks the intro show or the result panel by the "Played"
 * preference. Scenes are reached by two paths: CScene records a name that LoadScene passes to
 * Loadit, which fades and switches directly, while the other scene buttons go through
 * OpenLoadingScreen, which shows the loading screen object and hands it the name. Awake,
 * StartShow, Loadit and BlkChk all start fades on the same image, blk.
 */
#include "frontend/MenuManager.h"

#include <algorithm>

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "frontend/Ads.h"
#include "frontend/LoadingScreen.h"
#include "frontend/MenuLanguage.h"

namespace {
struct MenuManagerState {
  std::string Language;
};
}  // namespace

std::string& MenuManager::Language() {
  return engine::World::current()->classState<MenuManagerState>().Language;
}

namespace {
// The lock message of episode 3 in the device language.
const char* lockMessage(engine::SystemLanguage l) {
  switch (l) {
    case engine::SystemLanguage::Korean: return "먼저 두 번째 에피소드를 완료하십시오!";
    case engine::SystemLanguage::Portuguese: return "Complete o segundo episódio primeiro!";
    case engine::SystemLanguage::Spanish: return "¡Completa el segundo episodio primero!";
    case engine::SystemLanguage::Thai: return "ตอนที่สองเสร็จสมบูรณ์!";
    default: return "Complete the second episode first!";
  }
}

// Mixes each channel linearly, alpha included. The clamp keeps a long frame from overshooting the
// target. Going from 0.2 to 1 with t at 0.25 gives 0.2 + 0.8 * 0.25 = 0.4.
engine::Color blend(const engine::Color& from, const engine::Color& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Compares exactly, with no tolerance: it tells whether a blend step changed anything, not whether
// two colours look alike.
bool sameBits(const engine::Color& x, const engine::Color& y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
}  // namespace

void MenuManager::Awake() {
  // A pause or fast-forward of the scene before never carries into the menu.
  world().setTimeScale(1);
  engine::Object& fade = blk->object();
  // An image hidden in the scene is first shown and made opaque in zero seconds, so the fade below
  // starts from a covered screen.
  if (!fade.shown()) {
    fade.show();
    blk->crossFadeAlpha(1, 0);
  }
  blk->crossFadeAlpha(0, 1);
}

void MenuManager::Start() { start(Begin()); }

engine::Seq MenuManager::Begin() {
  if (Prefs::GetInt("Safe") == 0) Prefs::SetInt("Safe", 1);
  RequestAd(3);
  if (Prefs::GetInt("Played") < 1) {
    start(StartShow());
  } else {
    // The prologue's result panel; the intro show plays on the next visit.
    ResultPanel->show();
    // Without this reset every later menu start would take this branch again and the intro show
    // would not run.
    Prefs::SetInt("Played", 0);
  }
  // The only co_await in the function, and what makes it a coroutine; without it the body would be
  // a plain function that has to return an engine::Seq.
  co_await engine::wait(0);
}

// Counted from the call, the animation starts at 2 seconds, the fade image comes up at 12, the old
// objects go at 13, and at 17 the next one is shown while the image fades away.
engine::Seq MenuManager::StartShow() {
  co_await engine::wait(2);
  if (auto* anim = MenuCanvas->getComponent<engine::Animator>())
    anim->PlayFromStart("RegScreenBegin");
  else
    world().log().warning(displayName() + ": MenuCanvas has no animator for \"RegScreenBegin\"");
  co_await engine::wait(10);
  engine::Object& fade = blk->object();
  if (!fade.shown()) fade.show();
  blk->color = engine::Color::white();
  fade.setAsFirstSibling();
  blk->crossFadeAlpha(1, 0.5f);
  co_await engine::wait(1);
  // The image needs half a second to fade in and the wait above is a full second, so the removal
  // comes after the fade is due to end. A name that finds no object is skipped.
  for (const char* name : {"TempCanvas", "1"})
    if (engine::Object* o = world().find(name)) world().destroy(o);
  co_await engine::wait(4);
  two->show();
  blk->crossFadeAlpha(0, 1);
}

// The name is taken by value because the sequence outlives the call: its own copy is still valid
// after the wait, even if CScene changes CurrentScene meanwhile.
engine::Seq MenuManager::Loadit(std::string s) {
  Click();
  // Only the exact name "3" is gated, and a "SecondEpisode" of 0 means locked. Leaving here,
  // before the fade is touched, keeps the menu in view.
  if (s == "3" && Prefs::GetInt("SecondEpisode") == 0) {
    ThirdEpPanel->show();
    if (auto* label = ThirdEpPanel->getComponentInChildren<engine::Text>())
      label->text = lockMessage(world().app().systemLanguage());
    else
      world().log().warning(displayName() + ": ThirdEpPanel has no text for the lock message");
    co_return;
  }
  engine::Object& fade = blk->object();
  if (!fade.shown()) fade.show();
  blk->color = engine::Color::black();
  fade.setAsLastSibling();
  blk->crossFadeAlpha(0, 0.01f);
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  world().switchScene(s);
}

engine::Seq MenuManager::ChangeSpinnerColor(int i) {
  // A request made during a blend is dropped, not queued. The flag turns true just before the loop
  // first waits and false once the target is reached, so the early returns below never leave it
  // set.
  if (color_changing) co_return;
  engine::Color target;
  if (i == 1)
    target = engine::Color::blue();
  else if (i == 2)
    target = engine::Color::yellow();
  else
    co_return;
  // The negated form also refuses NaN, which a test for colorSpeed <= 0 would let through. The
  // field's default of 0 ends here too.
  if (!(colorSpeed > 0)) {
    // A blend that never moves would hold color_changing and lock out every later one.
    world().log().error(displayName() + ": colorSpeed " + engine::formatFloat(colorSpeed) +
                        " is not positive; the background keeps its colour");
    co_return;
  }
  engine::Image& spinner = *BackGroundSpinner;
  while (true) {
    if (spinner.color == target) {
      color_changing = false;
      co_return;
    }
    // Each step starts from the current colour, so the blend slows as it nears the target: at a
    // step of 0.1, a channel 1 away is 0.9 away after one frame and 0.81 after two. A frame time
    // of 0 gives step 0 and an unchanged colour; the step > 0 test below keeps that from being
    // taken for a stall and jumping to the target.
    const float step = colorSpeed * world().frameTime();
    const engine::Color next = blend(spinner.color, target, step);
    // Float resolution can stall a blend just short of the target: land it.
    spinner.color = (step > 0 && sameBits(next, spinner.color)) ? target : next;
    color_changing = true;
    co_await engine::wait(0);
  }
}

void MenuManager::Click() { a->PlayOneShot(hit); }

void MenuManager::OpenLoadingScreen(const std::string& scene) {
  Click();
  LoadingScreen->show();
  // The loading screen reads the name when it starts, after this handler returns.
  if (auto* screen = LoadingScreen->getComponent<::LoadingScreen>())
    screen->sceneName = scene;
  else
    world().log().error(displayName() + ": the LoadingScreen object has no loading screen; \"" + scene +
                        "\" is not loaded");
}

void MenuManager::TurnOn() {
  // Chapters 2 to 4 have their own scene; anything else stored starts over in the first.
  const int chapter = Prefs::GetInt("Scene");
  // A stored 3 gives "Outside3", while 0, 1 or 5 gives plain "Outside".
  OpenLoadingScreen(chapter >= 2 && chapter <= 4 ? "Outside" + engine::formatInt(chapter) : std::string("Outside"));
}

// Nothing loads until LoadScene runs. A number outside 0 to 3 keeps the earlier choice, and 3 is
// accepted even while locked, because Loadit does that check.
void MenuManager::CScene(int i) {
  switch (i) {
    case 0: CurrentScene = "New"; break;
    case 1: CurrentScene = "1"; break;
    case 2: CurrentScene = "2"; break;
    case 3: CurrentScene = "3"; break;
    default: break;
  }
}

void MenuManager::LoadScene() { start(Loadit(CurrentScene)); }

void MenuManager::Tutorial() { OpenLoadingScreen("Tutorial"); }

void MenuManager::ChangeLanguage(int num) {
  // The number must be stored before the relabelling, which reads it back from the preference. Any
  // number but 1 or 2 is not stored, and the menu is relabelled from the value already there.
  if (num == 1 || num == 2) Prefs::SetInt("Language", num);
  if (auto* labels = getComponent<MenuLanguage>())
    labels->UpdateLanguage();
  else
    world().log().warning(displayName() + ": no MenuLanguage beside it to relabel the menu");
}

void MenuManager::FrameRate(int i) { world().app().setTargetFrameRate(i == 1 ? 35 : 60); }

void MenuManager::Achievements() { Click(); }

void MenuManager::Open() {
  if (noInternet) InternetAnim->PlayFromStart("InternetAnim");
}

void MenuManager::Rect() { cursor->object().setAnchoredPosition(engine::Vec2(0, 0)); }

void MenuManager::MultiplayerscreenToggle() {
  if (!RegularScreen->shown()) return;
  RegularScreen->hide();
  Click();
}

void MenuManager::OnEdit2(std::string m) {
  nameText->text = m;
  Prefs::SetString("Name", m);
}

void MenuManager::RequestAd(int) { Ads::Interstitial(); }

void MenuManager::VideoButton() { Ads::Video(); }

void MenuManager::Rate() {
  engine::Application& app = world().app();
  world().log().info(app.identifier());
  app.openURL(app.storeAddress() + "/store/apps/details?id=" + app.identifier());
}

void MenuManager::ChangeCurrencyPanel(int i) { start(ChangeSpinnerColor(i)); }

void MenuManager::LoadCrafting() { OpenOptionalScene("Map Generator"); }

// The number is not range-checked here: 2 asks for "World2", and a scene that does not exist is
// turned down by OpenOptionalScene.
void MenuManager::Peace(int i) { OpenOptionalScene("World" + engine::formatInt(i)); }

void MenuManager::OpenOptionalScene(const std::string& scene) {
  if (world().sceneExists(scene)) {
    OpenLoadingScreen(scene);
    return;
  }
  // Without the scene the loading screen would hang on its label: stay in the menu.
  Click();
  world().log().warning(displayName() + ": scene \"" + scene + "\" is not part of the game; the menu stays");
}

void MenuManager::BlkChk() {
  if (blk->color.a != 0) blk->crossFadeAlpha(0, 1);
}

void MenuManager::Describe(engine::ClassDef<MenuManager>& d) {
  d.field("noInternet", &MenuManager::noInternet)
      .field("a", &MenuManager::a)
      .field("MenuCanvas", &MenuManager::MenuCanvas)
      .field("LoadingScreen", &MenuManager::LoadingScreen)
      .field("RegularScreen", &MenuManager::RegularScreen)
      .field("ResultPanel", &MenuManager::ResultPanel)
      .field("two", &MenuManager::two)
      .field("DiamondNotif", &MenuManager::DiamondNotif)
      .field("TutorialNotif", &MenuManager::TutorialNotif)
      .field("ThirdEpPanel", &MenuManager::ThirdEpPanel)
      .field("blk", &MenuManager::blk)
      .field("white", &MenuManager::white)
      .field("BackGroundSpinner", &MenuManager::BackGroundSpinner)
      .field("StarterQVT", &MenuManager::StarterQVT)
      .field("cursor", &MenuManager::cursor)
      .field("nameText", &MenuManager::nameText)
      .field("goldText", &MenuManager::goldText)
      .field("diamondsTxt", &MenuManager::diamondsTxt)
      .field("InternetTxt", &MenuManager::InternetTxt)
      .field("sirroden", &MenuManager::sirroden)
      .field("zadeshish", &MenuManager::zadeshish)
      .field("dreltal", &MenuManager::dreltal)
      .field("hit", &MenuManager::hit)
      .field("InternetAnim", &MenuManager::InternetAnim)
      .field("colorSpeed", &MenuManager::colorSpeed)
      .field("CurrentCharacter", &MenuManager::CurrentCharacter)
      .field("CurrentScene", &MenuManager::CurrentScene)
      .method("TurnOn", &MenuManager::TurnOn)
      .method("CScene", &MenuManager::CScene)
      .method("LoadScene", &MenuManager::LoadScene)
      .method("Tutorial", &MenuManager::Tutorial)
      .method("ChangeLanguage", &MenuManager::ChangeLanguage)
      .method("FrameRate", &MenuManager::FrameRate)
      .method("Achievements", &MenuManager::Achievements)
      .method("Open", &MenuManager::Open)
      .method("Rect", &MenuManager::Rect)
      .method("MultiplayerscreenToggle", &MenuManager::MultiplayerscreenToggle)
      .method("OnEdit2", &MenuManager::OnEdit2)
      .method("RequestAd", &MenuManager::RequestAd)
      .method("VideoButton", &MenuManager::VideoButton)
      .method("Rate", &MenuManager::Rate)
      .method("ChangeCurrencyPanel", &MenuManager::ChangeCurrencyPanel)
      .method("LoadCrafting", &MenuManager::LoadCrafting)
      .method("Peace", &MenuManager::Peace)
      .method("BlkChk", &MenuManager::BlkChk)
      .method("Loadit", &MenuManager::Loadit);
}

ENGINE_CLASS(MenuManager)
