#pragma once
// A fresh world per test with helpers for creature models, plus a component
// that records the "Grow" messages it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/EncryptedPrefs.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace creaturetest {

class GrowProbe : public engine::Component {
  ENGINE_COMPONENT(GrowProbe)
 public:
  std::vector<int> levels;
  void Grow(int level) { levels.push_back(level); }
  static void Describe(engine::ClassDef<GrowProbe>& d);
};

inline constexpr int64_t kFrame50 = engine::kTicksPerSecond / 50;

struct CreatureWorld : ::testing::Test {
  engine::World world;

  // A hidden object, so components added to it wait for its first showing.
  engine::Object* hidden(const std::string& name) { return world.createObject(name, nullptr, false); }
  int warnings(const std::string& containing) { return world.log().count(engine::LogLevel::Warning, containing); }
  void frames(int n, int64_t ticks = kFrame50) {
    for (int i = 0; i < n; ++i) world.frame(ticks);
  }
};

}  // namespace creaturetest
