#pragma once
// Creates five templates one after another, a second apart, when its scene
// starts; the instances are left to themselves.
#include "engine/core/Assets.h"
#include "engine/core/Component.h"

class SpawnStart : public engine::Component {
  ENGINE_COMPONENT(SpawnStart)
 public:
  const engine::Template* one = nullptr;
  const engine::Template* two = nullptr;
  const engine::Template* three = nullptr;
  const engine::Template* four = nullptr;
  const engine::Template* five = nullptr;

  void Start() override;
  engine::Seq Spawn();

  static void Describe(engine::ClassDef<SpawnStart>& d);
};
