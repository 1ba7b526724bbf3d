// Every file the engine reads from outside is opened only when it is a
// regular file and read up to a stated bound; anything else is refused with
// a message naming the file, without waiting on it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/JsonFile.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Settings.h"
#include "engine/input/InputScript.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

TEST(FileBounds, FifosDevicesFoldersAndOversizedFilesAreRefusedNamingTheFile) {
  std::string pattern = (fs::path(testing::TempDir()) / "bounds-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const fs::path fifo = dir / "fifo.json", big = dir / "big.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  {
    std::ofstream out(big, std::ios::binary);
    out << "{}";
  }
  fs::resize_file(big, kMaxTextFileBytes + 1);  // sparse
  struct Reader {
    const char* what;
    std::function<void(const std::string&)> read;
  } readers[] = {
      {"settings", [](const std::string& p) { Settings().loadFile(p); }},
      {"input script", [](const std::string& p) { (void)InputScript::load(p); }},
      {"scene", [](const std::string& p) { (void)SceneLoader::readFile(p, "scene"); }},
  };
  struct File {
    std::string path, said;
  } files[] = {{fifo.string(), "not a regular file (a FIFO)"},
               {"/dev/zero", "not a regular file (a character device)"},
               {dir.string(), "not a regular file (a folder)"},
               {big.string(), "larger than the bound of 16777216 bytes (16777217 bytes)"},
               {(dir / "missing.json").string(), "cannot be opened: No such file or directory"}};
  for (const Reader& r : readers)
    for (const File& f : files) {
      try {
        r.read(f.path);
        ADD_FAILURE() << r.what << " read " << f.path;
      } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(f.path + ": " + f.said), std::string::npos) << r.what << ": " << e.what();
      }
    }
  fs::remove_all(dir);
}

}  // namespace
