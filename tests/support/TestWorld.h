#pragma once
// What many suites share: frame lengths, running a world by frames, physics
// steps or scaled seconds, a world over a memory store, a scripted random
// generator, box volumes and the player's body, and a test fixture holding a
// fresh world with those helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/store/MemoryStore.h"
#include "engine/core/Random.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace testsupport {

// Frame lengths in clock ticks. A frame of 1/50 s holds exactly one physics step.
inline constexpr int64_t kFrame50 = engine::kTicksPerSecond / 50;
inline constexpr int64_t kFrame60 = engine::kTicksPerSecond / 60;
static_assert(kFrame50 == engine::kPhysicsStepTicks);

// The angle in degrees between two orientations.
inline float angleBetween(const engine::Quat& a, const engine::Quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}

// Runs `n` frames of `ticks` each.
inline void frames(engine::World& world, int n, int64_t ticks = kFrame50) {
  for (int i = 0; i < n; ++i) world.frame(ticks);
}

// Runs frames of 1/50 s for `s` scaled seconds, rounded to whole frames.
inline void seconds(engine::World& world, double s) { frames(world, static_cast<int>(s * 50 + 0.5)); }

// Runs frames of 1/50 s until the world's scaled time reaches `t`.
inline void until(engine::World& world, double t) {
  while (world.time() < t - 1e-4) world.frame(kFrame50);
}

// Runs the world's own frames until `done` holds or `limit` scaled seconds
// have passed; true when it holds.
inline bool runUntil(engine::World& world, const std::function<bool()>& done, double limit) {
  const double end = world.time() + limit;
  while (!done()) {
    if (world.time() >= end) return false;
    world.frame();
  }
  return true;
}

// Options for a world whose plain store lives in memory only.
inline engine::WorldOptions memoryStore() {
  engine::WorldOptions o;
  o.store = std::make_unique<engine::MemoryStore>();
  return o;
}

// Gives the world a scripted random generator and returns it.
inline engine::ScriptedRandom& scriptedRandom(engine::World& world) {
  auto r = std::make_unique<engine::ScriptedRandom>();
  engine::ScriptedRandom& out = *r;
  world.setRandom(std::move(r));
  return out;
}

// A box collider of `size` on a new object at `at` (a trigger volume when
// `trigger`), created shown unless told.
inline engine::BoxCollider* box(engine::World& world, const std::string& name, engine::Vec3 at, engine::Vec3 size,
                                bool trigger, const std::string& tag = "Untagged", engine::Object* parent = nullptr,
                                bool shown = true) {
  engine::Object* o = world.createObject(name, parent, shown);
  o->setTag(tag);
  o->setPosition(at);
  auto* b = o->addComponent<engine::BoxCollider>();
  b->size = size;
  b->isTrigger = trigger;
  return b;
}

// A solid unit box tagged "Player" (unless told), by default far from the
// volumes under test: what trigger volumes react to.
inline engine::Object* playerBody(engine::World& world, const std::string& name = "Player",
                                  engine::Vec3 at = engine::Vec3(100, 0, 0), const std::string& tag = "Player") {
  return &box(world, name, at, engine::Vec3(1, 1, 1), false, tag)->object();
}

// A fresh world per test, run by frames of 1/50 s (one physics step each).
struct WorldTest : ::testing::Test {
  engine::World world;

  WorldTest() = default;
  explicit WorldTest(engine::WorldOptions options) : world(std::move(options)) {}

  void frames(int n, int64_t ticks = kFrame50) { testsupport::frames(world, n, ticks); }
  // `n` physics steps, one a frame.
  void steps(int n) { testsupport::frames(world, n, engine::kPhysicsStepTicks); }
  void seconds(double s) { testsupport::seconds(world, s); }
  void until(double t) { testsupport::until(world, t); }
};

}  // namespace testsupport
