// The firework show: three different children lit in a staggered wave, and
// the refusal of a show with fewer than three.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"
#include "world/FireworkAssembly.h"

namespace {

using testsupport::kFrame50;

struct Show : ::testing::Test {
  engine::World world;
  engine::ScriptedRandom* draws = nullptr;
  engine::Object* root = nullptr;
  std::vector<engine::Object*> kids;
  void SetUp() override {
    draws = &testsupport::scriptedRandom(world);
  }
  FireworkAssembly* build(int n) {
    root = world.createObject("Fireworks", nullptr, false);
    for (int i = 0; i < n; ++i) kids.push_back(world.createObject("F" + std::to_string(i), root));
    auto* f = root->addComponent<FireworkAssembly>();
    root->show();
    return f;
  }
  std::string lit() const {
    std::string s;
    for (auto* k : kids) s += k->shown() ? '1' : '0';
    return s;
  }
  // Runs until `s` seconds after the show began in the first frame.
  void until(float s) { testsupport::until(world, 0.02f + s); }
};

TEST_F(Show, ThreeChildrenLightInAStaggeredWaveEveryCycle) {
  for (int v : {2, 2, 0, 0, 2, 1}) draws->pushInt(v);  // 2, then 0 after a repeat, then 1 after two
  FireworkAssembly* f = build(3);
  world.frame(kFrame50);
  ASSERT_EQ(f->fireworks.size(), 3u);
  EXPECT_EQ(f->fireworks[1].get(), kids[1]);
  EXPECT_EQ(draws->pending(), 0u);
  EXPECT_EQ(lit(), "001");
  const struct { float at; const char* lit; } steps[] = {
      {1.48f, "001"}, {1.5f, "101"}, {3.0f, "111"}, {4.5f, "110"}, {6.0f, "010"}, {7.48f, "010"}, {7.5f, "000"},
  };
  for (const auto& s : steps) {
    until(s.at);
    EXPECT_EQ(lit(), s.lit) << s.at;
  }
  for (int v : {1, 0, 2}) draws->pushInt(v);
  world.frame(kFrame50);  // one frame later the next cycle begins
  EXPECT_EQ(draws->pending(), 0u);
  EXPECT_EQ(lit(), "010");
}

TEST_F(Show, FewerThanThreeChildrenAreRefused) {
  build(2);
  world.runFrames(60 * 10);
  EXPECT_EQ(lit(), "00");
  EXPECT_EQ(draws->calls(), 0);
  EXPECT_EQ(world.log().count(engine::LogLevel::Error, "needs three or more children, has 2"), 1);
}

}  // namespace
