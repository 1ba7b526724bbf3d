/*
 * Opens a story chapter, then answers the calls of buttons and trigger volumes. Start looks up the
 * scene services, and the later methods mostly use those references untested, so they depend on
 * Start having found them. The screen sequences share one pattern: fade the image to opaque, wait
 * until it covers the view, swap the screen and the joystick, fade back. Guide line, fade image
 * and joystick are shared with other classes, so the last writer decides what is seen.
 */
#include "world/Manager.h"

#include <vector>

#include "battle/QuorvetHolder.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "creatures/Quorvet.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "world/Audio_Story.h"
#include "world/FirstPersonController.h"
#include "world/PartyDisplay.h"
#include "world/Player_Story.h"
#include "world/TownMusic.h"
#include "world/UIHolder.h"

void Manager::Awake() {}

void Manager::Start() {
  p = world().findComponent<Player_Story>();
  if (p) player = &p->object();
  ui = world().findComponent<UIHolder>();
  ps = world().findComponent<PartyDisplay>();
  AST = world().findComponent<Audio_Story>();

  // The heads-up steps need the holder and its fade image; without them they
  // are skipped (named in a warning) and the blackout heal still runs.
  if (!ui) {
    world().log().warning("Manager.Start: the scene has no UIHolder: no fade-in, no badges");
  } else {
    if (ui->blk) {
      engine::Image& blk = *ui->blk;
      // A hidden image would fade unseen, so it is shown before the fades begin.
      if (!blk.object().shownInHierarchy()) blk.object().show();
      blk.crossFadeAlpha(1, 0.01f);
      blk.crossFadeAlpha(0, 1);
    } else {
      world().log().warning("Manager.Start: the scene has no fade image blk (UIHolder): no fade-in");
    }
    if (ui->ratePanel && ui->ratePanel->shown()) ui->ratePanel->hide();
    CheckBadges();
  }
  // Needs only the hub, which has already loaded its party slots in its own Awake.
  CheckRosterHealth();
}

void Manager::CheckBadges() {
  const UIHolder& holder = *ui;
  // A reference the scene lacks is skipped with a warning naming it, so that
  // the start-up's later steps (the blackout heal) still run.
  auto missing = [&](const std::string& what) {
    world().log().warning("Manager.CheckBadges: the scene has no " + what + " (UIHolder)");
  };
  // True when the badge is earned; its image then shows the badge's sprite.
  auto earned = [&](const char* key, const engine::Ref<engine::Image>& image, engine::Sprite* sprite) {
    if (Prefs::GetInt(key) < 1) return false;
    if (image)
      image->sprite = sprite;
    else
      missing(std::string("image ") + key + " for the earned badge");
    return true;
  };
  // Only the first badge governs the run button; the later calls matter for their sprites alone,
  // so their results are dropped.
  if (!earned("Badge1", holder.Badge1, holder.RockBadge)) {
    if (holder.runButton)
      holder.runButton->object().hide();
    else
      missing("runButton to hide before the first badge");
  }
  earned("Badge2", holder.Badge2, holder.WaterBadge);
  earned("Badge3", holder.Badge3, holder.ElectricBadge);
  earned("Badge4", holder.Badge4, holder.GrassBadge);
}

// Acts only on a total blackout: one counted creature with any other health value ends the method
// with nothing changed. Health is stored under the species name plus "Health", not under the slot.
void Manager::CheckRosterHealth() {
  const Player_Story& hub = *p;
  const std::string* slots[] = {&hub.Slot1, &hub.Slot2, &hub.Slot3, &hub.Slot4, &hub.Slot5, &hub.Slot6};
  // Slot 1, then the following slots up to the first empty one. An empty
  // slot 1 counts nobody.
  std::vector<std::string> counted;
  // With slots 1, 2 and 4 filled and 3 empty, only the first two are judged and healed.
  for (const std::string* s : slots) {
    if (s->empty()) break;
    counted.push_back(*s);
  }
  if (counted.empty()) return;
  for (const std::string& species : counted)
    if (EncryptedPrefs::GetFloat(species + "Health") != CurrentHealth::FaintedHealth) return;
  for (const std::string& species : counted) {
    const int level = Quorvet::PartyLevel(species);
    EncryptedPrefs::SetFloat(species + "Health", static_cast<float>(QuorvetStats::MaxHealth(species, level)));
  }
}

void Manager::Dude() { showGuideLine("Dude : Brr... Im so cold!"); }

void Manager::Dude2() { showGuideLine("Dude : Nom Nom"); }

void Manager::TextFree() { ui->GuiderText->text = ""; }

// Flips the screen at once, without the fade and joystick change of LogOn and LogOff.
void Manager::Com() {
  engine::Object& screen = *ui->computerScreen;
  screen.setShown(!screen.shown());
}

