#pragma once
// A fresh world per test with the scene pieces the party screens read: the
// heads-up holder with arrows, slot buttons, guide line and species sprites,
// and the story hub with its party.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "creatures/EncryptedPrefs.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "screens/CreaturePictures.h"
#include "tests/support/TestWorld.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

namespace screentest {

struct ScreenWorld : testsupport::WorldTest {
  UIHolder* ui = nullptr;
  Player_Story* hub = nullptr;

  ScreenWorld() {
    engine::Object* canvas = world.createObject("Canvas", nullptr, false);
    ui = canvas->addComponent<UIHolder>();
    for (const auto& e : SpeciesPictures::Entries())
      if (e.sprite) ui->*(e.sprite) = world.assets().sprite(std::string(e.species));
    const std::array arrows{&ui->Arrow1, &ui->Arrow2, &ui->Arrow3, &ui->Arrow4, &ui->Arrow5, &ui->Arrow6};
    for (int n = 0; n < 6; ++n) arrows[n]->reset(world.createObject("Arrow" + std::to_string(n + 1), canvas));
    const std::array buttons{&ui->oneButton,  &ui->twoButton,  &ui->threeButton,
                             &ui->fourButton, &ui->fiveButton, &ui->sixButton};
    for (int n = 0; n < 6; ++n)
      buttons[n]->reset(world.createObject("SlotButton" + std::to_string(n + 1), canvas)->addComponent<engine::Button>());
    ui->GuiderText.reset(world.createObject("Guide", canvas, false)->addComponent<engine::Text>());
    canvas->show();
    hub = world.createObject("Player")->addComponent<Player_Story>();
  }

  // Every handler ran to its end: nothing was logged as an error.
  void TearDown() override {
    for (const auto& line : world.log().lines())
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  // Fills the party slots in the hub and the store; missing ones are empty.
  void party(const std::vector<std::string>& species) {
    const std::array fields{&hub->Slot1, &hub->Slot2, &hub->Slot3, &hub->Slot4, &hub->Slot5, &hub->Slot6};
    for (size_t n = 0; n < 6; ++n) {
      *fields[n] = n < species.size() ? species[n] : "";
      EncryptedPrefs::SetString("Slot" + std::to_string(n + 1), *fields[n]);
    }
  }
  void own(const std::string& species, int level, float health = 0) {
    EncryptedPrefs::SetInt(species + "Level", level);
    if (health != 0) EncryptedPrefs::SetFloat(species + "Health", health);
  }
  engine::Sprite* sprite(const std::string& species) { return world.assets().sprite(species); }
};

}  // namespace screentest
