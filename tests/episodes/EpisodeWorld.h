#pragma once
// Shared helpers of the episode tests: a world over a memory store, taps on
// a scene point through the main camera, and frames until a condition.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <glm/trigonometric.hpp>

#include "battle/DamageRule.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace episodetest {

using testsupport::memoryStore;

// The screen point, in pixels, at which the main camera sees `p`.
inline engine::Vec2 screenPoint(engine::World& world, const engine::Vec3& p) {
  engine::Camera* cam = engine::Camera::main(world);
  if (!cam) return {0, 0};
  const engine::Vec3 local = glm::inverse(cam->object().rotation()) * (p - cam->object().position());
  const float halfHeight = std::tan(glm::radians(cam->fieldOfView()) * 0.5f);
  const float nx = local.x / (local.z * halfHeight * cam->aspect());
  const float ny = local.y / (local.z * halfHeight);
  return {(nx + 1) * 0.5f * cam->pixelWidth(), (ny + 1) * 0.5f * cam->pixelHeight()};
}

// Taps the scene point `p` (or a screen point) in the next frame.
inline void tapAt(engine::World& world, const engine::Vec3& p) {
  world.module<engine::InputModule>().pointerDown(screenPoint(world, p));
}
inline void tapScreen(engine::World& world, const engine::Vec2& s) {
  world.module<engine::InputModule>().pointerDown(s);
}

// The shared damage rule's hit of a move (Normal unless said) on a defender
// of the given types, every roll at `roll`: what an episode battle must deal
// for those draws.
inline float normalHit(const HitStats& s, QuorvetType first, QuorvetType second, float roll,
                       QuorvetType move = QuorvetType::Normal) {
  engine::ScriptedRandom r;
  for (int i = 0; i < DamageRule::DualDraws; ++i) r.pushFloat(roll);
  return DamageRule::hit(s, move, first, second, r).damage;
}

using testsupport::runUntil;

// Warnings and errors so far, one a line, but the encrypted store's notes
// on its built-in password and on reading a missing entry.
inline std::string problems(engine::World& world) {
  std::string out;
  for (const engine::LogLine& l : world.log().lines())
    if (l.level != engine::LogLevel::Info && l.text != EncryptedPrefs::kPasswordWarning &&
        l.text != std::string(EncryptedPrefs::kDecryptWarning) + "entry is empty")
      out += engine::toString(l.level) + (": " + l.text) + "\n";
  return out;
}

}  // namespace episodetest
