// Battle labels: the side picked from the model's record, the experience text
// of the player's label, the event camera and the pinned position.
#include <gtest/gtest.h>

#include "battle/HealthBar.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

struct Labels : ::testing::Test {
  World world;
  // A label under a hidden model object; the caller adds records, then shows it.
  HealthBar* label(Object* model, HealthBar::T option = HealthBar::T::PickOne) {
    Object* o = world.createObject("Label", model);
    auto* bar = o->addComponent<HealthBar>();
    bar->Option = option;
    Object* xp = world.createObject("XP", o);
    bar->XPText = xp->addComponent<Text>();
    bar->XPText->text = "0/44";
    bar->HealthText = world.createObject("HP", o)->addComponent<Text>();
    bar->HealthText->text = "hp";
    return bar;
  }
};

TEST_F(Labels, PickOneTakesTheSideFromTheModelsRecord) {
  Object* mine = world.createObject("Zadeshish", nullptr, false);
  mine->addComponent<Quorvet>();
  HealthBar* mineBar = label(mine);
  Object* foe = world.createObject("e_zadeshish", nullptr, false);
  foe->addComponent<EnemyQuorvet>();
  HealthBar* foeBar = label(foe);
  Object* bare = world.createObject("Prop", nullptr, false);
  HealthBar* bareBar = label(bare);
  for (Object* o : {mine, foe, bare}) o->show();

  EXPECT_EQ(mineBar->Option, HealthBar::T::Mine);
  EXPECT_EQ(mineBar->XPText->text, "");
  EXPECT_FALSE(mineBar->XPText->object().shown());
  EXPECT_EQ(foeBar->Option, HealthBar::T::Enemy);
  EXPECT_TRUE(foeBar->XPText->object().shown());
  EXPECT_EQ(bareBar->Option, HealthBar::T::PickOne);
  EXPECT_EQ(mineBar->sceneName, world.activeSceneName());

  // A label set to Enemy by the scene keeps it, even on a player model.
  Object* other = world.createObject("Dreltal", nullptr, false);
  other->addComponent<Quorvet>();
  HealthBar* fixed = label(other, HealthBar::T::Enemy);
  other->show();
  EXPECT_EQ(fixed->Option, HealthBar::T::Enemy);
}

TEST_F(Labels, StartSetsTheEventCameraAndPinsTheLabelWhereItFirstRan) {
  Object* cameraObject = world.createObject("Camera");
  cameraObject->addComponent<Camera>();
  Object* model = world.createObject("Prop", nullptr, false);
  model->setPosition(Vec3(1, 2, 3));
  HealthBar* bar = label(model);
  bar->canv = bar->object().addComponent<Canvas>();
  model->show();
  world.frame();
  EXPECT_EQ(bar->canv->camera.get(), cameraObject);
  EXPECT_TRUE(bar->Static);
  EXPECT_EQ(bar->OrigPos, Vec3(1, 2, 3));

  model->setPosition(Vec3(9, 9, 9));
  world.frame();
  EXPECT_EQ(bar->object().position(), Vec3(1, 2, 3));
  EXPECT_EQ(bar->HealthText->text, "hp");  // a story label writes no text of its own
  bar->Static = false;
  model->setPosition(Vec3(5, 5, 5));
  world.frame();
  EXPECT_EQ(bar->object().position(), Vec3(-3, -2, -1));  // moves with its model again
}

}  // namespace
