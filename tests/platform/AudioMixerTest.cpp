// The window's mixer against the states the audio module holds, the sound
// files behind every declared clip, and what a clip without a usable file
// does. No device: the mixer is asked for samples directly.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/platform/AudioMixer.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/Sound.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace engine::platform;

namespace {

constexpr int kMixRate = 22050;

// `seconds` of a constant level at the output's rate (a mixed sample is then level x gain).
std::shared_ptr<const Sound> levelSound(float value, double seconds, bool tune = false, const char* name = "Level") {
  auto s = std::make_shared<Sound>();
  s->name = name;
  s->rate = kMixRate;
  s->samples.assign(static_cast<size_t>(seconds * kMixRate), value);
  s->tune = tune;
  s->loopEnd = s->samples.size();
  return s;
}

SourceState playingState(uintptr_t id, std::shared_ptr<const Sound> sound, float volume = 1, float pitch = 1,
                    bool loop = false, uint64_t serial = 1) {
  SourceState s;
  s.source = id;
  s.playSerial = serial;
  s.sound = std::move(sound);
  s.volume = volume;
  s.pitch = pitch;
  s.loop = loop;
  return s;
}

std::vector<float> mixedSamples(AudioMixer& m, int frames) {
  std::vector<float> out(static_cast<size_t>(frames));
  m.mix(out.data(), frames);
  return out;
}

// Samples of `out` that are not 0, and the last one.
int heardCount(const std::vector<float>& out) {
  return static_cast<int>(std::count_if(out.begin(), out.end(), [](float x) { return x != 0.0f; }));
}

}  // namespace

// A source is heard at its volume and at speed |pitch|: a half-second sound
// lasts a quarter second at pitch 2 and a whole second at 0.5; pitch 0 and
// a pitch that is not a number hold it silent.
TEST(AudioMixer, ASourceIsHeardAtItsVolumeForAsLongAsItsPitchMakesItLast) {
  struct Case {
    float volume, pitch;
    int heard;  // samples of a half-second sound heard in one second
  } cases[] = {{1.0f, 1.0f, kMixRate / 2},  {0.25f, 1.0f, kMixRate / 2}, {1.0f, 2.0f, kMixRate / 4},
               {1.0f, -2.0f, kMixRate / 4}, {1.0f, 0.5f, kMixRate},      {1.0f, 0.0f, 0},
               {1.0f, NAN, 0},           {1.0f, 100.0f, kMixRate / 8}};  // speed at most 4
  for (const Case& c : cases) {
    SCOPED_TRACE("volume " + std::to_string(c.volume) + " pitch " + std::to_string(c.pitch));
    AudioMixer m(kMixRate);
    m.update({playingState(1, levelSound(0.5f, 0.5), c.volume, c.pitch)}, {});
    auto out = mixedSamples(m, kMixRate);
    EXPECT_NEAR(heardCount(out), c.heard, 2);
    if (c.heard) {
      EXPECT_FLOAT_EQ(out[10], 0.5f * c.volume);
    }
  }
}

