#pragma once
#include <gtest/gtest.h>

#include "ContactProbe.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"

namespace physicstest {

using Journal = std::vector<std::string>;

struct PhysicsFixture : ::testing::Test {
  void SetUp() override { journal().clear(); }
  engine::World world;

  engine::BoxCollider* box(const std::string& name, engine::Vec3 at, engine::Vec3 size, bool trigger,
                           const std::string& tag = "Untagged") {
    engine::Object* o = world.createObject(name);
    o->setTag(tag);
    o->setPosition(at);
    auto* b = o->addComponent<engine::BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
    return b;
  }
  ContactProbe* probe(engine::Object* o, const std::string& label) {
    auto* p = o->addComponent<ContactProbe>();
    p->label = label;
    return p;
  }
  // Frames of exactly one physics step each.
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.frame(engine::kPhysicsStepTicks);
  }
  Journal take() {
    Journal j = journal();
    journal().clear();
    return j;
  }
};

}  // namespace physicstest
