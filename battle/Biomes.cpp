#include "battle/Biomes.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {
struct BiomesState {
  engine::Ref<Biomes> instance;
};

// Cache name and template field of each area kind that has a backdrop.
struct Backdrop {
  BiomeType kind;
  const char* name;
  const engine::Template* Biomes::*templ;
};

constexpr Backdrop kBackdrops[] = {
    {BiomeType::Grass, "Grass", &Biomes::Grass},
    {BiomeType::Cave, "Cave", &Biomes::Cave},
    {BiomeType::MalvusGym, "MalvusGym", &Biomes::Malvus},
    {BiomeType::SelvieGym, "SelvieGym", &Biomes::Selvie},
    {BiomeType::Mountain, "Mountain", &Biomes::Mountain},
};
}  // namespace

Biomes* Biomes::instance() {
  engine::World* w = engine::World::current();
  return w ? w->classState<BiomesState>().instance.get() : nullptr;
}

void Biomes::Awake() {
  world().keep(&object());
  world().classState<BiomesState>().instance = this;
}

void Biomes::SpawnBiomeStory(BiomeType T) {
  // A chapter reload adds another kept spawner, and the hub finds the older
  // one: whichever spawns becomes the instance, so Delete removes its backdrop.
  world().classState<BiomesState>().instance = this;
  for (const Backdrop& b : kBackdrops) {
    if (b.kind != T) continue;
    auto cached = Biome.find(b.name);
    if (cached == Biome.end()) {
      const engine::Template* templ = this->*b.templ;
      if (!templ) {
        world().log().error(displayName() + ": no backdrop template for " + b.name + "; nothing spawned");
        return;
      }
      cached = Biome.emplace(b.name, templ).first;
    }
    CurrentBiome = world().spawn(cached->second);
    return;
  }
  // Ground, Rocky, Water and Mansion have no backdrop: CurrentBiome stays as it is.
}

void Biomes::Delete() {
  Biomes* self = instance();
  if (!self) return;
  self->world().destroy(self->CurrentBiome);
  self->CurrentBiome = nullptr;
}

engine::Object* Biomes::SpawnBiomeCraft() { return &object(); }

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

ENGINE_CLASS(Biomes)
