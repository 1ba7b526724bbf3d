// Every class a folder's sources define with ENGINE_CLASS is in that folder's
// own list (its Types.cpp), so that a scene naming it loads in every program
// that registers the folder, and not only in one that happens to register a
// folder listing it by mistake.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "app/AllTypes.h"
#include "engine/core/Registry.h"
#include "quorvet_paths.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> registered() {
  const auto names = engine::Registry::instance().names();
  return {names.begin(), names.end()};
}

// The class, or a class made from it (the move set registered under each
// species' name), among those the folder's list added.
bool addedBy(const std::string& name, const std::set<std::string>& before, const std::set<std::string>& after) {
  for (const std::string& added : after) {
    if (before.count(added)) continue;
    if (added == name) return true;
    const engine::ClassInfo* info = engine::Registry::instance().find(added);
    if (info && info->base && info->base->name == name) return true;
  }
  return false;
}

TEST(Registration, EveryFolderListsTheClassesItsSourcesDefine) {
  ASSERT_TRUE(registered().empty()) << "this suite's main registers nothing";
  const std::regex defined(R"(^\s*ENGINE_CLASS\((\w+)\))");
  for (const game::FolderTypes& folder : game::kFolders) {
    SCOPED_TRACE(folder.path);
    const std::set<std::string> before = registered();
    folder.registerTypes();
    const std::set<std::string> after = registered();
    int classes = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(QUORVET_SOURCE_DIR) / folder.path)) {
      if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
      std::ifstream in(e.path());
      std::smatch m;
      for (std::string line; std::getline(in, line);) {
        if (!std::regex_search(line, m, defined)) continue;
        ++classes;
        const std::string name = m[1];
        EXPECT_TRUE(addedBy(name, before, after))
            << name << " (" << fs::relative(e.path(), QUORVET_SOURCE_DIR).string() << ") is not in the list of "
            << folder.path << "/"
            << (before.count(name) ? ": an earlier folder registers it" : "");
      }
    }
    EXPECT_GT(classes, 0) << "no ENGINE_CLASS found under " << folder.path;
  }
}

}  // namespace
