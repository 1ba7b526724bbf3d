// Where canvases lie on the screen and what a click there meets: world-space
// boards before the camera, shrinking with distance and gone behind it, and
// the hit test that both the window's pointer and scripted clicks use.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using nlohmann::json;

namespace {

const Vec2 kWindow{1920, 1080};

json comp(const char* cls, json fields = json::object()) { return {{"class", cls}, {"fields", fields}}; }

json box(const char* name, float w, float h, json components, json children = json::array()) {
  return {{"name", name},
          {"rect", {{"anchor", {0.5, 0.5}}, {"pivot", {0.5, 0.5}}, {"size", {w, h}}}},
          {"components", components},
          {"children", children}};
}

// A camera at the origin looking along +z (60 degrees vertically).
json camera() { return {{"name", "Camera"}, {"tag", "MainCamera"}, {"components", {comp("Camera")}}}; }

json board(const char* name, Vec3 at, float scale = 1) {
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"scale", {scale, scale, scale}},
          {"components", {comp("Canvas", {{"renderMode", "WorldSpace"}})}},
          {"children", {box("Face", 200, 100, {comp("Image")})}}};
}

struct UiTree : ::testing::Test {
  World world{testsupport::memoryStore()};
  void load(json objects) {
    world.registerScene("S", {{"objects", objects}});
    world.loadScene("S");
    world.frame();
  }
  // "Root/Child" paths.
  Object* at(const std::string& path) {
    auto slash = path.find('/');
    Object* root = world.find(path.substr(0, slash));
    return slash == std::string::npos ? root : root->child(path.substr(slash + 1));
  }
  std::optional<UiNode> node(const std::string& path) { return uiNodeOf(world, kWindow, *at(path)); }
};

// Pixels per canvas unit of a board at distance d: 0.01 world units per
// unit, over the camera's focal length of 540 / tan 30° pixels.
float expectedScale(float d, float objectScale = 1) {
  return 0.01f * objectScale * 540.0f / std::tan(glm::radians(30.0f)) / d;
}

TEST_F(UiTree, AWorldSpaceCanvasIsABoardAtItsPlaceScaledByDistanceAndGoneBehindTheCamera) {
  load(json::array({camera(), board("Near", {0, 0, 10}), board("Far", {0, 0, 20}), board("Big", {3, 1, 10}, 2),
                    board("Behind", {0, 0, -10})}));
  struct Case {
    const char* path;
    float distance, scale;
    Vec2 centre;
  };
  const float f = 540.0f / std::tan(glm::radians(30.0f));
  const Case cases[] = {{"Near/Face", 10, 1, {960, 540}},
                        {"Far/Face", 20, 1, {960, 540}},
                        {"Big/Face", 10, 2, {960 + 3 * f / 10, 540 + 1 * f / 10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto n = node(c.path);
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->world);
    EXPECT_NEAR(n->rect.size().x, 200 * expectedScale(c.distance, c.scale), 0.05f);
    EXPECT_NEAR(n->rect.size().y, 100 * expectedScale(c.distance, c.scale), 0.05f);
    EXPECT_NEAR(n->rect.center().x, c.centre.x, 0.05f);
    EXPECT_NEAR(n->rect.center().y, c.centre.y, 0.05f);
  }
  EXPECT_FALSE(node("Behind/Face"));
  // The nearer board is visited later, so it is drawn over the farther one and takes the click.
  std::vector<std::string> order;
  forEachUiObject(world, kWindow, [&](const UiNode& n) {
    if (n.object->name() == "Face") order.push_back(n.object->parent()->name());
  });
  EXPECT_EQ(order, (std::vector<std::string>{"Far", "Near", "Big"}));
  EXPECT_EQ(hitTest(world, kWindow, {960, 540}).target, at("Near/Face"));

  // Turned away, the camera sees none of them.
  world.find("Camera")->setEulerAngles({0, 180, 0});
  EXPECT_FALSE(node("Near/Face"));
  EXPECT_TRUE(node("Behind/Face"));
}

TEST_F(UiTree, AScreenCanvasIsDrawnOverTheWorldSpaceOnesWhateverTheOrder) {
  load(json::array({camera(),
                    {{"name", "Hud"}, {"components", {comp("Canvas")}}, {"children", {box("Panel", 400, 400, {comp("Image")})}}},
                    board("Near", {0, 0, 2})}));
  EXPECT_EQ(hitTest(world, kWindow, {960, 540}).target, at("Hud/Panel"));
  EXPECT_FALSE(node("Hud/Panel")->world);
}

}  // namespace
