#include "battle/Biomes.h"

#include "engine/World.h"

namespace {
struct BiomesState {
  engine::Ref<Biomes> instance;
};
}  // namespace

Biomes* Biomes::instance() {
  engine::World* w = engine::World::current();
  return w ? w->classState<BiomesState>().instance.get() : nullptr;  // TODO
}

void Biomes::Awake() {
  // TODO
}

void Biomes::SpawnBiomeStory(BiomeType T) {
  // TODO
}

void Biomes::Delete() {
  // TODO
}

engine::Object* Biomes::SpawnBiomeCraft() {
  return &object();  // TODO
}

void Biomes::Describe(engine::ClassDef<Biomes>& d) {
  d.field("Grass", &Biomes::Grass)
      .field("Cave", &Biomes::Cave)
      .field("Mountain", &Biomes::Mountain)
      .field("Selvie", &Biomes::Selvie)
      .field("Malvus", &Biomes::Malvus)
      .field("Water", &Biomes::Water)
      .field("Craft", &Biomes::Craft);
  d.method("SpawnBiomeCraft", &Biomes::SpawnBiomeCraft);
}

ENGINE_REGISTER(Biomes)
