// Lights drawn in a window under Xvfb: a point or spot light brightens what
// stands within its range (a spot only inside its cone) and leaves what lies
// beyond as the sun alone lights it; no light is dropped for being the fifth
// or the sixth; the chapters light their whole world with the sun and the sky
// light only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "WindowFixture.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/View.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace engine::platform;
using namespace windowtest;
using nlohmann::json;

// Named, not anonymous: the suite's files are compiled in batches.
namespace lightstest {

json component(const char* cls, json fields = json::object()) { return {{"class", cls}, {"fields", fields}}; }

json object(const std::string& name, Vec3 at, json components, Vec3 rotation = {0, 0, 0}) {
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"rotation", {rotation.x, rotation.y, rotation.z}},
          {"components", components}};
}

// A grey panel 1.5 x 1.5 facing the camera, which stands at the origin looking along +z.
json panel(const std::string& name, Vec3 at) {
  return object(name, at, {component("MeshRenderer", {{"mesh", "Box"}, {"size", {1.5, 1.5, 0.1}}})});
}

// A dim sun from behind the camera, so that what a light adds stays short of white.
json sun(const std::string& name = "Sun", float intensity = 0.5f, Vec3 rotation = {20, 0, 0}) {
  return object(name, {0, 50, 0}, {component("Light", {{"intensity", intensity}})}, rotation);
}

json light(const std::string& name, Vec3 at, const char* type, float range, Vec3 rotation = {0, 0, 0}) {
  return object(name, at, {component("Light", {{"type", type}, {"range", range}})}, rotation);
}

struct Stage {
  World world{options(640, 360)};
  std::unique_ptr<GameWindow> window;

  explicit Stage(json objects) {
    objects.push_back({{"name", "Camera"}, {"tag", "MainCamera"}, {"components", {component("Camera")}}});
    world.registerScene("Lights", {{"objects", objects}});
    world.loadScene("Lights");
    world.frame();
    window = std::make_unique<GameWindow>(world, false);
  }
  Picture draw() {
    window->draw();
    return window->picture();
  }
  // The drawn colour at a point of the world.
  Rgb at(const Picture& p, Vec3 point) {
    auto view = View::of(world, window->window().size());
    auto px = view->project(point);
    EXPECT_TRUE(px);
    return px ? pixel(p, static_cast<int>(px->pixel.x), static_cast<int>(px->pixel.y)) : Rgb{0, 0, 0};
  }
  // (By the world's list: a lookup by name finds only shown objects.)
  void show(const std::string& name, bool shown) {
    for (Object* o : world.objects())
      if (o->name() == name) return o->setShown(shown);
    ADD_FAILURE() << "no " << name;
  }
};

int brightness(Rgb c) { return c.r + c.g + c.b; }

struct Reach {
  const char* what;
  const char* type;
  Vec3 brightened;                   // on the near panel, in the light's reach
  std::vector<Vec3> asTheSunLeaves;  // points the light must not change
};

// The light stands 0.5 in front of the near panel at (-2.5, 0, 10), range 1.5;
// the far panel at (2.5, 0, 10) is more than 3 ranges away.
const Reach kReaches[] = {
    {"a point light", "Point", {-2.5f, 0, 9.95f}, {{2.5f, 0, 9.95f}}},
    // A 30-degree spot straight at the panel: its centre lit, its corner far outside the cone.
    {"a spot light", "Spot", {-2.5f, 0, 9.95f}, {{2.5f, 0, 9.95f}, {-1.85f, 0.65f, 9.95f}}},
};

class LightReach : public ::testing::TestWithParam<Reach> {};

