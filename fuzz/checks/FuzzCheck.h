#pragma once
// The checks behind the fuzz targets. Each takes arbitrary bytes, feeds them
// to one reader of outside input and checks what must hold whatever the
// bytes: a clear error or a sound result, nothing else. The libFuzzer mains
// (fuzz/FuzzMain.cpp) and the replay tests (tests/fuzz/) call the same checks.
//
// A broken property throws CheckFailed; any other exception that escapes a
// check is a fault of the reader as well.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class CheckFailed : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void fail(const std::string& what);
inline void expect(bool holds, const std::string& what) {
  if (!holds) fail(what);
}

using Check = void (*)(std::string_view input);

struct Target {
  const char* name;
  Check check;
};

// Every target; the names are those of the fuzz_<name> programs and of the
// folders under fuzz/corpus/ and fuzz/regressions/.
const std::vector<Target>& targets();
Check findCheck(std::string_view name);

// The checks.
void checkScene(std::string_view input);
void checkTemplate(std::string_view input);
void checkSceneRename(std::string_view input);
void checkSettings(std::string_view input);
void checkInputScript(std::string_view input);
void checkFileStore(std::string_view input);
void checkDecryptEntry(std::string_view input);
void checkEncryptedStore(std::string_view input);
void checkRemoteConfig(std::string_view input);
void checkHttpProbe(std::string_view input);

// A private folder for this process, made on first use (in /dev/shm when it
// exists, so syncs cost nothing) and removed at exit.
const std::filesystem::path& scratchFolder();
// An empty folder under the scratch folder, emptied on every call.
std::filesystem::path freshFolder(const std::string& name);
void writeFile(const std::filesystem::path& path, std::string_view data);
std::string readFile(const std::filesystem::path& path);

// Splits an input into parts at each occurrence of the separator line
// "\n--\n", so one input can carry several files.
std::vector<std::string_view> splitParts(std::string_view input, size_t maxParts);

}  // namespace fuzz
