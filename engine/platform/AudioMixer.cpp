/*
 * Keeps a list of voices that the main thread matches to the sources and the audio thread turns
 * into samples, both under one mutex. An update first ends or refreshes the voices it has, then
 * adds one for each playing source without a voice and one for each one-shot. A mix ranks the
 * unfinished voices, adds the audible ones into the buffer, moves the others on in silence, and
 * last applies the master volume and clips the sum.
 */
#include "engine/platform/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine::platform {

namespace {

// NaN and both infinities give 0, so one bad value cannot spoil the whole sum.
float unitGain(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float playbackSpeed(float pitch) {
  return std::isfinite(pitch) ? std::min(std::fabs(pitch), kMaxPlaybackSpeed) : 0.0f;
}
bool repeats(bool loop, bool oneShot, const Sound& s) { return !oneShot && (loop || s.tune); }

}  // namespace

// The rate divides in mixVoice, so it is kept at 1 or more.
AudioMixer::AudioMixer(int outputRate) : rate_(std::max(outputRate, 1)) {}

void AudioMixer::setMaster(float volume, bool muted) {
  std::lock_guard<std::mutex> lock(mutex_);
  master_ = muted ? 0.0f : unitGain(volume);
}

float AudioMixer::master() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return master_;
}

int AudioMixer::voices() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.finished; }));
}

std::vector<AudioMixer::Start> AudioMixer::starts() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return starts_;
}

void AudioMixer::update(const std::vector<SourceState>& sources, const std::vector<OneShotStart>& shots) {
  std::unordered_map<uintptr_t, const SourceState*> byId;
  for (const SourceState& s : sources) byId[s.source] = &s;
  std::lock_guard<std::mutex> lock(mutex_);
  // What goes on, what ends.
  std::unordered_map<uintptr_t, bool> covered;
  for (Voice& v : voices_) {
    auto it = byId.find(v.source);
    const SourceState* s = it == byId.end() ? nullptr : it->second;
    if (!s) {
      v.sound.reset();
      continue;
    }
    if (!v.oneShot) {
      // A new serial or another sound ends this voice, and the loop over the sources below starts
      // its successor in the same call. A finished play passes this test and is marked covered,
      // which keeps it from starting again.
      if (!s->sound || s->playSerial != v.serial || s->sound != v.sound) {
        v.sound.reset();
        continue;
      }
      covered[v.source] = true;
      v.loop = s->loop;
    }
    v.volume = unitGain(s->volume * v.scale);
    v.speed = playbackSpeed(s->pitch);
    v.priority = s->priority;
  }
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.sound; }),
                voices_.end());
  // New plays begin where the source's clock stands.
  auto add = [&](const SourceState& s, std::shared_ptr<const Sound> sound, bool oneShot, float scale) {
    Voice v;
    v.source = s.source;
    v.serial = s.playSerial;
    v.oneShot = oneShot;
    v.scale = scale;
    v.volume = unitGain(s.volume * scale);
    // Starting at the full gain gives the first buffer no glide up from silence.
    v.heard = v.volume;
    v.speed = playbackSpeed(s.pitch);
    v.loop = s.loop;
    v.priority = s.priority;
    v.order = ++nextOrder_;
    v.sound = std::move(sound);
    if (!oneShot) {
      const double n = static_cast<double>(v.sound->samples.size());
      double pos = std::max(0.0, std::isfinite(s.clock) ? s.clock : 0.0) * v.sound->rate;
      // The clock may have run past the end, so a repeating sound is wrapped into its loop. With
      // 44100 samples at 22050 a second and a loop from 11025 to 44100, a clock of 3 s gives
      // 66150, and 11025 + (55125 mod 33075) is 33075.
      if (pos >= n) {
        if (repeats(v.loop, false, *v.sound)) {
          const double start = static_cast<double>(v.sound->loopStart);
          const double span = static_cast<double>(v.sound->loopEnd) - start;
          pos = span > 0 ? start + std::fmod(pos - start, span) : 0.0;
        } else {
          v.finished = true;
        }
      }
      v.pos = pos;
    }
    voices_.push_back(std::move(v));
  };
  for (const SourceState& s : sources)
    if (s.sound && !covered.count(s.source)) add(s, s.sound, false, 1.0f);
  for (const OneShotStart& shot : shots) {
    auto it = byId.find(shot.source);
    if (it == byId.end() || !shot.sound) continue;
    add(*it->second, shot.sound, true, std::isfinite(shot.scale) ? std::max(shot.scale, 0.0f) : 0.0f);
  }
}

