#pragma once
// Spawns the scenery behind a story battle. One instance survives scene loads;
// the hub asks it for the backdrop of a battle's area kind and removes the
// backdrop with Delete when the battle ends.
#include <map>
#include <string>

#include "battle/BiomeType.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Biomes : public engine::Component {
  ENGINE_COMPONENT(Biomes)
 public:
  const engine::Template* Grass = nullptr;
  const engine::Template* Cave = nullptr;
  const engine::Template* Mountain = nullptr;
  const engine::Template* Selvie = nullptr;  // the water gym's
  const engine::Template* Malvus = nullptr;  // the rock gym's
  const engine::Template* Water = nullptr;   // held, never spawned
  const engine::Template* Craft = nullptr;   // held, never spawned
  engine::Ref<engine::Object> CurrentBiome;
  // Templates by the area kind's name, filled on first use.
  std::map<std::string, const engine::Template*> Biome;

  // The instance other classes reach: the one that spawned last, else the
  // newest one created; nullptr when none.
  static Biomes* instance();

  // Kept across scene loads; becomes the instance.
  void Awake() override;

  // Spawns the backdrop of area kind T as CurrentBiome; kinds without one spawn nothing.
  void SpawnBiomeStory(BiomeType T);
  // Destroys the instance's backdrop, if any, and clears it.
  static void Delete();
  // The component's own object.
  engine::Object* SpawnBiomeCraft();

  static void Describe(engine::ClassDef<Biomes>& d);
};
