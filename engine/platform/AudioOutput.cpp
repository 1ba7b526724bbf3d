/*
 * Joins the audio module to an SDL device through the mixer. One-shots gather in a list as the
 * module reports them, and each sync hands them over with a fresh snapshot of the sources. SDL's
 * own thread pulls samples through fillAudio and touches only the mixer. If no device opens, no
 * listener is set and sync does nothing.
 */
#include "engine/platform/AudioOutput.h"

#include <cmath>

#include <SDL2/SDL.h>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"

namespace engine::platform {

namespace {

void fillAudio(void* user, Uint8* stream, int bytes) {
  static_cast<AudioMixer*>(user)->mix(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t)));
}

}  // namespace

AudioOutput::AudioOutput(World& world)
    : world_(world), sounds_(world.contentDir() + "/audio", &world.log()), mixer_(kOutputRate) {
  const Settings& s = world.settings();
  mixer_.setMaster(static_cast<float>(s.number("volume")), s.flag("mute"));
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    world.log().warning(std::string("audio: no sound, the audio system does not start: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = fillAudio;
  want.userdata = &mixer_;
  SDL_AudioSpec got{};
  // SDL converts to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (device_ == 0) {
    world.log().warning(std::string("audio: no sound, no audio device opens: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  world.module<AudioModule>().setOneShotListener([this](AudioSource& src, AudioClip& clip, float scale) {
    if (auto sound = sounds_.sound(clip.name)) shots_.push_back({reinterpret_cast<uintptr_t>(&src), sound, scale});
  });
  sync();
  // SDL opens a device paused. The sync above comes first, so the first callback already finds the
  // current sources.
  SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
  if (!device_) return;
  // The listener holds this object and must go before it does. Closing the device then ends the
  // callbacks while the mixer they use still exists.
  world_.module<AudioModule>().setOneShotListener(nullptr);
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void sourceStates(World& world, SoundLibrary& sounds, std::vector<SourceState>& out) {
  out.clear();
  for (const Ref<AudioSource>& r : world.module<AudioModule>().sources()) {
    AudioSource* src = r.get();
    if (!src || !src->isActive()) continue;
    SourceState st;
    st.source = reinterpret_cast<uintptr_t>(src);
    st.playSerial = src->playSerial();
    // A source that is not playing is still listed, without a sound: its play ends but its
    // one-shots go on.
    if (src->isPlaying() && src->clip()) st.sound = sounds.sound(src->clip()->name);
    st.volume = src->volume();
    st.pitch = src->pitch;
    st.loop = src->loop;
    st.priority = src->priority;
    st.clock = src->time();
    out.push_back(std::move(st));
  }
}

void AudioOutput::sync() {
  if (!device_) return;
  sourceStates(world_, sounds_, states_);
  mixer_.update(states_, shots_);
  // Without this, every one-shot would start again at each sync.
  shots_.clear();
}

}  // namespace engine::platform
