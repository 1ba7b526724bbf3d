/*
 * Turns WAV bytes into mono float samples and keeps the results by clip name. A request goes from
 * sound through fileFor to readWav, which checks and loads the file, and on to parseWav, which
 * walks its chunks. The loading functions report problems by throwing; sound catches these, logs a
 * warning and remembers a null result, so a bad clip is neither read nor reported twice.
 */
#include "engine/platform/Sound.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine::platform {

namespace {

// Little-endian: the bytes 44 AC 00 00 (hex) give 0xAC44 = 44100. Each char goes through uint8_t
// first, since a signed char would smear its sign bit over the higher bytes. The caller must make
// sure that 4 bytes exist at this position.
uint32_t wavU32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t wavU16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

}  // namespace

Sound parseWav(const std::string& b, const std::string& origin) {
  // Always throws, and the code below relies on that: nothing after a fail call runs.
  auto fail = [&](const std::string& what) { throw std::runtime_error(origin + ": " + what); };
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) fail("not a WAV file");
  int channels = 0, bits = 0, rate = 0;
  bool haveFormat = false;
  size_t dataAt = 0, dataBytes = 0;
  bool haveData = false, haveLoop = false;
  uint32_t loopStart = 0, loopEnd = 0;
  // Chunks may come in any order and unknown ones are skipped, so the checks that need both format
  // and data wait until after the loop.
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const size_t size = wavU32(b, at + 4);
    const size_t body = at + 8;
    // Compared by subtraction, as body is at most b.size() here and body + size might overflow
    // where size_t is 32 bits.
    if (size > b.size() - body) fail("chunk \"" + id + "\" runs past the end of the file");
    if (id == "fmt ") {
      if (size < 16) fail("format chunk too short");
      if (wavU16(b, body) != 1) fail("only plain PCM is read (format " + std::to_string(wavU16(b, body)) + ")");
      channels = wavU16(b, body + 2);
      rate = static_cast<int>(wavU32(b, body + 4));
      bits = wavU16(b, body + 14);
      haveFormat = true;
    } else if (id == "data") {
      dataAt = body;
      dataBytes = size;
      // A 36-byte header is followed by 24 bytes a loop. Only the first loop is used, and a chunk
      // too short to hold it is ignored.
      haveData = true;
    } else if (id == "smpl" && size >= 36 && wavU32(b, body + 28) >= 1 && size >= 36 + 24) {
      loopStart = wavU32(b, body + 36 + 8);
      loopEnd = wavU32(b, body + 36 + 12);  // the last sample of the loop
      haveLoop = true;
    }
    // Chunks are padded to even length: a size of 5 moves on by 6.
    at = body + size + (size & 1);
  }
  if (!haveFormat) fail("no format chunk");
  if (!haveData) fail("no data chunk");
  if (channels < 1 || channels > 2) fail("has " + std::to_string(channels) + " channels (1 or 2 are read)");
  if (bits != 8 && bits != 16) fail("has " + std::to_string(bits) + "-bit samples (8 or 16 are read)");
  if (rate < 4000 || rate > 96000) fail("has a sample rate of " + std::to_string(rate) + " (4000 to 96000 are read)");
  const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
  // An incomplete last frame is dropped: 10 bytes of 16-bit stereo, 4 bytes a frame, make 2
  // frames.
  const size_t frames = dataBytes / frameBytes;
  if (frames == 0) fail("holds no samples");
  Sound s;
  s.rate = rate;
  s.samples.resize(frames);
  for (size_t f = 0; f < frames; ++f) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) {
      const size_t at = dataAt + f * frameBytes + static_cast<size_t>(c) * (bits / 8);
      // 8-bit samples are unsigned around 128, so 0 becomes -1 and 128 becomes 0; 16-bit ones are
      // signed.
      sum += bits == 8 ? (static_cast<uint8_t>(b[at]) - 128) / 128.0f
                       : static_cast<int16_t>(wavU16(b, at)) / 32768.0f;
    }
    // The average, not the sum, keeps two loud channels within -1..1.
    s.samples[f] = sum / static_cast<float>(channels);
  }
  s.loopEnd = frames;
  if (haveLoop) {
    if (loopStart > loopEnd || loopEnd >= frames) fail("its loop lies outside its samples");
    s.tune = true;
    s.loopStart = loopStart;
    // The file names the last sample played, while Sound keeps the end exclusive: a loop of 100 to
    // 199 is stored as 100 and 200.
    s.loopEnd = static_cast<size_t>(loopEnd) + 1;
  }
  return s;
}

Sound readWav(const std::string& path) {
  const std::string origin = "sound file " + path;
  std::error_code ec;
  // With an error code the check does not throw; a path that cannot be examined counts as not
  // found.
  if (!std::filesystem::is_regular_file(path, ec)) throw std::runtime_error(origin + ": not found");
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) throw std::runtime_error(origin + ": cannot be read");
  if (size > kMaxSoundFileBytes)
    throw std::runtime_error(origin + ": larger than " + std::to_string(kMaxSoundFileBytes >> 20) + " MiB");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(origin + ": cannot be opened");
  std::stringstream ss;
  ss << in.rdbuf();
  return parseWav(ss.str(), origin);
}

SoundLibrary::SoundLibrary(std::string folder, Log* log) : folder_(std::move(folder)), log_(log) {}

std::string SoundLibrary::fileFor(const std::string& clip) const {
  // Separators and dot names are refused so that a clip name cannot lead out of the folder.
  if (clip.empty() || clip == "." || clip == ".." || clip.find_first_of("/\\") != std::string::npos ||
      clip.find('\0') != std::string::npos)
    return "";
  return folder_ + "/" + clip + ".wav";
}

std::shared_ptr<const Sound> SoundLibrary::sound(const std::string& clip) {
  if (auto it = loaded_.find(clip); it != loaded_.end()) return it->second;
  std::shared_ptr<Sound> s;
  const std::string file = fileFor(clip);
  try {
    if (file.empty()) throw std::runtime_error("its name is not a file name");
    s = std::make_shared<Sound>(readWav(file));
    s->name = clip;
  } catch (const std::exception& e) {
    silent_.insert(clip);
    if (log_) log_->warning("audio: clip \"" + clip + "\" plays silent: " + e.what());
  }
  // Null is stored too, which is what limits a failing clip to one attempt.
  loaded_[clip] = s;
  return s;
}

}  // namespace engine::platform