// Looping repeats; a sound the file marks as a tune repeats on a source that
// does not loop (the module ends that play at the clip's declared length),
// but a one-shot of it plays once; other sounds end at their end.
TEST(AudioMixer, LoopsAndTunesRepeatWhileOtherSoundsEndAtTheirEnd) {
  struct Case {
    const char* what;
    bool loop, tune, oneShot;
    bool heardAtTheEnd;
  } cases[] = {{"an effect", false, false, false, false},
               {"a looping effect", true, false, false, true},
               {"a tune", false, true, false, true},
               {"a one-shot of a tune", false, true, true, false},
               {"a one-shot on a looping source", true, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioMixer m(kMixRate);
    auto sound = levelSound(0.5f, 0.3, c.tune);
    SourceState s = playingState(1, c.oneShot ? nullptr : sound, 1, 1, c.loop);
    m.update({s}, c.oneShot ? std::vector<OneShotStart>{{1, sound, 1.0f}} : std::vector<OneShotStart>{});
    auto out = mixedSamples(m, kMixRate);
    EXPECT_GT(out[100], 0.0f);
    EXPECT_EQ(out[kMixRate - 1] != 0.0f, c.heardAtTheEnd);
    if (!c.heardAtTheEnd) {
      EXPECT_NEAR(heardCount(out), kMixRate * 3 / 10, 2);
    }
  }
}

// A play goes on across updates; it ends when the source stops, plays again
// (a new serial starts it over), changes its sound or disappears. A play
// that ran out stays silent while the module still holds it playing.
TEST(AudioMixer, APlayFollowsItsSourceAcrossUpdates) {
  AudioMixer m(kMixRate);
  auto ramp = std::make_shared<Sound>();
  ramp->name = "Ramp";
  ramp->rate = kMixRate;
  for (int i = 0; i < kMixRate; ++i) ramp->samples.push_back(static_cast<float>(i) / kMixRate);
  ramp->loopEnd = ramp->samples.size();
  m.update({playingState(1, ramp)}, {});
  mixedSamples(m, kMixRate / 2);
  m.update({playingState(1, ramp)}, {});
  EXPECT_NEAR(mixedSamples(m, 1)[0], 0.5f, 0.001f) << "the same play goes on";
  m.update({playingState(1, ramp, 1, 1, false, 2)}, {});
  EXPECT_NEAR(mixedSamples(m, 1)[0], 0.0f, 0.001f) << "a new play starts over";
  m.update({playingState(1, nullptr, 1, 1, false, 2)}, {});
  EXPECT_EQ(mixedSamples(m, 1)[0], 0.0f) << "stopped";
  EXPECT_EQ(m.voices(), 0);

  // A source met playing begins where its clock stands.
  SourceState late = playingState(2, ramp, 1, 1, false, 3);
  late.clock = 0.25;
  m.update({late}, {});
  EXPECT_NEAR(mixedSamples(m, 1)[0], 0.25f, 0.001f);
  m.update({}, {});
  EXPECT_EQ(mixedSamples(m, 1)[0], 0.0f) << "the source is gone";

  // Ran out: silent, not started again while the same play is held.
  auto blip = levelSound(0.5f, 0.01);
  m.update({playingState(3, blip, 1, 1, false, 4)}, {});
  mixedSamples(m, kMixRate);
  m.update({playingState(3, blip, 1, 1, false, 4)}, {});
  EXPECT_EQ(heardCount(mixedSamples(m, 1000)), 0);
}

// One-shots overlap the source's own play, follow its volume, and end when
// the source is no longer shown.
TEST(AudioMixer, OneShotsAddUpAndFollowTheirSource) {
  AudioMixer m(kMixRate);
  auto tone = levelSound(0.25f, 1.0);
  m.update({playingState(1, tone)}, {{1, tone, 1.0f}, {1, tone, 0.5f}, {9, tone, 1.0f}});  // source 9 is not shown
  EXPECT_FLOAT_EQ(mixedSamples(m, 10)[5], 0.25f + 0.25f + 0.125f);
  m.update({playingState(1, tone, 0.5f)}, {});
  mixedSamples(m, 100);  // the glide
  EXPECT_FLOAT_EQ(mixedSamples(m, 10)[5], 0.5f * (0.25f + 0.25f + 0.125f));
  m.update({}, {});
  EXPECT_EQ(mixedSamples(m, 10)[5], 0.0f);
  EXPECT_EQ(m.voices(), 0);
}

// A volume change glides over one buffer: no step, and the level is reached at its end.
TEST(AudioMixer, AVolumeChangeGlidesOverOneBuffer) {
  AudioMixer m(kMixRate);
  auto tone = levelSound(1.0f, 1.0);
  m.update({playingState(1, tone, 1.0f)}, {});
  mixedSamples(m, 64);
  m.update({playingState(1, tone, 0.0f)}, {});
  auto out = mixedSamples(m, 64);
  for (size_t i = 1; i < out.size(); ++i) EXPECT_LT(out[i], out[i - 1]);
  EXPECT_LT(out.front(), 1.0f);
  EXPECT_GT(out.front(), 0.9f);
  EXPECT_NEAR(out.back(), 0.0f, 1e-6f);
}

// The master volume scales the sum, which is clipped to -1..1; muted, every sample is 0.
TEST(AudioMixer, TheMasterVolumeAndMuteApplyToTheSum) {
  AudioMixer m(kMixRate);
  auto tone = levelSound(0.8f, 1.0);
  m.update({playingState(1, tone), playingState(2, tone)}, {});
  EXPECT_FLOAT_EQ(mixedSamples(m, 10)[5], 1.0f) << "clipped";
  m.setMaster(0.25f, false);
  EXPECT_FLOAT_EQ(mixedSamples(m, 10)[5], 0.4f);
  m.setMaster(1.0f, true);
  std::vector<int16_t> pcm(100, 7);
  m.mix(pcm.data(), 100);
  EXPECT_EQ(std::count(pcm.begin(), pcm.end(), 0), 100);
  m.setMaster(NAN, false);
  EXPECT_EQ(m.master(), 0.0f);
}

// Past kAudibleVoices, the lowest priority numbers are heard; the others stay silent.
TEST(AudioMixer, BeyondTheVoiceLimitTheHigherPrioritiesAreHeard) {
  AudioMixer m(kMixRate);
  std::vector<SourceState> sources;
  for (int i = 0; i < 40; ++i) {
    SourceState s = playingState(static_cast<uintptr_t>(i + 1), levelSound(i < 8 ? 0.02f : 0.01f, 1.0), 1, 1, false,
                            static_cast<uint64_t>(i + 1));
    s.priority = i < 8 ? 10 : 200;
    sources.push_back(s);
  }
  m.update(sources, {});
  EXPECT_NEAR(mixedSamples(m, 10)[5], 8 * 0.02f + (kAudibleVoices - 8) * 0.01f, 1e-5f);
  EXPECT_EQ(m.voices(), 40);
}

// The states the mixer takes: shown, enabled sources only, with their play and settings.
TEST(AudioMixer, SourceStatesAreTheShownSourcesAsTheModuleHoldsThem) {
  auto o = testsupport::memoryStore();
  World world(std::move(o));
  world.registerScene("S", nlohmann::json::parse(R"({"objects": [
    {"name": "Music", "components": [{"class": "AudioSource",
      "fields": {"clip": "Route2", "loop": true, "playOnAwake": true, "volume": 0.5, "pitch": 1.5}}]},
    {"name": "Hidden", "shown": false, "components": [{"class": "AudioSource", "fields": {"clip": "Hit1"}}]},
    {"name": "Sfx", "components": [{"class": "AudioSource"}]}]})"));
  world.loadScene("S");
  world.frame();
  SoundLibrary sounds(world.contentDir() + "/audio", &world.log());
  std::vector<SourceState> states;
  sourceStates(world, sounds, states);
  ASSERT_EQ(states.size(), 2u);
  const SourceState& music = states[0];
  ASSERT_TRUE(music.sound);
  EXPECT_EQ(music.sound->name, "Route2");
  EXPECT_FLOAT_EQ(music.volume, 0.5f);
  EXPECT_FLOAT_EQ(music.pitch, 1.5f);
  EXPECT_TRUE(music.loop);
  EXPECT_NE(music.playSerial, 0u);
  EXPECT_GT(music.clock, 0.0);
  EXPECT_FALSE(states[1].sound) << "a source that does not play";
  auto* src = world.find("Music")->getComponent<AudioSource>();
  const uint64_t serial = src->playSerial();
  src->play();
  EXPECT_NE(src->playSerial(), serial);
}

