// What the four chapters show, checked in their data: every encounter zone a
// patch over its trigger in its kind's colour, every trainer and talker a
// figure in a colour of its own with its name over it, every door, cave
// mouth, chapter exit and sign something to see. The pictures of
// tests/platform check that these are drawn where a player looks.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/Trainer.h"
#include "battle/WildQuorvetTrigger.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"
#include "world/CaveTrigger.h"
#include "world/EndScene.h"
#include "world/MovePlayer.h"
#include "world/TriggerTalk.h"
#include "world/TriggerText.h"

namespace {

// The material each zone kind must wear on its patch. ZoneColours compares the colours behind
// these same names, so a kind added here is held to both the patch check and the distance check.
const std::map<BiomeType, std::string> kZoneMaterial = {
    {BiomeType::Grass, "ZoneGrass"}, {BiomeType::Ground, "ZoneGround"},   {BiomeType::Rocky, "ZoneRocky"},
    {BiomeType::Cave, "ZoneCave"},   {BiomeType::Water, "ZoneWater"},     {BiomeType::Mansion, "ZoneMansion"},
    {BiomeType::Mountain, "ZoneMountain"}};

// Gives an empty name for a null object, a missing renderer or a renderer without a material, so
// callers can pass the result of child() straight in and let the comparison fail.
std::string materialOf(const engine::Object* o) {
  if (!o) return "";
  auto* r = o->getComponent<engine::MeshRenderer>();
  return r && r->sharedMaterial() ? r->sharedMaterial()->name : "";
}

// Depth-first search that stops at the first renderer. A mesh on a descendant counts as much as
// one on the object itself, since a trigger volume may leave its looks to its children.
bool drawsSomething(const engine::Object& o) {
  if (o.getComponent<engine::MeshRenderer>()) return true;
  for (const engine::Object* c : o.children())
    if (drawsSomething(*c)) return true;
  return false;
}

// Runs each test once per chapter, with a fresh world and a memory store every time, so nothing a
// test does reaches the next.
class ChapterShapes : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    world = std::make_unique<engine::World>(testsupport::memoryStore());
    world->loadScene(GetParam());
  }
  std::unique_ptr<engine::World> world;
};

TEST_P(ChapterShapes, EveryZoneIsAPatchOverItsTriggerInItsKindsColour) {
  int zones = 0;
  for (WildQuorvetTrigger* z : world->findComponents<WildQuorvetTrigger>()) {
    ++zones;
    const engine::Object& o = z->object();
    SCOPED_TRACE(o.path());
    auto* box = o.getComponent<engine::BoxCollider>();
    const engine::Object* patch = o.child("Patch");
    // Both pointers are dereferenced below, so the first zone lacking either ends the test for
    // this chapter.
    ASSERT_TRUE(box && patch);
    auto* r = patch->getComponent<engine::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    // Looked up before at(), which would throw on a missing kind instead of naming the fault.
    ASSERT_TRUE(kZoneMaterial.count(z->bT)) << "a zone kind with no colour";
    EXPECT_EQ(materialOf(patch), kZoneMaterial.at(z->bT));
    // The patch covers the trigger's floor: same extent across, centred on it, on the ground below it.
    const engine::Vec3 zoneScale = o.lossyScale(), patchScale = patch->lossyScale();
    // Sizes are local, so each is multiplied by its own object's world scale before comparing: a
    // patch of size 1 scaled by 8 matches a box of size 4 on a zone scaled by 2.
    EXPECT_NEAR(r->size.x * patchScale.x, box->size.x * zoneScale.x, 0.01f);
    EXPECT_NEAR(r->size.z * patchScale.z, box->size.z * zoneScale.z, 0.01f);
    const engine::Vec3 centre = o.position() + box->center;
    EXPECT_NEAR(patch->position().x, centre.x, 0.01f);
    EXPECT_NEAR(patch->position().z, centre.z, 0.01f);
    // The patch's position is taken as its middle, so half its scaled height is subtracted. The
    // ground is expected one unit below the zone's origin: for a zone at height 1, a patch 0.1
    // high at 0.05 has its bottom at 0.
    const float bottom = patch->position().y - r->size.y * patchScale.y / 2;
    EXPECT_NEAR(bottom, o.position().y - 1, 0.05f) << "the patch floats or sinks";
  }
  // Without a minimum, a chapter whose zones were lost would pass because the loop never ran.
  EXPECT_GE(zones, 7);
}