void AudioMixer::noteStart(const Voice& v, int64_t frame) {
  // Old records go 512 at a time, so the list is not shifted at each start.
  if (starts_.size() >= 1024) starts_.erase(starts_.begin(), starts_.begin() + 512);
  starts_.push_back({v.sound->name, frame, v.oneShot});
}

void AudioMixer::mixVoice(Voice& v, float* out, int frames, bool audible) {
  const Sound& s = *v.sound;
  const float* data = s.samples.data();
  const size_t n = s.samples.size();
  // Sound samples passed for each output sample: a sound at 44100 on an output of 22050 steps by 2
  // at speed 1.
  const double step = static_cast<double>(v.speed) * s.rate / rate_;
  const bool again = repeats(v.loop, v.oneShot, s);
  const double loopStart = static_cast<double>(s.loopStart);
  const double loopEnd = static_cast<double>(s.loopEnd);
  const double end = again ? loopEnd : static_cast<double>(n);
  float gain = v.heard;
  const float target = v.volume;
  // The gain moves before each sample is written, so the last one is at the target: 0.2 to 1 over
  // four frames gives 0.4, 0.6, 0.8 and 1.
  const float dg = (target - gain) / static_cast<float>(frames);
  // Only the place moves on, in one step, and it wraps or finishes as it would if heard. A speed
  // of 0 holds the place.
  if (!audible || step <= 0.0) {
    v.pos += step * frames;
    if (v.pos >= end) {
      if (again && loopEnd > loopStart) v.pos = loopStart + std::fmod(v.pos - loopStart, loopEnd - loopStart);
      else v.finished = true;
    }
    v.heard = target;
    return;
  }
  double pos = v.pos;
  for (int i = 0; i < frames; ++i) {
    const size_t at = static_cast<size_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(at));
    size_t next = at + 1;
    // At the end of a loop the sample blends towards the loop's start, which avoids a click; a
    // sound that plays once repeats its last sample.
    if (next >= static_cast<size_t>(end)) next = again ? s.loopStart : at;
    const float a = data[at], b = data[next < n ? next : at];
    gain += dg;
    out[i] += (a + (b - a) * frac) * gain;
    pos += step;
    if (pos >= end) {
      if (again && loopEnd > loopStart) {
        pos = loopStart + std::fmod(pos - loopStart, loopEnd - loopStart);
      } else {
        v.finished = true;
        break;
      }
    }
  }
  v.pos = pos;
  v.heard = target;
}

void AudioMixer::mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + frames, 0.0f);
  std::lock_guard<std::mutex> lock(mutex_);
  const int64_t at = framesMixed_.load();
  order_.clear();
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].finished) order_.push_back(i);
  // With no more voices than the limit all are heard, and their order makes no difference.
  if (order_.size() > static_cast<size_t>(kAudibleVoices))
    std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
      const Voice &x = voices_[a], &y = voices_[b];
      return x.priority != y.priority ? x.priority < y.priority : x.order > y.order;
    });
  for (size_t k = 0; k < order_.size(); ++k) {
    Voice& v = voices_[order_[k]];
    if (!v.started) {
      v.started = true;
      noteStart(v, at);
    }
    mixVoice(v, out, frames, k < static_cast<size_t>(kAudibleVoices));
  }
  // Finished one-shots go; a finished play stays, silent, until its source stops or plays again.
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.finished && v.oneShot; }),
                voices_.end());
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
  framesMixed_ += frames;
}

void AudioMixer::mix(int16_t* out, int frames) {
  if (frames <= 0) return;
  if (scratch_.size() < static_cast<size_t>(frames)) scratch_.resize(static_cast<size_t>(frames));
  mix(scratch_.data(), frames);
  // The samples are already within -1 to 1, so the product stays within ±32767 and fits.
  for (int i = 0; i < frames; ++i) out[i] = static_cast<int16_t>(std::lrint(scratch_[i] * 32767.0f));
}

}  // namespace engine::platform