// Every clip content/assets.json declares has its file, which loads: music
// (a declared length of 20 s or more) is a tune of its own of 3 to 10 s marked
// as a loop; every other clip plays once, starts at once, is audible and is no
// longer than its clip.
TEST(Sounds, EveryDeclaredClipHasASoundOfItsKind) {
  const std::string content = defaultContentDir();
  std::ifstream in(content + "/assets.json");
  ASSERT_TRUE(in) << content;
  const auto clips = nlohmann::json::parse(in).at("clips");
  ASSERT_GE(clips.size(), 40u);
  Log log;
  SoundLibrary sounds(content + "/audio", &log);
  std::map<std::vector<float>, std::string> tunes;
  for (auto it = clips.begin(); it != clips.end(); ++it) {
    const std::string name = it.key();
    const float declared = it->value("length", 0.0f);
    SCOPED_TRACE(name);
    auto s = sounds.sound(name);
    ASSERT_TRUE(s) << "no sound";
    EXPECT_EQ(s->rate, 11025);
    float peak = 0;
    size_t first = s->samples.size();
    for (size_t i = 0; i < s->samples.size(); ++i) {
      peak = std::max(peak, std::fabs(s->samples[i]));
      if (first == s->samples.size() && std::fabs(s->samples[i]) > 0.05f) first = i;
    }
    if (declared >= 20) {
      EXPECT_TRUE(s->tune) << "music loops";
      EXPECT_GE(s->seconds(), 3.0);
      EXPECT_LE(s->seconds(), 10.0);
      EXPECT_NEAR(peak, 0.3f, 0.02f);
      auto [at, fresh] = tunes.emplace(s->samples, name);
      EXPECT_TRUE(fresh) << "the same tune as " << at->second;
    } else {
      EXPECT_FALSE(s->tune);
      EXPECT_LE(s->seconds(), declared + 0.01);
      EXPECT_GT(peak, 0.5f);
      EXPECT_LT(first, static_cast<size_t>(s->rate / 10)) << "starts late";
    }
  }
  EXPECT_TRUE(sounds.silent().empty());
  EXPECT_TRUE(log.lines().empty());
}

