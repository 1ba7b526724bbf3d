/*
 * Checks how a creature's numbers reach the bars on screen. Stat's setters clamp a value to its
 * range and hand it to the matching Barscript, which keeps the target share in fillAmount and
 * moves its Image towards it frame by frame. The tests therefore read the target at once, but must
 * run frames to see the image or its colour change. The last test loads a Stat from scene data
 * through a component that owns one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CreatureWorld.h"
#include "creatures/Barscript.h"
#include "creatures/Stat.h"
#include "engine/core/Describe.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace creaturetest {

// An owner with a Stat field, as the turn engines have.
class StatOwner : public Component {
  ENGINE_COMPONENT(StatOwner)
 public:
  Stat stat;
  // The name given here is the key that scene data uses under "fields".
  static void Describe(ClassDef<StatOwner>& d) { d.field("stat", &StatOwner::stat); }
};
ENGINE_CLASS(StatOwner)
// Named by this file's scenes: registered with the program's classes before main.
[[maybe_unused]] const bool kStatOwnerListed = (engine::Registry::instance().add<StatOwner>(), true);

}  // namespace creaturetest

namespace {

// Three bars and a Stat wired to them. The bars are built by member initializers, which run after
// the base class has made the world.
struct Bars : creaturetest::CreatureWorld {
  Barscript* bar(const std::string& name) {
    Object* o = world.createObject(name);
    auto* img = o->addComponent<Image>();
    auto* b = o->addComponent<Barscript>();
    b->content.reset(img);
    return b;
  }
  Barscript* own = bar("Own");
  Barscript* foe = bar("Foe");
  Barscript* xp = bar("Xp");
  Stat stat;
  void SetUp() override {
    stat.bar.reset(own);
    stat.bar_enemy.reset(foe);
    stat.xpBar.reset(xp);
  }
};

TEST_F(Bars, SetsClampAndDriveOnlyTheirOwnBar) {
  // CH and CH_E take one number as both current value and maximum, so these bars start full, while
  // XP takes the two separately.
  stat.CH(19);
  stat.CH_E(30);
  stat.XP(40, 44);
  EXPECT_EQ(own->fillAmount, 1);
  EXPECT_EQ(foe->fillAmount, 1);
  EXPECT_NEAR(xp->fillAmount, 40.0f / 44, 1e-6);

  // 19 - 25 is -6, which is held at 0. The foe's bar must not move.
  stat.CurrentVal(stat.CurrentVal() - 25);
  EXPECT_EQ(stat.currentVal, 0);
  EXPECT_EQ(own->fillAmount, 0);
  EXPECT_EQ(foe->fillAmount, 1);

  // 30 - 6 leaves 24, and 24 / 30 is 0.8.
  stat.CurrentVal_E(stat.CurrentVal_E() - 6);
  EXPECT_EQ(stat.currentVal_e, 24);
  EXPECT_NEAR(foe->fillAmount, 0.8f, 1e-6);
  stat.CurrentVal_E(stat.CurrentVal_E() + 100);  // a heal past the maximum
  EXPECT_EQ(stat.currentVal_e, 30);

  // 40 + 10 would be 50, which stops at the maximum of 44.
  stat.CurrentValXP(stat.CurrentValXP() + 10);
  EXPECT_EQ(stat.currentValXP, 44);
  EXPECT_EQ(xp->fillAmount, 1);

  stat.CH_CURRENT(-100, 19);  // a fainted creature's stored health shows empty
  EXPECT_EQ(stat.currentVal, 0);
  EXPECT_EQ(stat.MaxVal(), 19);
  EXPECT_EQ(own->MaxValue(), 19);
  EXPECT_EQ(own->fillAmount, 0);
  // 12 / 48 is exactly 0.25 in a float, so no tolerance is needed.
  stat.CH_CURRENT_E(12, 48);
  EXPECT_EQ(foe->MaxValue(), 48);
  EXPECT_EQ(foe->fillAmount, 0.25f);
}

TEST_F(Bars, UnsetBarsAreSkippedAndValuesKept) {
  Stat bare;
  bare.CH(19);
  bare.CurrentVal(7);
  EXPECT_EQ(bare.currentVal, 7);
  EXPECT_EQ(bare.MaxVal(), 19);
}

TEST_F(Bars, FillGlidesTheSameShareOfTheRemainingDistanceEachFrame) {
  own->lerpSpeed = 2;
  own->MaxValue(10);
  own->Value(5);
  // The target is already 5 / 10 = 0.5, but the image still shows a full bar because no frame has
  // run.
  float shown = own->content->fillAmount();
  ASSERT_EQ(shown, 1);
  for (int i = 0; i < 5; ++i) {
    frames(1);  // 50 frames a second: 0.02 × 2 = 4%
    // Each step starts from what the last one left: 1 becomes 0.98, then 0.9608. The glide slows
    // as it nears 0.5.
    const float expected = shown + (0.5f - shown) * 0.04f;
    EXPECT_FLOAT_EQ(own->content->fillAmount(), expected) << i;
    shown = own->content->fillAmount();
  }
  own->lerpSpeed = 1000;  // the share is capped at the whole way
  frames(1);
  EXPECT_EQ(own->content->fillAmount(), 0.5f);
}

TEST_F(Bars, TintFollowsTheTargetBetweenLowAndFull) {
  // Created hidden so that the colours are set before the creation step, run by show(), applies
  // the first tint.
  Object* o = hidden("Tinted");
  auto* img = o->addComponent<Image>();
  auto* b = o->addComponent<Barscript>();
  b->content.reset(img);
  b->lerpColors = true;
  b->fullColor = Color{0, 1, 0, 1};
  b->lowColor = Color{1, 0, 0, 0.5f};
  o->show();
  EXPECT_TRUE(img->color == b->fullColor);  // at creation
  b->MaxValue(8);
  // 2 / 8 is a quarter of the way from low to full: red 1 to 0.75, green 0 to 0.25, alpha 0.5 to
  // 0.625.
  b->Value(2);
  frames(1);
  EXPECT_TRUE((img->color == Color{0.75f, 0.25f, 0, 0.625f}));
  EXPECT_NE(img->fillAmount(), 0.25f);  // the colour does not wait for the glide

  // No maximum: an empty bar in the low colour.
  b->MaxValue(0);
  b->Value(2);
  EXPECT_EQ(b->fillAmount, 0);
  frames(1);
  EXPECT_TRUE(img->color == b->lowColor);
  // Dividing -2 by -5 would give 0.4, so a maximum below zero has to be caught before the
  // division.
  b->MaxValue(-5);
  b->Value(-2);
  EXPECT_EQ(b->fillAmount, 0);
}

TEST_F(Bars, StatIsReadFromSceneFilesAsAFieldOfItsOwner) {
  // "content" names the object itself, and the reference resolves to the Image on it.
  auto barObject = [](const char* name) {
    return nlohmann::json{{"name", name},
                          {"components", {{{"class", "Image"}}, {{"class", "Barscript"}, {"fields", {{"content", name}}}}}}};
  };
  world.registerScene(
      "Battle", {{"objects",
                  {barObject("Hp"), barObject("EnemyHp"), barObject("Exp"),
                   {{"name", "Turns"},
                    {"components",
                     {{{"class", "StatOwner"},
                       {"fields", {{"stat", {{"bar", "Hp"}, {"bar_enemy", "EnemyHp"}, {"xpBar", "Exp"}, {"maxVal", 19}}}}}}}}}}}});
  world.loadScene("Battle");
  auto* owner = world.findComponent<creaturetest::StatOwner>();
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->stat.bar->object().name(), "Hp");
  EXPECT_EQ(owner->stat.bar_enemy->object().name(), "EnemyHp");
  EXPECT_EQ(owner->stat.xpBar->object().name(), "Exp");
  EXPECT_EQ(owner->stat.maxVal, 19);

  // "bars" is not a described field of Stat. The load must throw, and the error must name the key
  // so that a typing slip in a scene can be found.
  world.registerScene("Bad", {{"objects", {{{"name", "Turns"}, {"components", {{{"class", "StatOwner"}, {"fields", {{"stat", {{"bars", "Hp"}}}}}}}}}}}});
  try {
    world.loadScene("Bad");
    ADD_FAILURE() << "an unknown field loaded";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("bars"), std::string::npos) << e.what();
  }
  EXPECT_NE(world.findComponent<creaturetest::StatOwner>(), nullptr);  // the old scene stays
}

}  // namespace
