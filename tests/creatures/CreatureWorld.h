#pragma once
// A fresh world per test with helpers for creature models, plus a component
// that records the "Grow" messages it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/EncryptedPrefs.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace creaturetest {

class GrowProbe : public engine::Component {
  ENGINE_COMPONENT(GrowProbe)
 public:
  std::vector<int> levels;
  void Grow(int level) { levels.push_back(level); }
  static void Describe(engine::ClassDef<GrowProbe>& d);
};

struct CreatureWorld : testsupport::WorldTest {

  // A hidden object, so components added to it wait for its first showing.
  engine::Object* hidden(const std::string& name) { return world.createObject(name, nullptr, false); }
  int warnings(const std::string& containing) { return world.log().count(engine::LogLevel::Warning, containing); }
};

}  // namespace creaturetest
