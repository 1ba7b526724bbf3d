// Replays every seed and every kept fault input of the fuzz targets through
// their checks, so the inputs the fuzzers found stay mended in the regular
// suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/checks/FuzzCheck.h"
#include "quorvet_paths.h"

namespace fs = std::filesystem;

namespace {

struct Case {
  std::string target;
  fs::path file;
};

std::vector<Case> cases(const char* folder) {
  std::vector<Case> out;
  for (const fuzz::Target& t : fuzz::targets()) {
    fs::path dir = fs::path(QUORVET_FUZZ_DIR) / folder / t.name;
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file()) out.push_back({t.name, e.path()});
  }
  std::sort(out.begin(), out.end(), [](const Case& a, const Case& b) { return a.file < b.file; });
  return out;
}

void replay(const std::vector<Case>& all) {
  for (const Case& c : all) {
    SCOPED_TRACE(c.file.string());
    const std::string input = fuzz::readFile(c.file);
    try {
      fuzz::findCheck(c.target)(input);
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.target << ": " << e.what();
    }
  }
}

TEST(FuzzReplay, EverySeedPassesItsCheck) {
  auto all = cases("corpus");
  // Every target starts from seeds kept in the repository.
  for (const fuzz::Target& t : fuzz::targets())
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Case& c) { return c.target == t.name; }))
        << "no seeds for " << t.name;
  replay(all);
}

TEST(FuzzReplay, EveryFaultInputFoundStaysMended) { replay(cases("regressions")); }

}  // namespace
