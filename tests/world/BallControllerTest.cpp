// The ball display: material and light colour by exact ball name.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "world/BallController.h"

namespace {

// Sends ChangeBall with a name to a ball and checks the renderer's material and the light's
// colour. Each case builds a fresh world that starts with the plain material and a blue light, so
// a name that matches nothing is seen to leave both as they were.
TEST(BallController, ChangesMaterialAndLightByExactName) {
  engine::Material great{"Great", {}}, super{"Super", {}}, extreme{"Extreme", {}}, plain{"Plain", {}};
  struct Case { const char* name; engine::Material* material; engine::Color light; } cases[] = {
      {"Great Capsora", &great, {0, 1, 0, 1}},
      {"Super Capsora", &super, {1, 0, 0, 1}},
      {"Extreme Capsora", &extreme, {1, 235.0f / 255, 4.0f / 255, 1}},
      {"great capsora", &plain, engine::Color::blue()},
      {"Capsora", &plain, engine::Color::blue()},
      {"", &plain, engine::Color::blue()},
  };
  for (const auto& c : cases) {
    engine::World world;
    engine::Object* o = world.createObject("Ball");
    auto* mesh = o->addComponent<engine::MeshRenderer>();
    auto* light = o->addComponent<engine::Light>();
    auto* ball = o->addComponent<BallController>();
    mesh->setSharedMaterial(&plain);
    light->color = engine::Color::blue();
    ball->GreatBall = &great;
    ball->SuperBall = &super;
    ball->ExtremeBall = &extreme;
    ball->m = mesh;
    ball->l = light;
    // The result must be 1 for unmatched names too: the message is still delivered, it just
    // changes nothing.
    EXPECT_TRUE(world.send(o, "ChangeBall", std::string(c.name)) == 1) << c.name;
    // Compares addresses, so the ball has to carry the very material object assigned to it, not an
    // equal one.
    EXPECT_EQ(mesh->sharedMaterial(), c.material) << c.name;
    EXPECT_TRUE(light->color == c.light) << c.name;
  }
}

}  // namespace