engine::Seq Manager::LogOn() {
  fadeTo(1, 0.4f);
  // Outlasts the 0.4 second fade, so the screen is swapped while the view is covered.
  co_await engine::wait(0.5f);
  ui->computerScreen->show();
  LJoystick->hide();
  fadeTo(0, 1);
}

engine::Seq Manager::LogOff() {
  fadeTo(1, 0.4f);
  co_await engine::wait(0.5f);
  ui->computerScreen->hide();
  LJoystick->show();
  fadeTo(0, 1);
  // A swap may have filled or changed a slot: lines, pictures, health and buttons.
  ps->Check();
  ps->CheckButtons();
  ps->CheckHealth();
}

// The greeting stays up for one second before the fade. The joystick hidden here comes back in
// PromptOff.
engine::Seq Manager::Prompt() {
  showGuideLine("Clerk : Hello");
  co_await engine::wait(1);
  ui->GuiderText->object().hide();
  fadeTo(1, 0.4f);
  co_await engine::wait(0.5f);
  ui->marketScreen->show();
  LJoystick->hide();
  fadeTo(0, 1);
}

// Waits out both fades before the goodbye, and shows the joystick only once the view is back.
engine::Seq Manager::PromptOff() {
  fadeTo(1, 1);
  co_await engine::wait(1);
  ui->marketScreen->hide();
  fadeTo(0, 0.5f);
  co_await engine::wait(0.5f);
  showGuideLine("Clerk : Have a great day!");
  LJoystick->show();
  // Clears any deflection left over from before the mart screen opened.
  resetJoystick();
  co_await engine::wait(3);
  ui->GuiderText->object().hide();
}

engine::Seq Manager::Wizard() { co_await engine::nextFrame(); }

// The overworld controls are all back, with the mover enabled and the joystick at rest, before the
// fade-out begins.
engine::Seq Manager::LeaveW() {
  fadeTo(1, 1);
  co_await engine::wait(1);
  ui->regScreen->show();
  ui->evoPanel->hide();
  p->FP->setEnabled(true);
  LJoystick->show();
  resetJoystick();
  fadeTo(0, 1);
}

// The line stays until something hides it or replaces its text, so the clerk sequences hide it
// themselves.
void Manager::showGuideLine(const std::string& line) {
  engine::Text& guide = *ui->GuiderText;
  guide.object().show();
  guide.text = line;
}

void Manager::fadeTo(float alpha, float seconds) { ui->blk->crossFadeAlpha(alpha, seconds); }

void Manager::resetJoystick() {
  engine::Joystick& stick = *p->UJ;
  stick.reset();
  for (engine::Object* part : {stick.knob.get(), stick.base.get()}) {
    // An unset knob or base is skipped; the stick itself must exist.
    if (!part) continue;
    part->setAnchoredPosition(engine::Vec2(0, 0));
    part->setAnchoredPosition3D(engine::Vec3(0, 0, 0));
  }
}

// OpenEvoPanel, CheckEvolution and Evolve: world/ManagerEvolution.cpp.

void Manager::MusicChecker() {
  engine::AudioSource& music = *BackGroundAudio;
  // An area row names its clip as a pointer to a member of Audio_Story. A stored place without a
  // row keeps the clip already set, and play still runs.
  if (const TownMusic::Area* area = TownMusic::areaForKey(Prefs::GetString("Place")))
    music.setClip((*AST).*(area->clip));
  music.play();
}

void Manager::URLOpener(const std::string& s) {
  if (s != "Rate") return;
  const engine::Application& app = world().app();
  world().app().openURL(app.storeAddress() + "/store/apps/details?id=" + app.identifier());
  // Stored as soon as the page is requested, whether or not the player then rates.
  Prefs::SetInt("Rated", 1);
}

// The received name is kept even when the lookup fails; the return spot changes only when an
// object is found.
void Manager::Sync(const std::string& n) {
  current = n;
  engine::Object* spot = world().find(n);
  if (!spot) {
    world().log().warning("Manager.Sync: no shown object named \"" + n + "\"; centre return spot unchanged");
    return;
  }
  CenterReturnSpot = spot;
}

// Empty, yet registered in Describe, so the name still leads to a method.
void Manager::Bike() {}

void Manager::Quit() {}

void Manager::Ads(int i) {}

void Manager::Describe(engine::ClassDef<Manager>& d) {
  d.field("canvas", &Manager::canvas)
      .field("CenterReturnSpot", &Manager::CenterReturnSpot)
      .field("TownNotifierText", &Manager::TownNotifierText)
      .field("LJoystick", &Manager::LJoystick)
      .field("DLight", &Manager::DLight)
      .field("BadgeWinnerPref", &Manager::BadgeWinnerPref)
      .field("Notifier", &Manager::Notifier)
      .field("CenterGO", &Manager::CenterGO)
      .field("MartGO", &Manager::MartGO)
      .field("PH", &Manager::PH);
  // Evolve is left out of the registered names: CheckEvolution starts it, after checking the slot
  // and the level.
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

ENGINE_CLASS(Manager)