// A clip without a usable file is silent and named once in the log, with why.
TEST(Sounds, AClipWithoutAUsableFilePlaysSilentAndIsNamedOnce) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "sounds-bad";
  std::filesystem::create_directories(dir);
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir / (name + ".wav"), std::ios::binary) << bytes;
  };
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  auto wav = [&](uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data,
                 const std::string& extra = "") {
    std::string fmt = u16(format) + u16(channels) + u32(rate) + u32(rate) + u16(1) + u16(bits);
    std::string body = "WAVEfmt " + u32(16) + fmt + "data" + u32(static_cast<uint32_t>(data.size())) + data + extra;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
  };
  const std::string twoSamples(2, '\x80');
  write("Good", wav(1, 1, 11025, 8, twoSamples));
  write("Text", "not a sound");
  write("Float", wav(3, 1, 11025, 32, std::string(8, '\0')));
  write("Deep", wav(1, 1, 11025, 24, std::string(6, '\0')));
  write("Wide", wav(1, 6, 11025, 8, std::string(6, '\x80')));
  write("Slow", wav(1, 1, 100, 8, twoSamples));
  write("Empty", wav(1, 1, 11025, 8, ""));
  write("Cut", wav(1, 1, 11025, 8, twoSamples).substr(0, 45));
  write("LoopOut", wav(1, 1, 11025, 8, twoSamples, "smpl" + u32(60) + std::string(28, '\0') + u32(1) +
                                                       u32(0) + u32(0) + u32(0) + u32(0) + u32(5) +
                                                       u32(0) + u32(0)));
  Log log;
  SoundLibrary sounds(dir.string(), &log);
  ASSERT_TRUE(sounds.sound("Good"));
  const std::map<std::string, std::string> why = {
      {"Missing", "not found"},          {"Text", "not a WAV file"},        {"Float", "only plain PCM"},
      {"Deep", "24-bit"},                {"Wide", "6 channels"},            {"Slow", "sample rate of 100"},
      {"Empty", "no samples"},           {"Cut", "past the end"},           {"LoopOut", "loop lies outside"},
      {"../Good", "not a file name"}};
  for (const auto& [clip, reason] : why) {
    SCOPED_TRACE(clip);
    EXPECT_FALSE(sounds.sound(clip));
    EXPECT_FALSE(sounds.sound(clip)) << "asked again";
    ASSERT_FALSE(log.lines().empty());
    const std::string& line = log.lines().back().text;
    EXPECT_NE(line.find("clip \"" + clip + "\" plays silent"), std::string::npos) << line;
    EXPECT_NE(line.find(reason), std::string::npos) << line;
  }
  EXPECT_EQ(log.lines().size(), why.size()) << "each named once";
  EXPECT_EQ(sounds.silent().size(), why.size());
}