TEST_P(LightReach, BrightensWhatIsNearAndLeavesWhatIsBeyondToTheSun) {
  REQUIRE_DISPLAY();
  const Reach& r = GetParam();
  Stage stage(json::array({sun(), panel("Near", {-2.5f, 0, 10}), panel("Far", {2.5f, 0, 10}),
                           light("Lamp", {-2.5f, 0, 9.5f}, r.type, 1.5f)}));
  const Picture lit = stage.draw();
  const std::string kept = keep(lit, std::string("lights-") + r.type);
  stage.show("Lamp", false);
  const Picture sunOnly = stage.draw();

  const Rgb before = stage.at(sunOnly, r.brightened), after = stage.at(lit, r.brightened);
  EXPECT_GE(brightness(after) - brightness(before), 40) << r.what << ": " << str(after) << " over " << str(before)
                                                        << "; " << kept;
  EXPECT_LT(after.r, 250) << "washed out: " << str(after);
  for (const Vec3& q : r.asTheSunLeaves) {
    const Rgb alone = stage.at(sunOnly, q), withLight = stage.at(lit, q);
    EXPECT_TRUE(near(withLight, alone, 1)) << r.what << " at (" << q.x << ", " << q.y << "): " << str(withLight)
                                           << ", the sun alone " << str(alone) << "; " << kept;
    EXPECT_GT(brightness(alone), 150) << "the sun lights the panel";
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LightReach, ::testing::ValuesIn(kReaches),
                         [](const ::testing::TestParamInfo<Reach>& i) { return std::string(i.param.type); });

// Six point lights, each before its own panel, and six dim suns over all of
// them: switching off any one of them darkens what it lit.
TEST(Lights, NoneIsDroppedForComingFifthOrSixth) {
  REQUIRE_DISPLAY();
  json objects = json::array();
  for (int i = 0; i < 6; ++i) {
    const float x = -5 + 2.0f * static_cast<float>(i);
    objects.push_back(panel("Panel" + std::to_string(i), {x, 0, 10}));
    objects.push_back(light("Lamp" + std::to_string(i), {x, 0, 9.5f}, "Point", 1.5f));
    objects.push_back(sun("Sun" + std::to_string(i), 0.1f, {10.0f + 5.0f * static_cast<float>(i), 0, 0}));
  }
  Stage stage(objects);
  const Picture all = stage.draw();
  const std::string kept = keep(all, "lights-six");
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("light " + std::to_string(i + 1));
    const Vec3 face(-5 + 2.0f * static_cast<float>(i), 0, 9.95f);
    for (const std::string& name : {"Lamp" + std::to_string(i), "Sun" + std::to_string(i)}) {
      stage.show(name, false);
      const Picture without = stage.draw();
      stage.show(name, true);
      EXPECT_GE(brightness(stage.at(all, face)) - brightness(stage.at(without, face)), 6)
          << name << " adds nothing: " << str(stage.at(all, face)) << "; " << kept;
    }
  }
  EXPECT_EQ(stage.world.log().count(LogLevel::Warning, "light"), 0);
}

// More local lights on one shape than it takes: the nearest light it and
// the log says which were left out; a shape beside it keeps its own light.
TEST(Lights, ACrowdOnOneShapeIsNamedInTheLog) {
  REQUIRE_DISPLAY();
  json objects = json::array({sun(), panel("Crowded", {0, 0, 10})});
  for (int i = 0; i < 10; ++i)
    objects.push_back(light("Lamp" + std::to_string(i), {-0.6f + 0.13f * static_cast<float>(i), 0, 9.5f}, "Point", 3));
  Stage stage(objects);
  stage.draw();
  EXPECT_EQ(stage.world.log().count(LogLevel::Warning, "10 local lights reach Crowded"), 1);
  stage.draw();
  EXPECT_EQ(stage.world.log().count(LogLevel::Warning, "local lights reach"), 1) << "once";
}

// In the chapters only the sun and the sky light light the whole world; every
// lamp, display, firework and town light reaches only its range.
TEST(Lights, ChaptersLightTheWholeWorldWithTheSunAndTheSkyOnly) {
  for (const char* scene : {"Outside", "Outside2", "Outside3", "Outside4"}) {
    SCOPED_TRACE(scene);
    World world(testsupport::memoryStore());
    world.loadScene(scene);
    int local = 0;
    for (Light* l : world.findComponents<Light>()) {
      if (l->local()) {
        ++local;
        EXPECT_GT(l->range, 0) << l->object().path();
        EXPECT_LE(l->range, 80) << l->object().path();
      } else {
        EXPECT_TRUE(l->object().name() == "Sun" || l->object().name() == "SkyLight") << l->object().path();
      }
    }
    EXPECT_GE(local, 1);
  }
}

}  // namespace lightstest
