// Every input script kept with the content is a valid script.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/input/InputScript.h"

namespace {

TEST(InputScriptFiles, EveryContentScriptParses) {
  const auto folder = std::filesystem::path(engine::defaultContentDir()) / "scripts";
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    ++scripts;
    SCOPED_TRACE(entry.path().string());
    EXPECT_NO_THROW(engine::InputScript::load(entry.path().string()));
  }
  EXPECT_GT(scripts, 0);
}

}  // namespace
