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

// A button that shows "Under", and something over it. What a scripted click
// on the button reaches is what the window's pointer reaches at its centre.
TEST_F(UiTree, WhatCoversAButtonTakesItsClicksUnlessItLetsThemThrough) {
  struct Case {
    const char* name;
    json cover;         // the object drawn over the button
    bool coverIsChild;  // a child of the button (an icon on it) instead of a later sibling
    const char* shown;  // the flag object the click shows, or nullptr
  };
  auto image = [](json fields) { return json::array({comp("Image", fields)}); };
  const Case cases[] = {
      {"an image blocks", image(json::object()), false, nullptr},
      {"a translucent image blocks", image({{"color", {0, 0, 0, 0.3}}}), false, nullptr},
      {"not a raycast target", image({{"raycastTarget", false}}), false, "Under"},
      {"fully transparent", image({{"color", {1, 1, 1, 0}}}), false, "Under"},
      {"emptied", image({{"fillAmount", 0}}), false, "Under"},
      {"a text lets clicks through", json::array({comp("Text", {{"text", "over"}})}), false, "Under"},
      {"a button over it takes the click",
       json::array({comp("Image"), comp("Button", {{"onClick", json::array({{{"target", "Over"}, {"show", true}}})}})}), false,
       "Over"},
      {"an icon on the button passes the click to it", image(json::object()), true, "Under"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w{testsupport::memoryStore()};
    json cover = box("Cover", 300, 150, c.cover);
    json lower = box("Lower", 400, 200,
                     {comp("Image"), comp("Button", {{"onClick", json::array({{{"target", "Under"}, {"show", true}}})}})},
                     c.coverIsChild ? json::array({cover}) : json::array());
    json children = c.coverIsChild ? json::array({lower}) : json::array({lower, cover});
    w.registerScene("S", {{"objects", json::array({camera(), {{"name", "Under"}, {"shown", false}},
                                                   {{"name", "Over"}, {"shown", false}},
                                                   {{"name", "Canvas"}, {"components", {comp("Canvas")}}, {"children", children}}})}});
    w.loadScene("S");
    w.frame();
    Button* button = w.find("Canvas")->child("Lower")->getComponent<Button>();
    Component* pointed = controlAt(w, kWindow, {960, 540});
    button->click();
    w.frame();
    const bool under = w.find("Under") != nullptr, over = w.find("Over") != nullptr;
    EXPECT_EQ(under, c.shown && std::string(c.shown) == "Under");
    EXPECT_EQ(over, c.shown && std::string(c.shown) == "Over");
    EXPECT_EQ(pointed == button, under) << "the pointer and the script disagree";
    bool noted = false;
    for (const LogLine& l : w.log().lines())
      noted = noted || l.text == "click on \"Canvas/Lower\" lands on \"Canvas/Cover\", which covers it";
    EXPECT_EQ(noted, !under);
  }
}

TEST_F(UiTree, AScriptedClickOnAButtonOutsideAnyCanvasGoesToIt) {
  load(json::array({{{"name", "Shown"}, {"shown", false}},
                    {{"name", "Loose"},
                     {"components", {comp("Button", {{"onClick", json::array({{{"target", "Shown"}, {"show", true}}})}})}}}}));
  world.find("Loose")->getComponent<Button>()->click();
  world.frame();
  EXPECT_NE(world.find("Shown"), nullptr);
}

// A button on a board in the world is pressed where the board is seen; with
// the board behind the camera a scripted click finds nothing to press.
TEST_F(UiTree, AButtonOnABoardIsPressedOnlyWhileTheBoardIsInView) {
  json sign = board("Sign", {1, 0, 8});
  sign["children"][0]["components"].push_back(
      comp("Button", {{"onClick", json::array({{{"target", "Pressed"}, {"show", true}}})}}));
  load(json::array({camera(), {{"name", "Pressed"}, {"shown", false}}, sign}));
  Button* button = at("Sign/Face")->getComponent<Button>();
  auto n = node("Sign/Face");
  ASSERT_TRUE(n);
  EXPECT_GT(n->rect.center().x, 960);
  EXPECT_EQ(controlAt(world, kWindow, n->rect.center()), button);

  world.find("Camera")->setEulerAngles({0, 180, 0});
  button->click();
  world.frame();
  EXPECT_EQ(world.find("Pressed"), nullptr);
  world.find("Camera")->setEulerAngles({0, 0, 0});
  button->click();
  world.frame();
  EXPECT_NE(world.find("Pressed"), nullptr);
}

}  // namespace
