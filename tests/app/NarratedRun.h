#pragma once
// A chapter played with an input script while the story narrator watches:
// the story lines it tells, and helpers to look for them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/story/StoryNarrator.h"
#include "battle/WildQuorvetTrigger.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "tests/support/TestWorld.h"
#include "world/Player_Story.h"

namespace narrated {

struct Played {
  engine::World world;
  std::vector<std::string> story;
  story::StoryNarrator narrator{[this](const story::NarratedLine& l) {
    if (l.kind == story::LineKind::Story) story.push_back(l.text);
  }};
  engine::InputScript input;

  explicit Played(uint64_t seed)
      : world([seed] {
          engine::WorldOptions o = testsupport::memoryStore();
          o.random = std::make_unique<engine::GeneratorRandom>(seed);
          return o;
        }()) {}

  // The party as the stores hold it, then the chapter, with the player put
  // down inside the first encounter zone.
  void openChapter(const nlohmann::json& script, float health = 0) {
    input = engine::InputScript::parse(script, "script");
    EncryptedPrefs::SetString("Slot1", "Zadeshish");
    EncryptedPrefs::SetInt("ZadeshishLevel", 8);
    EncryptedPrefs::SetFloat("ZadeshishHealth", health);
    world.loadScene("Outside");
    auto* zone = world.findComponent<WildQuorvetTrigger>();
    ASSERT_NE(zone, nullptr);
    Player_Story* hub = world.findComponent<Player_Story>();
    ASSERT_NE(hub, nullptr);
    const engine::Vec3 at = zone->object().position();
    hub->object().setPosition(engine::Vec3(at.x, hub->object().position().y, at.z));
    narrator.observe(world);
    input.setReporter([this](engine::World& w, const engine::InputScript::Action& a) { narrator.input(w, a); });
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      input.applyBefore(world);
      world.frame();
      narrator.observe(world);
    }
  }

  std::string text() const {
    std::string out;
    for (const auto& l : story) out += l + "\n";
    return out;
  }
  bool has(const std::string& part) const { return text().find(part) != std::string::npos; }
  int count(const std::string& part) const {
    int n = 0;
    for (const auto& l : story) n += l.find(part) != std::string::npos;
    return n;
  }
};

}  // namespace narrated
