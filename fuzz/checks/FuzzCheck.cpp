/*
 * Gives the fuzz checks a table from target names to functions, a scratch folder on disk, and
 * helpers to write, read and split inputs. freshFolder builds on scratchFolder, so the first call
 * of either makes the folder, and a static object removes it at exit.
 */
#include "fuzz/checks/FuzzCheck.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fuzz {

void fail(const std::string& what) { throw CheckFailed(what); }

// The one list of targets: CMake builds a fuzz_<name> program for each row
// (cmake/FuzzTargets.cmake reads the rows, one a line) and scripts/fuzz runs it.
const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"scene", checkScene},
      {"template", checkTemplate},
      {"scene_rename", checkSceneRename},
      {"settings", checkSettings},
      {"input_script", checkInputScript},
      {"file_store", checkFileStore},
      {"decrypt_entry", checkDecryptEntry},
      {"encrypted_store", checkEncryptedStore},
      {"remote_config", checkRemoteConfig},
      {"http_probe", checkHttpProbe},
  };
  return all;
}

Check findCheck(std::string_view name) {
  for (const Target& t : targets())
    if (name == t.name) return t.check;
  return nullptr;
}

namespace {
struct Scratch {
  std::filesystem::path path;
  Scratch() {
    std::error_code ec;
    // A folder can exist and still refuse writes, so both are tested before the fallback.
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    // mkdtemp overwrites the six X in place, so pattern ends up holding the real path.
    std::string pattern = (base / "quorvet-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder under " + base.string());
    path = pattern;
  }
  ~Scratch() {
    // With an error code, a failed removal does not throw out of the destructor, which would end
    // the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
}  // namespace

const std::filesystem::path& scratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

std::filesystem::path freshFolder(const std::string& name) {
  std::filesystem::path p = scratchFolder() / name;
  // Files left by the previous input would otherwise mix with this one's.
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

void writeFile(const std::filesystem::path& path, std::string_view data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string readFile(const std::filesystem::path& path) {
  // A file that cannot be opened reads as empty.
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string_view> splitParts(std::string_view input, size_t maxParts) {
  static constexpr std::string_view kSeparator = "\n--\n";
  std::vector<std::string_view> parts;
  // One slot is kept for the rest: with maxParts 2, a, b and c joined by separators give a, then b
  // and c still joined. Empty input gives one empty part.
  while (parts.size() + 1 < maxParts) {
    size_t at = input.find(kSeparator);
    if (at == std::string_view::npos) break;
    parts.push_back(input.substr(0, at));
    input.remove_prefix(at + kSeparator.size());
  }
  parts.push_back(input);
  return parts;
}

}  // namespace fuzz
