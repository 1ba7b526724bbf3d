#include "world/Manager.h"

#include "battle/QuorvetHolder.h"

void Manager::Awake() {
  // TODO
}

void Manager::Start() {
  // TODO
}

void Manager::CheckBadges() {
  // TODO
}

void Manager::CheckRosterHealth() {
  // TODO
}

void Manager::Dude() {
  // TODO
}

void Manager::Dude2() {
  // TODO
}

void Manager::TextFree() {
  // TODO
}

void Manager::Com() {
  // TODO
}

engine::Seq Manager::LogOn() {
  co_return;  // TODO
}

engine::Seq Manager::LogOff() {
  co_return;  // TODO
}

engine::Seq Manager::Prompt() {
  co_return;  // TODO
}

engine::Seq Manager::PromptOff() {
  co_return;  // TODO
}

engine::Seq Manager::Wizard() {
  co_return;  // TODO
}

engine::Seq Manager::LeaveW() {
  co_return;  // TODO
}

// OpenEvoPanel, CheckEvolution and Evolve: world/ManagerEvolution.cpp.

void Manager::MusicChecker() {
  // TODO
}

void Manager::URLOpener(const std::string& s) {
  // TODO
}

void Manager::Sync(const std::string& n) {
  // TODO
}

void Manager::Bike() {
  // TODO
}

void Manager::Quit() {
  // TODO
}

void Manager::Ads(int i) {
  // TODO
}

void Manager::Describe(engine::ClassDef<Manager>& d) {
  d.field("canvas", &Manager::canvas)
      .field("CenterReturnSpot", &Manager::CenterReturnSpot)
      .field("TownNotifierText", &Manager::TownNotifierText)
      .field("LJoystick", &Manager::LJoystick)
      .field("DLight", &Manager::DLight)
      .field("BadgeWinnerPref", &Manager::BadgeWinnerPref)
      .field("Notifier", &Manager::Notifier)
      .field("BackGroundAudio", &Manager::BackGroundAudio)
      .field("SFX", &Manager::SFX)
      .field("CenterGO", &Manager::CenterGO)
      .field("MartGO", &Manager::MartGO)
      .field("PH", &Manager::PH);
  d.method("CheckBadges", &Manager::CheckBadges)
      .method("CheckRosterHealth", &Manager::CheckRosterHealth)
      .method("Dude", &Manager::Dude)
      .method("Dude2", &Manager::Dude2)
      .method("TextFree", &Manager::TextFree)
      .method("Com", &Manager::Com)
      .method("LogOn", &Manager::LogOn)
      .method("LogOff", &Manager::LogOff)
      .method("Prompt", &Manager::Prompt)
      .method("PromptOff", &Manager::PromptOff)
      .method("Wizard", &Manager::Wizard)
      .method("LeaveW", &Manager::LeaveW)
      .method("OpenEvoPanel", &Manager::OpenEvoPanel)
      .method("CheckEvolution", &Manager::CheckEvolution)
      .method("MusicChecker", &Manager::MusicChecker)
      .method("URLOpener", &Manager::URLOpener)
      .method("Sync", &Manager::Sync)
      .method("Bike", &Manager::Bike)
      .method("Quit", &Manager::Quit)
      .method("Ads", &Manager::Ads);
}

ENGINE_REGISTER(Manager)
