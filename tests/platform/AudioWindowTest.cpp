// What the window's audio writes, read back from SDL's file-writing audio
// driver (SDL_AUDIODRIVER=disk): a wild battle in the first chapter, played in
// real time, with the window's audio on and muted.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "WindowFixture.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"
#include "battle/BattlePanel_Story.h"
#include "world/Manager.h"
#include "world/Player_Story.h"

using namespace engine;
using namespace engine::platform;
using namespace windowtest;

namespace {

struct BattleSound {
  std::vector<int16_t> samples;
  std::vector<AudioMixer::Start> starts;
  std::string hitClip;
};

double rmsOf(const std::vector<int16_t>& s, int64_t from, int64_t to) {
  from = std::max<int64_t>(from, 0);
  to = std::min<int64_t>(to, static_cast<int64_t>(s.size()));
  if (to <= from) return 0;
  double sum = 0;
  for (int64_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(to - from)) / 32768.0;
}

// The first chapter with a starter at level 8: the area's music and birdsong
// are stopped once the area's entry fade is over, then the window's audio
// starts, the player walks into the grass (the encounter timer set short),
// the battle comes, Move1 is pressed and the hit is heard out.
BattleSound playWildBattle(bool muted) {
  BattleSound heard;
  const std::string file =
      ::testing::TempDir() + (muted ? "battle-muted-" : "battle-") + std::to_string(getpid()) + ".raw";
  std::remove(file.c_str());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    WorldOptions o = options(320, 180);
    o.settings.set("mute", muted);
    World world(std::move(o));
    world.setRandom(std::make_unique<GeneratorRandom>(7));
    EncryptedPrefs::SetString("Slot1", "Zadeshish");
    EncryptedPrefs::SetInt("ZadeshishLevel", 8);
    world.loadScene("Outside");
    auto* hub = world.findComponent<Player_Story>();
    GameWindow window(world, false);
    for (int i = 0; i < 150; ++i) world.frame(testsupport::kFrame60);  // past the area's 2.1 s entry
    for (const Ref<AudioSource>& r : world.module<AudioModule>().sources())
      if (AudioSource* s = r.get()) s->stop();
    hub->encounterTime = 0.5f;

    window.startAudio();
    EXPECT_TRUE(window.audio() && window.audio()->open()) << "the disk driver did not open";
    const int64_t period = kTicksPerSecond / 60;
    auto step = [&] {
      auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
      window.frame(period);
      std::this_thread::sleep_until(next);
    };
    auto runUntil = [&](auto done, double seconds) {
      const double end = world.time() + seconds;
      while (!done()) {
        if (world.time() > end) return false;
        step();
      }
      return true;
    };
    auto& input = world.module<InputModule>();
    input.setJoystick("Movement", {0, 1});
    EXPECT_TRUE(runUntil([&] { return hub->object().position().z >= 5.5f; }, 5));
    input.setJoystick("Movement", {0, 0});
    auto faded = [&] {
      Object* blk = world.find("Blk");
      return !blk || blk->getComponent<Graphic>()->visibleColor().a <= 0.001f;
    };
    EXPECT_TRUE(runUntil([&] { return hub->bp->object().shownInHierarchy() && faded(); }, 20)) << "no battle";
    const auto& log = world.module<AudioModule>().log();
    const size_t logged = log.size();
    world.find("Move1")->getComponent<Button>()->click();
    runUntil([&] { return false; }, 1.2);  // the hit and a second after it
    for (size_t i = logged; i < log.size() && heard.hitClip.empty(); ++i)
      if (log[i].kind == AudioEvent::Kind::OneShot) heard.hitClip = log[i].clip;
    heard.starts = window.audio()->mixer().starts();
  }  // the device closes with the window: the file is complete
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in) << file;
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  heard.samples.resize(bytes.size() / 2);
  std::memcpy(heard.samples.data(), bytes.data(), heard.samples.size() * 2);
  return heard;
}

}  // namespace

// Silent until the battle music starts, never silent while it plays, and
// louder for a moment at the hit.
TEST(WindowAudio, AWildBattleIsSilentBeforeItsMusicThenHeardWithABurstAtTheHit) {
  REQUIRE_DISPLAY();
  BattleSound h = playWildBattle(false);
  ASSERT_FALSE(h.hitClip.empty()) << "the move played no sound";
  int64_t music = -1, hit = -1;
  for (const auto& s : h.starts) {
    if (!s.oneShot && s.clip == "WildBattle" && music < 0) music = s.frame;
    if (s.oneShot && s.clip == h.hitClip && music >= 0 && hit < 0) hit = s.frame;
  }
  ASSERT_GE(music, 0) << "no battle music";
  ASSERT_GT(hit, music) << "no " << h.hitClip << " after the music";
  for (const auto& s : h.starts) EXPECT_GE(s.frame, music) << s.clip << " before the battle music";
  ASSERT_GT(static_cast<int64_t>(h.samples.size()), hit + kOutputRate / 2) << "the file ends early";

  // Before: every sample 0.
  EXPECT_GT(music, kOutputRate / 10) << "the battle began before the audio ran";
  EXPECT_EQ(std::count(h.samples.begin(), h.samples.begin() + music, int16_t{0}), music);
  // While the music plays: heard in every tenth of a second.
  for (int64_t at = music; at + kOutputRate / 10 <= hit; at += kOutputRate / 10)
    EXPECT_GT(rmsOf(h.samples, at, at + kOutputRate / 10), 0.01)
        << "silent at " << static_cast<double>(at - music) / kOutputRate << " s";
  // The hit: louder than the music around it.
  const double before = rmsOf(h.samples, hit - kOutputRate / 2, hit);
  const double burst = rmsOf(h.samples, hit, hit + kOutputRate / 10);
  EXPECT_GT(burst, 1.5 * before) << "music " << before << ", hit " << burst;
  EXPECT_GT(rmsOf(h.samples, hit + kOutputRate / 2, hit + kOutputRate), 0.01) << "the music goes on";
}

// Muted, the same battle writes only silence.
TEST(WindowAudio, MutedTheWholeFileIsSilent) {
  REQUIRE_DISPLAY();
  BattleSound h = playWildBattle(true);
  ASSERT_GT(h.samples.size(), static_cast<size_t>(kOutputRate)) << "the device wrote less than a second";
  bool music = false;
  for (const auto& s : h.starts) music = music || s.clip == "WildBattle";
  EXPECT_TRUE(music) << "the mixer played on, silently";
  EXPECT_EQ(std::count(h.samples.begin(), h.samples.end(), int16_t{0}), static_cast<long>(h.samples.size()));
}
