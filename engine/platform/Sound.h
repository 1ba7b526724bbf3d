#pragma once
// The sounds behind the clips: content/audio/<clip name>.wav, PCM of 8 or 16
// bits, mono or stereo (mixed down), read into floats. A file may mark a loop
// (its "smpl" chunk): such a sound is a tune that repeats for as long as the
// source plays it, whatever the source's loop flag.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace engine::platform {

struct Sound {
  std::string name;
  int rate = 0;                // samples per second
  std::vector<float> samples;  // mono, -1..1
  bool tune = false;           // the file marks a loop
  size_t loopStart = 0, loopEnd = 0;  // the repeated stretch: the marked loop, else the whole sound
  double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// Files larger than this are refused (the longest placeholder is far below it).
constexpr size_t kMaxSoundFileBytes = 8u << 20;

// Throws std::runtime_error naming `origin` and what is wrong.
Sound parseWav(const std::string& bytes, const std::string& origin);
// A regular file up to kMaxSoundFileBytes; throws std::runtime_error naming it.
Sound readWav(const std::string& path);

// Sounds by clip name from one folder, each read once, on first use.
class SoundLibrary {
 public:
  // `log` (may be null) hears once of each clip without a usable file.
  SoundLibrary(std::string folder, Log* log);

  // The file a clip's sound is read from ("" for a name that is not a plain file name).
  std::string fileFor(const std::string& clip) const;
  // The clip's sound, or null when it has none: then the clip plays silent.
  std::shared_ptr<const Sound> sound(const std::string& clip);
  // Clips found without a usable sound so far.
  const std::set<std::string>& silent() const { return silent_; }

 private:
  std::string folder_;
  Log* log_;
  std::map<std::string, std::shared_ptr<const Sound>> loaded_;
  std::set<std::string> silent_;
};

}  // namespace engine::platform
