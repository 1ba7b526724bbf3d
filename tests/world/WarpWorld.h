#pragma once
// A small story chapter built in code: a canvas with its UIHolder (fade
// image, guide line, heads-up screens), a story hub on a hidden object with
// its mover and joystick, a Manager that never starts, and a "Player" body.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

namespace warptest {

struct WarpWorld : testsupport::WorldTest {
  UIHolder* ui = nullptr;
  Player_Story* hub = nullptr;
  FirstPersonController* mover = nullptr;
  engine::Joystick* stick = nullptr;
  Manager* manager = nullptr;
  engine::Object* knob = nullptr;
  engine::Object* stickBase = nullptr;

  void SetUp() override {
    engine::Object* canvas = world.createObject("Canvas");
    ui = canvas->addComponent<UIHolder>();
    ui->blk = world.createObject("blk", canvas)->addComponent<engine::Image>();
    ui->GuiderText = world.createObject("GuiderText", canvas)->addComponent<engine::Text>();
    ui->regScreen = world.createObject("regScreen", canvas);
    ui->evoPanel = world.createObject("evoPanel", canvas, false);

    engine::Object* joystickRoot = world.createObject("LJoystick", canvas);
    stick = joystickRoot->addComponent<engine::Joystick>();
    knob = world.createObject("Knob", joystickRoot);
    stickBase = world.createObject("Base", joystickRoot);
    stick->knob = knob;
    stick->base = stickBase;

    // Hidden, so the hub's own life steps stay out of these fixtures.
    engine::Object* hubObject = world.createObject("Hub", nullptr, false);
    hub = hubObject->addComponent<Player_Story>();
    mover = hubObject->addComponent<FirstPersonController>();
    hub->FP = mover;
    hub->UJ = stick;
    hub->canEncounter = true;  // in the overworld, as after the hub's creation

    engine::Object* managerObject = world.createObject("Manager", nullptr, false);
    manager = managerObject->addComponent<Manager>();
    manager->setEnabled(false);  // created but never started
    managerObject->show();
    manager->p = hub;
    manager->ui = ui;
    manager->LJoystick = joystickRoot;
  }

  engine::InputModule& input() { return world.module<engine::InputModule>(); }
  engine::Object* spot(const std::string& name, engine::Vec3 at, float heading = 0) {
    engine::Object* o = world.createObject(name);
    o->setPosition(at);
    o->setEulerAngles(engine::Vec3(0, heading, 0));
    return o;
  }
  // A solid box far from the volumes; tag "Player" unless told otherwise.
  engine::Object* body(const std::string& tag = "Player", engine::Vec3 at = engine::Vec3(100, 0, 0)) {
    return testsupport::playerBody(world, "Body", at, tag);
  }
  // A trigger box at the origin carrying T, created when shown.
  template <class T>
  T* volume(const std::string& name, bool shownNow = true) {
    engine::BoxCollider* box =
        testsupport::box(world, name, engine::Vec3(0, 0, 0), engine::Vec3(2, 2, 2), true, "Untagged", nullptr, false);
    engine::Object* o = &box->object();
    T* c = o->addComponent<T>();
    if (shownNow) o->show();
    return c;
  }
  int errors(const std::string& containing) { return world.log().count(engine::LogLevel::Error, containing); }
};

}  // namespace warptest
