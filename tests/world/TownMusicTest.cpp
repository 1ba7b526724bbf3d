/*
 * Walks a tagged player into town volumes and checks the banner, the music clip, the volume fade
 * and the place saved in Prefs. A test places a volume with area, calls begin to start the Tessomb
 * music, and only then walks in, so a clip change can be told from the starting state. The last
 * test needs no stage movement and checks the static area table in both directions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ManagerStage.h"
#include "creatures/Prefs.h"
#include "engine/audio/AudioModule.h"
#include "world/TownMusic.h"

using namespace engine;
using namespace storytest;

namespace {

struct TownMusicTest : ManagerStage {
  TownMusic* area(TownMusic::Town place) {
    auto* v = volume<TownMusic>("Area", Vec3(0, 0, 0));
    v->Place = place;
    return v;
  }
  void begin() {
    wireHub();
    music->setClip(clips->TessombTown);
    music->play();
    steps(1);
  }
  std::string clipName() const { return music->clip() ? music->clip()->name : ""; }
};

// Timings run from the entry: the fade-in is under way at 0.2 s, playback has begun by 0.35 s,
// full volume is reached by 1.65 s, and the banner goes between 1.65 s and 2.15 s.
TEST_F(TownMusicTest, EnteringARouteShowsItsBannerAndSwitchesToTheRouteMusic) {
  TownMusic* v = area(TownMusic::Town::Route5);
  begin();
  EXPECT_EQ(v->a.get(), music);
  walkInto(*v);
  EXPECT_TRUE(banner->shown());
  EXPECT_EQ(manager->TownNotifierText->text, "Route 5");
  EXPECT_EQ(clipName(), "Route2");
  EXPECT_FALSE(music->isPlaying());  // the new clip starts with the fade-in
  EXPECT_TRUE(music->loop);
  EXPECT_EQ(Prefs::GetString("Place"), "Route5");

  world.runFor(0.2);
  EXPECT_GT(music->volume(), 0.0f);
  EXPECT_LT(music->volume(), 0.7f);
  world.runFor(0.15);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_LT(music->time(), 0.1f);
  world.runFor(1.3);
  EXPECT_EQ(music->volume(), 1.0f);
  EXPECT_TRUE(banner->shown());
  world.runFor(0.5);
  EXPECT_FALSE(banner->shown());

  // After a battle on the same source, the area's music comes back.
  music->setClip(clips->WildBattle);
  music->play();
  // MusicChecker has to bring back the clip of the area entered last, since the battle clip
  // replaced it on the shared source.
  manager->MusicChecker();
  EXPECT_EQ(clipName(), "Route2");
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(TownMusicTest, CaveSwitchesMusicWithoutABanner) {
  TownMusic* v = area(TownMusic::Town::Cave);
  manager->TownNotifierText->text = "Home Town";
  begin();
  walkInto(*v);
  EXPECT_FALSE(banner->shown());
  EXPECT_EQ(manager->TownNotifierText->text, "Home Town");
  EXPECT_EQ(clipName(), "Cave");
  EXPECT_EQ(Prefs::GetString("Place"), "Cave");
  world.runFor(2.2);
  EXPECT_FALSE(banner->shown());
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(TownMusicTest, NoneRestartsTheCurrentMusicAndStoresNothing) {
  TownMusic* v = area(TownMusic::Town::None);
  begin();
  world.runFor(0.5);
  walkInto(*v);
  EXPECT_TRUE(world.log().contains("none"));
  EXPECT_EQ(clipName(), "TessombTown");
  EXPECT_FALSE(Prefs::HasKey("Place"));
  EXPECT_FALSE(banner->shown());
  world.runFor(0.6);
  EXPECT_TRUE(music->isPlaying());
  // Without a restart the position would be past 1 s by now, from 0.5 s before the entry and 0.6 s
  // after it.
  EXPECT_LT(music->time(), 0.4f);  // replayed from its beginning
  EXPECT_LT(music->volume(), 1.0f);
  world.runFor(1.0);
  EXPECT_EQ(music->volume(), 1.0f);
}

TEST_F(TownMusicTest, OnlyThePlayerTagCounts) {
  TownMusic* v = area(TownMusic::Town::OloptonCity);
  player->setTag("player");
  begin();
  walkInto(*v);
  EXPECT_FALSE(banner->shown());
  EXPECT_EQ(clipName(), "TessombTown");
  EXPECT_FALSE(Prefs::HasKey("Place"));
  // Leaving first makes the next walk a fresh entry; the tag comparison is case-sensitive.
  walkAway();
  player->setTag("Player");
  walkInto(*v);
  EXPECT_EQ(Prefs::GetString("Place"), "Olopton");
  EXPECT_EQ(clipName(), "Olopton");
  EXPECT_EQ(manager->TownNotifierText->text, "Olopton City");
}

TEST_F(TownMusicTest, EveryStoredKeyLeadsBackToItsAreaClip) {
  std::set<std::string> keys;
  for (int i = 0; i <= static_cast<int>(TownMusic::Town::GrassGym); ++i) {
    const auto town = static_cast<TownMusic::Town>(i);
    const TownMusic::Area& a = TownMusic::area(town);
    EXPECT_EQ(a.town, town);
    // Areas with a null key store no place, so they have no way back to check.
    if (!a.key) continue;
    EXPECT_TRUE(keys.insert(a.key).second) << a.key;
    const TownMusic::Area* back = TownMusic::areaForKey(a.key);
    // ASSERT stops here on a failed lookup because the next line dereferences the result.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->town, town);
  }
  EXPECT_EQ(keys.size(), 25u);
  EXPECT_EQ(TownMusic::areaForKey(""), nullptr);
  EXPECT_EQ(TownMusic::areaForKey("GrassGym")->clip, &Audio_Story::MalvusGym);
  EXPECT_EQ(TownMusic::areaForKey("ZandrelTower")->clip, &Audio_Story::NetherLution);
  EXPECT_STREQ(TownMusic::area(TownMusic::Town::SelvieGym).key, "WaterGym");
}

}  // namespace
