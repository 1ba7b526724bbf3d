#include "frontend/MenuManager.h"

#include "engine/World.h"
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

void MenuManager::Awake() {
  // TODO
}

void MenuManager::Start() {
  // TODO
}

engine::Seq MenuManager::Begin() {
  co_return;  // TODO
}

engine::Seq MenuManager::StartShow() {
  co_return;  // TODO
}

engine::Seq MenuManager::Loadit(std::string s) {
  co_return;  // TODO
}

engine::Seq MenuManager::ChangeSpinnerColor(int i) {
  co_return;  // TODO
}

void MenuManager::Click() {
  // TODO
}

void MenuManager::OpenLoadingScreen(const std::string& scene) {
  // TODO
}

void MenuManager::TurnOn() {
  // TODO
}

void MenuManager::CScene(int i) {
  // TODO
}

void MenuManager::LoadScene() {
  // TODO
}

void MenuManager::Tutorial() {
  // TODO
}

void MenuManager::ChangeLanguage(int num) {
  // TODO
}

void MenuManager::FrameRate(int i) {
  // TODO
}

void MenuManager::Achievements() {
  // TODO
}

void MenuManager::Open() {
  // TODO
}

void MenuManager::Rect() {
  // TODO
}

void MenuManager::MultiplayerscreenToggle() {
  // TODO
}

void MenuManager::OnEdit2(std::string m) {
  // TODO
}

void MenuManager::RequestAd(int i) {
  // TODO
}

void MenuManager::VideoButton() {
  // TODO
}

void MenuManager::Rate() {
  // TODO
}

void MenuManager::ChangeCurrencyPanel(int i) {
  // TODO
}

void MenuManager::LoadCrafting() {
  // TODO
}

void MenuManager::Peace(int i) {
  // TODO
}

void MenuManager::BlkChk() {
  // TODO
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

ENGINE_REGISTER(MenuManager)
