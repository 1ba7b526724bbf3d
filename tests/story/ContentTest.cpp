// Every scene and template under content/ stages (read, checked, not run)
// with the folders' classes: a class a file names but no folder's Types.cpp
// lists fails here, naming the file. The demo scene's ticker is the runner's
// own; the runner tests load that scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/MemoryStore.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;

TEST(Content, EverySceneAndTemplateStagesWithTheListedClasses) {
  engine::WorldOptions o;
  o.store = std::make_unique<engine::MemoryStore>();
  engine::World world(std::move(o));
  const fs::path content = world.contentDir();
  int files = 0;
  for (const char* kind : {"scenes", "templates"}) {
    for (const auto& entry : fs::directory_iterator(content / kind)) {
      if (entry.path().extension() != ".json" || entry.path().stem() == "Demo") continue;
      const std::string file = entry.path().string();
      ++files;
      try {
        nlohmann::json j = engine::SceneLoader::readFile(file, kind);
        if (std::string(kind) == "scenes")
          engine::SceneLoader::loadScene(world, j, file);
        else
          engine::SceneLoader::loadObject(world, j, file);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
