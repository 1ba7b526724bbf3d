// Element icons of the move buttons, picked by move name.
#include <gtest/gtest.h>

#include <string>

#include "battle/MoveImageUpdater.h"
#include "battle/MoveList_Story.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// The turn engine and the icon panel sit on separate objects and are not linked here, so a test
// that needs both relies on the panel finding the engine itself.
struct Icons : ::testing::Test {
  World world;
  MoveList_Story* turns = world.createObject("Turns")->addComponent<MoveList_Story>();
  MoveImageUpdater* icons = world.createObject("Panel")->addComponent<MoveImageUpdater>();
  void SetUp() override {
    Sprite* MoveImageUpdater::*all[] = {
        &MoveImageUpdater::Fire,  &MoveImageUpdater::Water,    &MoveImageUpdater::Normal, &MoveImageUpdater::Grass,
        &MoveImageUpdater::Physic, &MoveImageUpdater::Electric, &MoveImageUpdater::Poison, &MoveImageUpdater::Dark,
        &MoveImageUpdater::Dragon, &MoveImageUpdater::Ghost,    &MoveImageUpdater::Rock,   &MoveImageUpdater::Ground,
        &MoveImageUpdater::Metal,  &MoveImageUpdater::Bug,      &MoveImageUpdater::Fighting, &MoveImageUpdater::Flying,
        &MoveImageUpdater::Ice,    &MoveImageUpdater::Default};
    int n = 0;
    // Each field gets a sprite under its own name, icon0 for Fire up to icon17 for Default. Left
    // unset, the fields would all compare equal and a wrong element would pass unnoticed.
    for (auto field : all) icons->*field = world.assets().sprite("icon" + std::to_string(n++));
  }
};

TEST_F(Icons, MoveNamesMapToTheirElementAndAnythingElseToDefault) {
  struct Case {
    const char* move;
    Sprite* MoveImageUpdater::*icon;
  };
  using M = MoveImageUpdater;
  // The last seven cases fall back to Default: four are spelled like ordinary moves but have no
  // icon of their own, Solarbeam lacks the space of the listed Solar Beam, tackle differs only in
  // case, and the last is empty.
  for (Case c : {Case{"Solar Beam", &M::Grass}, Case{"Tackle", &M::Normal}, Case{"Scratch", &M::Normal},
                 Case{"Low Kick", &M::Fighting}, Case{"Metal Claw", &M::Metal}, Case{"Bite", &M::Dark},
                 Case{"Lick", &M::Ghost}, Case{"Bone Club", &M::Ground}, Case{"Gust", &M::Flying},
                 Case{"Acid", &M::Poison}, Case{"Thunderbolt", &M::Electric}, Case{"Rollout", &M::Rock},
                 Case{"Hydro Pump", &M::Water}, Case{"Confusion", &M::Physic}, Case{"Ember", &M::Fire},
                 Case{"Water Pulse", &M::Default}, Case{"Super Fang", &M::Default},
                 Case{"Earthquake", &M::Default}, Case{"Astonish", &M::Default}, Case{"Solarbeam", &M::Default},
                 Case{"tackle", &M::Default}, Case{"", &M::Default}}) {
    EXPECT_EQ(icons->SpriteReturner(c.move), icons->*c.icon) << c.move;
  }
}

TEST_F(Icons, UpdateFindsTheTurnEngineAndSetsAllFourIcons) {
  Image* images[4];
  Ref<Image>* fields[] = {&icons->One, &icons->Two, &icons->Three, &icons->Four};
  // Both arrays share the index, so images[i] is what the panel shows for move slot i + 1.
  for (int i = 0; i < 4; ++i) {
    images[i] = world.createObject("Icon" + std::to_string(i))->addComponent<Image>();
    fields[i]->reset(images[i]);
  }
  // Move3 is left unassigned on purpose of the check below: its button must still receive the
  // Default icon, just like the one for Earthquake, which is filled but has no element icon.
  turns->Move1 = "Ember";
  turns->Move2 = "Vine Whip";
  turns->Move4 = "Earthquake";
  icons->UpdateImageTypes();
  // The test never sets this reference, so a match means the update looked the engine up.
  EXPECT_EQ(icons->ml.get(), turns);
  EXPECT_EQ(images[0]->sprite, icons->Fire);
  EXPECT_EQ(images[1]->sprite, icons->Grass);
  EXPECT_EQ(images[2]->sprite, icons->Default);
  EXPECT_EQ(images[3]->sprite, icons->Default);
}

}  // namespace
