// Battle backdrops: one copy per spawn at the template's pose, none for the
// kinds without scenery, Delete through the instance that spawned last.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "battle/Biomes.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Registers the templates under one shared pose that is not the default, so a copy that ignored
// its template's position or rotation would show. Each test then works with a spawner that has its
// six template fields set.
struct Backdrops : ::testing::Test {
  World world;
  Biomes* biomes = nullptr;

  void SetUp() override {
    for (const char* name : {"GrassField", "CaveHall", "MountainTop", "SelvieArena", "MalvusArena", "Lake"})
      world.registerTemplate(name, {{"name", name}, {"position", {1, 2, 3}}, {"rotation", {0, 90, 0}}});
    biomes = make("Backdrops");
  }

  Biomes* make(const std::string& name) {
    // The object is created hidden and shown only once the template fields are filled, so the
    // component does not come up with empty fields.
    Object* o = world.createObject(name, nullptr, false);
    auto* b = o->addComponent<Biomes>();
    b->Grass = world.getTemplate("GrassField");
    b->Cave = world.getTemplate("CaveHall");
    b->Mountain = world.getTemplate("MountainTop");
    b->Selvie = world.getTemplate("SelvieArena");
    b->Malvus = world.getTemplate("MalvusArena");
    b->Water = world.getTemplate("Lake");
    o->show();
    return b;
  }

  int copies(const std::string& name) const {
    int n = 0;
    // A destroyed object stays in the world's list until a frame has run, so those already on
    // their way out are left out of the count.
    for (Object* o : world.objects())
      if (o->name() == name && !o->destroying()) ++n;
    return n;
  }
};

TEST_F(Backdrops, EachKindSpawnsItsTemplateOrNothing) {
  struct Case {
    BiomeType kind;
    const char* spawned;  // nullptr: no backdrop
  };
  const Case cases[] = {{BiomeType::Grass, "GrassField"},     {BiomeType::Ground, nullptr},
                        {BiomeType::Rocky, nullptr},          {BiomeType::Cave, "CaveHall"},
                        {BiomeType::Water, nullptr},          {BiomeType::Mansion, nullptr},
                        {BiomeType::MalvusGym, "MalvusArena"}, {BiomeType::SelvieGym, "SelvieArena"},
                        {BiomeType::Mountain, "MountainTop"}};
  for (const Case& c : cases) {
    // Drops the backdrop of the previous case and runs a frame to finish its removal. Without
    // both, a kind without scenery would still find a held backdrop, and the object count taken
    // next would be off.
    Biomes::Delete();
    world.frame();
    const size_t before = world.objects().size();
    biomes->SpawnBiomeStory(c.kind);
    if (!c.spawned) {
      EXPECT_FALSE(biomes->CurrentBiome.isSet()) << static_cast<int>(c.kind);
      EXPECT_EQ(world.objects().size(), before);
      continue;
    }
    ASSERT_TRUE(biomes->CurrentBiome.isSet()) << c.spawned;
    EXPECT_EQ(biomes->CurrentBiome->name(), c.spawned);
    EXPECT_EQ(biomes->CurrentBiome->position(), Vec3(1, 2, 3));
    EXPECT_NEAR(biomes->CurrentBiome->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(copies(c.spawned), 1);
  }
  // Five of the nine kinds have scenery, and each adds one entry under its kind's name. The entry
  // is the template, not the copy spawned from it.
  EXPECT_EQ(biomes->Biome.size(), 5u);
  EXPECT_EQ(biomes->Biome.at("MalvusGym"), world.getTemplate("MalvusArena"));
  // The Water field is filled, yet the Water kind spawns nothing, so no copy of its template may
  // exist.
  EXPECT_EQ(copies("Lake"), 0);
}

TEST_F(Backdrops, AKindWithoutSceneryKeepsTheBackdropAlreadyHeld) {
  biomes->SpawnBiomeStory(BiomeType::Cave);
  Object* cave = biomes->CurrentBiome.get();
  // A kind without scenery leaves the handle alone; it does not clear it. Whoever wants an empty
  // backdrop has to call Delete first.
  biomes->SpawnBiomeStory(BiomeType::Water);
  EXPECT_EQ(biomes->CurrentBiome.get(), cave);
}

TEST_F(Backdrops, SpawningTwiceKeepsBothCopiesAndDeleteRemovesOnlyTheHeldOne) {
  biomes->SpawnBiomeStory(BiomeType::Grass);
  Object* first = biomes->CurrentBiome.get();
  // The second spawn overwrites the handle without removing the first copy, which Delete can then
  // no longer reach. That is why one GrassField is still there after both Delete calls below.
  biomes->SpawnBiomeStory(BiomeType::Grass);
  Object* second = biomes->CurrentBiome.get();
  EXPECT_NE(first, second);
  EXPECT_EQ(copies("GrassField"), 2);

  Biomes::Delete();
  EXPECT_FALSE(biomes->CurrentBiome.isSet());
  world.frame();
  EXPECT_EQ(copies("GrassField"), 1);

  Biomes::Delete();  // nothing held: nothing happens
  world.frame();
  EXPECT_EQ(copies("GrassField"), 1);
}

// A chapter reload adds a second kept spawner; the hub finds the older one by
// type, and the backdrop it spawns is still the one Delete removes.
TEST_F(Backdrops, SurvivesSceneLoadsAndDeleteRemovesWhatTheSpawningInstanceMade) {
  world.registerScene("Next", {{"objects", nlohmann::json::array()}});
  // The next scene is empty, so the spawner is found afterwards only because it is kept across the
  // load.
  world.loadScene("Next");
  ASSERT_EQ(Biomes::instance(), biomes);
  Biomes* newer = make("MoreBackdrops");
  // The newer spawner takes over as the instance when it is made, while a search by type still
  // returns the older one. The two lookups now disagree.
  EXPECT_EQ(Biomes::instance(), newer);
  ASSERT_EQ(world.findComponent<Biomes>(), biomes);

  biomes->SpawnBiomeStory(BiomeType::Mountain);
  // Spawning makes the spawner the instance again. The static Delete goes through the instance, so
  // without this step it would look at the newer spawner, which holds nothing, and the mountain
  // would stay.
  EXPECT_EQ(Biomes::instance(), biomes);
  Biomes::Delete();
  EXPECT_FALSE(biomes->CurrentBiome.isSet());
  world.frame();
  EXPECT_EQ(copies("MountainTop"), 0);
}

// Uses no fixture, because the fixture would make a spawner. Delete is static and has to cope with
// there being no instance at all.
TEST(BackdropsWithoutSpawner, DeleteDoesNothing) {
  World world;
  Biomes::Delete();
  world.frame();
  EXPECT_EQ(world.log().count(LogLevel::Error), 0);
}

TEST_F(Backdrops, AMissingTemplateIsReportedAndSpawnsNothing) {
  // The field is cleared after the spawner was shown, so the spawn must go by the field as it is
  // at that moment. A failed spawn logs the kind's name and leaves no entry in the map.
  biomes->Mountain = nullptr;
  biomes->SpawnBiomeStory(BiomeType::Mountain);
  EXPECT_FALSE(biomes->CurrentBiome.isSet());
  EXPECT_EQ(biomes->Biome.count("Mountain"), 0u);
  EXPECT_TRUE(world.log().contains("no backdrop template for Mountain"));
}

}  // namespace
