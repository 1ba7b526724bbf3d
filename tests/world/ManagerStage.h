/*
 * Builds a chapter scene in SetUp and gives derived fixtures helpers for placing volumes and
 * moving the player through them. The order of construction matters: the interface holder and
 * clips come first, then the joystick, hub, party panel and mover, and the manager receives its
 * references last. The hub's own references stay unset until wireHub() is called, which a derived
 * fixture does before its first frame. Walking means placing the player and running one physics
 * step, so entering and leaving a volume goes through the physics and is not called by the test.
 */
#pragma once
// A story chapter in miniature for the scene manager, the area music volumes
// and the trigger volumes: heads-up holder with its widgets, clip library,
// music and effect sources, joystick, hub, manager, and a player collider
// that walks into and out of volumes.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Widgets.h"
#include "screens/PanelSync.h"
#include "tests/support/TestWorld.h"
#include "world/Audio_Story.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

namespace storytest {

// The raw pointers are shortcuts to objects and components that belong to the world. The fixture
// deletes none of them, and they must not be used after the world is gone.
struct ManagerStage : testsupport::WorldTest {
  UIHolder* ui = nullptr;
  PanelSync* panel = nullptr;
  Audio_Story* clips = nullptr;
  Manager* manager = nullptr;
  Player_Story* hub = nullptr;
  engine::Joystick* stick = nullptr;
  FirstPersonController* mover = nullptr;
  engine::Object* player = nullptr;
  engine::Object* joystickRoot = nullptr;
  engine::Object* banner = nullptr;
  engine::AudioSource* music = nullptr;
  engine::AudioSource* sfx = nullptr;

  void SetUp() override {
    engine::Object* canvas = world.createObject("Canvas");
    ui = canvas->addComponent<UIHolder>();
    ui->blk = widget<engine::Image>("blk", canvas);
    ui->GuiderText = widget<engine::Text>("GuiderText", canvas);
    // Hidden from the start, so that a test can see a message bring it up.
    ui->GuiderText->object().hide();
    ui->Badge1 = widget<engine::Image>("Badge1", canvas);
    ui->Badge2 = widget<engine::Image>("Badge2", canvas);
    ui->Badge3 = widget<engine::Image>("Badge3", canvas);
    ui->Badge4 = widget<engine::Image>("Badge4", canvas);
    ui->runButton = widget<engine::Button>("runButton", canvas);
    // Only the regular screen starts shown, which is the state of ordinary walking; the panels
    // below start hidden and have to be opened.
    ui->regScreen = screen("regScreen", canvas, true);
    ui->computerScreen = screen("computerScreen", canvas, false);
    ui->marketScreen = screen("marketScreen", canvas, false);
    ui->evoPanel = screen("evoPanel", canvas, false);
    ui->ratePanel = screen("ratePanel", canvas, false);
    ui->debrisPanel = screen("debrisPanel", canvas, false);
    // The badge sprites come from the asset store by name, and tests compare their pointers with
    // what the badge images show.
    ui->RockBadge = world.assets().sprite("RockBadge");
    ui->WaterBadge = world.assets().sprite("WaterBadge");
    ui->ElectricBadge = world.assets().sprite("ElectricBadge");
    ui->GrassBadge = world.assets().sprite("GrassBadge");

    clips = world.createObject("Clips")->addComponent<Audio_Story>();
    // Each clip named after its field.
    using A = Audio_Story;
    // Pairs each member pointer with the name of its clip, so a test can recognise the music that
    // plays by the clip's name. A new area needs a row here before its clip can be checked that
    // way.
    const std::pair<engine::AudioClip* A::*, const char*> named[] = {
        {&A::TessombTown, "TessombTown"}, {&A::Route2, "Route2"},         {&A::Orlane, "Orlane"},
        {&A::Mart, "Mart"},               {&A::Center, "Center"},         {&A::MalvusGym, "MalvusGym"},
        {&A::OrlaneForest, "OrlaneForest"}, {&A::DurnholdCity, "DurnholdCity"},
        {&A::NetherLution, "NetherLution"}, {&A::Cave, "Cave"},           {&A::Lakmere, "Lakmere"},
        {&A::Olopton, "Olopton"},         {&A::WildBattle, "WildBattle"}};
    for (const auto& [field, name] : named) (*clips).*field = clip(name);

    joystickRoot = world.createObject("Joystick");
    stick = joystickRoot->addComponent<engine::Joystick>();
    // Knob and base are separate objects because returning the joystick to rest has to reset the
    // positions of both.
    stick->knob = world.createObject("Knob", joystickRoot);
    stick->base = world.createObject("Base", joystickRoot);

    engine::Object* hubObject = world.createObject("Hub");
    hub = hubObject->addComponent<Player_Story>();
    // The panel reads the hub from its creation on, as after a scene load.
    panel = world.createObject("Party", canvas)->addComponent<PanelSync>();
    engine::Object* moverObject = world.createObject("Mover");
    mover = moverObject->addComponent<FirstPersonController>();
    // The mover starts disabled, so a test that finds it enabled later knows that a sequence
    // released it.
    mover->setEnabled(false);

    engine::Object* managerObject = world.createObject("Manager");
    manager = managerObject->addComponent<Manager>();
    banner = world.createObject("Notifier", canvas);
    banner->hide();
    manager->Notifier = banner;
    manager->TownNotifierText = world.createObject("NotifierText", canvas)->addComponent<engine::Text>();
    manager->LJoystick = joystickRoot;
    music = world.createObject("Music")->addComponent<engine::AudioSource>();
    sfx = world.createObject("SFX")->addComponent<engine::AudioSource>();
    manager->BackGroundAudio = music;
    manager->SFX = sfx;

    // This is the body that walks into volumes. The manager's own player field comes to hold the
    // hub's object instead, so the two must not be confused.
    player = testsupport::playerBody(world);
  }

  // The hub's references, set after its own creation step has run.
  void wireHub() {
    hub->UJ = stick;
    hub->FP = mover;
  }

  template <class W>
  W* widget(const std::string& name, engine::Object* parent) {
    return world.createObject(name, parent)->addComponent<W>();
  }
  engine::Object* screen(const std::string& name, engine::Object* parent, bool shown) {
    engine::Object* o = world.createObject(name, parent);
    o->setShown(shown);
    return o;
  }
  engine::AudioClip* clip(const std::string& name) { return world.assets().clip(name); }

  // A trigger box of 4 units at a place, carrying one component.
  template <class C>
  C* volume(const std::string& name, engine::Vec3 at, engine::Object* parent = nullptr) {
    // The box reaches 2 units from its centre each way: centred on x = 10 it covers 8 to 12.
    // Volumes meant to be entered one at a time need their centres further apart than 4.
    engine::BoxCollider* box = testsupport::box(world, name, at, engine::Vec3(4, 4, 4), true, "Untagged", parent);
    return box->object().template addComponent<C>();
  }
  // The player is placed at the spot rather than moved along a path, so volumes in between are not
  // entered. The step afterwards is needed for the physics to notice the new overlap.
  void walkTo(engine::Vec3 at) {
    player->setPosition(at);
    steps(1);
  }
  // Aims at the position of the object that carries the component, which for a volume made above
  // is the middle of its box.
  void walkInto(const engine::Component& c) { walkTo(c.object().position()); }
  // Far outside the small boxes used here, so it leaves whatever volume the player was in. A test
  // must keep its own volumes clear of x = 100.
  void walkAway() { walkTo(engine::Vec3(100, 0, 0)); }
};

}  // namespace storytest