TEST_P(ChapterShapes, EveryPersonIsAFigureInAColourOfItsOwnWithItsName) {
  // Maps each material to the path of the first figure wearing it. Trainers and talkers share the
  // map, so a clash between the two groups is caught as well.
  std::map<std::string, std::string> colourOwner;
  // A failed ASSERT inside this lambda returns from the lambda alone, so the remaining people are
  // still checked.
  auto check = [&](const engine::Object& o, const std::string& name) {
    SCOPED_TRACE(o.path());
    const std::string material = materialOf(o.child("Body"));
    EXPECT_NE(material, "");
    EXPECT_NE(material, "Person") << "left in the shared colour";
    // emplace keeps the existing entry when the material is taken, so the message can name the
    // earlier owner.
    auto [it, fresh] = colourOwner.emplace(material, o.path());
    EXPECT_TRUE(fresh) << material << " is also " << it->second << "'s";
    const engine::Object* label = o.child("Name/Text");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getComponent<engine::Text>(), nullptr);
    EXPECT_EQ(label->getComponent<engine::Text>()->text, name);
    auto* canvas = o.child("Name")->getComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->worldSpace()) << "a name drawn over the screen, not over the person";
  };
  for (Trainer* t : world->findComponents<Trainer>()) check(t->object(), t->Name);
  // A talker without a "Body" child is passed over as not being a person. Trainers get no such
  // exception: one without a body fails on the empty material name.
  for (TriggerTalk* t : world->findComponents<TriggerTalk>())
    if (t->object().child("Body")) check(t->object(), t->person);
  EXPECT_GE(colourOwner.size(), 5u);
}

TEST_P(ChapterShapes, DoorsCaveMouthsExitsAndSignsAreSeen) {
  std::vector<engine::Object*> volumes;
  for (auto* c : world->findComponents<MovePlayer>()) volumes.push_back(&c->object());
  for (auto* c : world->findComponents<CaveTrigger>()) volumes.push_back(&c->object());
  for (auto* c : world->findComponents<EndScene>()) volumes.push_back(&c->object());
  for (auto* c : world->findComponents<TriggerText>()) volumes.push_back(&c->object());
  // The minimum is over the four kinds together, not one of each, and an object carrying two of
  // these components is counted twice.
  EXPECT_GE(volumes.size(), 4u);
  for (engine::Object* o : volumes) EXPECT_TRUE(drawsSomething(*o)) << o->path() << " has nothing to see";
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterShapes, ::testing::Values("Outside", "Outside2", "Outside3", "Outside4"));

// Zone kinds are told apart by colour: no two kinds' colours are near.
TEST(ZoneColours, AreFarApart) {
  // No scene is loaded here; the world serves to look up the materials.
  engine::World world(testsupport::memoryStore());
  std::vector<std::pair<std::string, engine::Color>> colours;
  for (const auto& [kind, name] : kZoneMaterial) {
    engine::Material* m = world.assets().findMaterial(name);
    ASSERT_NE(m, nullptr) << name;
    colours.emplace_back(name, m->color);
  }
  // Starting at i + 1 compares each pair once and no colour with itself: seven kinds make 21
  // pairs.
  for (size_t i = 0; i < colours.size(); ++i)
    for (size_t j = i + 1; j < colours.size(); ++j) {
      const engine::Color a = colours[i].second, b = colours[j].second;
      // Sums the differences of red, green and blue and leaves out alpha. Colours (0.2, 0.6, 0.2)
      // and (0.3, 0.5, 0.2) are 0.2 apart and would fail.
      const float d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      EXPECT_GT(d, 0.3f) << colours[i].first << " and " << colours[j].first;
    }
}

}  // namespace
