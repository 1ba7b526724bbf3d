// World-space canvases drawn in the window: boards in the world where their
// objects stand, hidden by what stands before them; the first chapter's town
// notice stays in its town.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OutsideWorld.h"
#include "WindowFixture.h"
#include "engine/ui/UiTree.h"

using namespace engine;
using namespace engine::platform;
using namespace windowtest;
using nlohmann::json;

namespace {

json component(const char* cls, json fields = json::object()) { return {{"class", cls}, {"fields", fields}}; }

// A board of one 400 x 400 square in `colour`.
json board(const char* name, Vec3 at, std::initializer_list<float> colour) {
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"components", {component("Canvas", {{"renderMode", "WorldSpace"}})}},
          {"children",
           {{{"name", "Square"},
             {"rect", {{"anchor", {0.5, 0.5}}, {"pivot", {0.5, 0.5}}, {"size", {400, 400}}}},
             {"components", {component("Image", {{"color", colour}})}}}}}};
}

TEST(WorldCanvas, BoardsAreDrawnWhereTheyStandAndHiddenByWhatStandsWellBeforeThem) {
  REQUIRE_DISPLAY();
  World world(options(960, 540));
  json objects = json::array(
      {{{"name", "Camera"}, {"tag", "MainCamera"}, {"components", {component("Camera")}}},
       board("Open", {-2, 0, 10}, {1, 0, 0, 1}),
       board("Hidden", {2, 0, 10}, {0, 0, 1, 1}),
       // A wall between the camera and the second board.
       {{"name", "Wall"},
        {"position", {1, 0, 5}},
        {"components", {component("MeshRenderer", {{"mesh", "Box"}, {"size", {1.2, 1.2, 0.1}}})}}},
       // A figure standing where the first board is, its front a little nearer: it does not cut its board.
       {{"name", "Figure"},
        {"position", {-2, 0, 10}},
        {"components", {component("MeshRenderer", {{"mesh", "Box"}, {"size", {0.8, 0.8, 0.8}}})}}}});
  world.registerScene("Boards", {{"objects", objects}});
  world.loadScene("Boards");
  world.frame();
  GameWindow window(world, false);
  window.draw();
  const Picture& p = window.picture();
  const Vec2 size = window.window().size();
  auto centre = [&](const char* name) {
    auto n = uiNodeOf(world, size, *world.find(name)->child("Square"));
    EXPECT_TRUE(n) << name;
    return n ? n->rect.center() : Vec2(0);
  };
  Vec2 open = centre("Open"), hidden = centre("Hidden");
  EXPECT_LT(open.x, size.x / 2);
  EXPECT_GT(hidden.x, size.x / 2);
  EXPECT_TRUE(near(pixel(p, static_cast<int>(open.x), static_cast<int>(open.y)), {255, 0, 0}))
      << str(pixel(p, static_cast<int>(open.x), static_cast<int>(open.y))) << " " << keep(p, "world-canvas");
  Rgb behind = pixel(p, static_cast<int>(hidden.x), static_cast<int>(hidden.y));
  EXPECT_FALSE(near(behind, {0, 0, 255}, 60)) << "the wall hides the board: " << str(behind) << " " << keep(p, "world-canvas");
  // Nothing of the boards strays onto the middle of the screen.
  EXPECT_FALSE(near(pixel(p, static_cast<int>(size.x / 2), static_cast<int>(size.y * 0.9f)), {255, 0, 0}, 60));
}

// The notice "Welcome to Home Town!" stands in the town: seen from the spawn,
// and not over the screen once the player has walked past it.
TEST(WorldCanvas, TheTownNoticeStaysInItsTown) {
  REQUIRE_DISPLAY();
  Outside game(960, 540);
  game.world.frame();
  GameWindow window(game.world, false);
  const Vec2 size = window.window().size();
  Object* text = game.world.find("Notice")->child("Text");
  ASSERT_NE(text, nullptr);
  auto atSpawn = uiNodeOf(game.world, size, *text);
  ASSERT_TRUE(atSpawn);
  EXPECT_TRUE(atSpawn->world);
  EXPECT_LT(atSpawn->rect.size().x, size.x);

  // Further along the road the notice is behind the player.
  game.hub->object().setPosition(Vec3(0, 0, 40));
  game.world.frame();
  EXPECT_FALSE(uiNodeOf(game.world, size, *text)) << "the notice follows the player";
  window.draw();
  const Picture& p = window.picture();
  int dark = 0;  // the notice's dark band across the upper middle
  for (int x = static_cast<int>(size.x * 0.3f); x < static_cast<int>(size.x * 0.7f); ++x)
    if (near(pixel(p, x, static_cast<int>(size.y * 0.63f)), {54, 64, 80}, 20)) ++dark;
  EXPECT_LT(dark, 20) << keep(p, "notice-behind");
}

}  // namespace
