/*
 * Checks an AudioSource through its own state and through the audio module's log of events, so no
 * sound has to be heard. Time is counted in frames of a sixtieth of a second. Playing a clip
 * belongs to the source and can be restarted, stopped or looped, while a one-shot is only logged
 * beside it.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

struct AudioFixture : ::testing::Test {
  World world;
  Object* speaker = world.createObject("Manager");
  AudioSource* source = speaker->addComponent<AudioSource>();
  AudioClip* route = world.assets().clip("Route2");
  AudioClip* hit = world.assets().clip("TestHitWithoutLength");  // not declared in content
  AudioModule& audio = world.module<AudioModule>();
};

TEST_F(AudioFixture, VolumeIsClampedToZeroToOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    // NaN fails every ordered comparison, so a clamp has to deal with it expressly or it would
    // slip through; here it must read as 0.
    float set, read;
  } cases[] = {{0.5f, 0.5f}, {1.02f, 1.0f}, {-0.03f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {nan, 0.0f}};
  for (auto c : cases) {
    source->setVolume(c.set);
    EXPECT_EQ(source->volume(), c.read) << c.set;
  }
}

TEST_F(AudioFixture, SettingTheClipStopsThePlayPlayRestarts) {
  source->setClip(route);
  source->play();
  world.runFrames(30);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  source->play();
  EXPECT_EQ(source->time(), 0.0f);
  source->setClip(route);  // even the same clip
  EXPECT_FALSE(source->isPlaying());
  source->setClip(hit);
  EXPECT_EQ(source->clip(), hit);
  EXPECT_FALSE(source->isPlaying());
  // Two plays of the clip are logged, one for each play call. Setting a clip stops the source
  // without adding to them.
  EXPECT_EQ(audio.count(AudioEvent::Kind::Play, "Route2"), 2);
}

TEST_F(AudioFixture, OneShotLeavesTheSourceAlone) {
  source->setClip(route);
  source->setVolume(0.5f);
  source->play();
  world.runFrames(6);
  source->PlayOneShot(hit, 0.5f);
  EXPECT_EQ(source->clip(), route);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.1f);
  ASSERT_EQ(audio.log().size(), 2u);
  const AudioEvent& e = audio.log().back();
  EXPECT_EQ(e.kind, AudioEvent::Kind::OneShot);
  EXPECT_EQ(e.clip, "TestHitWithoutLength");
  EXPECT_EQ(e.source, "Manager");
  EXPECT_EQ(e.frame, 6);
  // The one-shot's volume is multiplied by the source's: 0.5 times 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(e.volume, 0.25f);
}

TEST_F(AudioFixture, NonLoopingPlayEndsAfterTheDeclaredLength) {
  route->length = 1.0f;
  source->setClip(route);
  source->play();
  // A length of 1 s is 60 frames, so the source still plays after 59 and stops on the next.
  // Looping for 90 frames is 1.5 s, which wraps to 0.5.
  world.runFrames(59);
  EXPECT_TRUE(source->isPlaying());
  world.frame();
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->play();
  world.runFrames(90);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-6);

  source->setClip(hit);  // no declared length: plays until stopped
  source->loop = false;
  source->play();
  world.runFrames(600);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioFixture, AnInactiveSourcePlaysNothingAndHidingStopsIt) {
  source->setClip(route);
  source->play();
  speaker->hide();
  EXPECT_FALSE(source->isPlaying());
  source->play();
  source->PlayOneShot(hit);
  EXPECT_FALSE(source->isPlaying());
  // Only the play made while shown is logged. The play and the one-shot tried while hidden each
  // give a warning instead.
  EXPECT_EQ(audio.log().size(), 1u);
  EXPECT_EQ(world.log().count(LogLevel::Warning, "not active"), 2);
}

}  // namespace
