/*
 * Gives physics tests short builders for boxes and probes, and take() to read the contacts logged
 * since the last call.
 */
#pragma once
#include <gtest/gtest.h>

#include "ContactProbe.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "tests/support/TestWorld.h"

namespace physicstest {

using Journal = std::vector<std::string>;

struct PhysicsFixture : testsupport::WorldTest {
  // The journal is static and outlives a test, so it is emptied here. A fixture that overrides
  // SetUp has to call this one.
  void SetUp() override { journal().clear(); }

  engine::BoxCollider* box(const std::string& name, engine::Vec3 at, engine::Vec3 size, bool trigger,
                           const std::string& tag = "Untagged") {
    return testsupport::box(world, name, at, size, trigger, tag);
  }
  ContactProbe* probe(engine::Object* o, const std::string& label) {
    auto* p = o->addComponent<ContactProbe>();
    p->label = label;
    return p;
  }
  Journal take() {
    Journal j = journal();
    journal().clear();
    return j;
  }
};

}  // namespace physicstest
