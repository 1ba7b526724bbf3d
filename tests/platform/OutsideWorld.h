#pragma once
// The first chapter with a starter at level 8, seeded, in a world whose
// screen is `width` x `height`: walk into the grass, wait for the battle.
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/EnemyQuorvet.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Graphic.h"
#include "battle/BattlePanel_Story.h"
#include "battle/QuorvetHolder.h"
#include "world/Manager.h"
#include "world/Player_Story.h"

namespace windowtest {

struct Outside {
  engine::World world;
  Player_Story* hub = nullptr;

  Outside(int width, int height) : world(options(width, height)) {
    world.setRandom(std::make_unique<engine::GeneratorRandom>(7));
    EncryptedPrefs::SetString("Slot1", "Zadeshish");
    EncryptedPrefs::SetInt("ZadeshishLevel", 8);
    world.loadScene("Outside");
    hub = world.findComponent<Player_Story>();
  }

  // Runs frames (through `step`, default the world's own) until `done` or the seconds run out.
  template <class Done, class Step>
  bool runUntil(Done done, double seconds, Step step) {
    const double end = world.time() + seconds;
    while (!done()) {
      if (world.time() > end) return false;
      step();
    }
    return true;
  }
  template <class Done>
  bool runUntil(Done done, double seconds) {
    return runUntil(done, seconds, [this] { world.frame(); });
  }

  // The enemy in battle: the one enemy model shown.
  EnemyQuorvet* enemy() const { return world.findComponent<EnemyQuorvet>(); }

  bool panelShown() const { return hub->bp->object().shownInHierarchy(); }
  bool faded() const {
    engine::Object* blk = world.find("Blk");
    return !blk || blk->getComponent<engine::Graphic>()->visibleColor().a <= 0.001f;
  }

  // Into the grass with the joystick, then stand still until the battle panel is up and the fade is over.
  void walkIntoBattle() {
    auto& input = world.module<engine::InputModule>();
    input.setJoystick("Movement", {0, 1});
    ASSERT_TRUE(runUntil([&] { return hub->object().position().z >= 5.5f; }, 5));
    input.setJoystick("Movement", {0, 0});
    ASSERT_TRUE(runUntil([&] { return panelShown() && faded(); }, 20)) << "no battle";
  }
};

}  // namespace windowtest
