// Scene and template files: a faulty file is reported as a SceneError naming
// it, and nothing of it enters the world; a file that passes the check loads
// (a template spawns) without any other exception.
#include <nlohmann/json.hpp>

#include "engine/store/MemoryStore.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "fuzz/checks/FuzzCheck.h"

namespace fuzz {

namespace {

using nlohmann::json;

constexpr int kFrames = 3;

engine::WorldOptions quietWorld() {
  engine::WorldOptions o;
  o.store = std::make_unique<engine::MemoryStore>();
  return o;
}

// The world's objects by name in world order, to see that a refused file
// left them alone.
std::vector<std::string> census(const engine::World& world) {
  std::vector<std::string> names;
  for (const engine::Object* o : world.objects()) names.push_back(o->name());
  return names;
}

// A small scene the fuzzed file must leave untouched when it is refused.
json baseScene() {
  return json::parse(R"({"objects": [
    {"name": "Keeper", "children": [{"name": "Inner"}]},
    {"name": "Canvas", "components": [{"class": "Canvas"}],
     "children": [{"name": "Label", "components": [{"class": "Text", "fields": {"text": "base"}}]}]}]})");
}

// The file's text read the way the loader reads files, or nothing when it is
// refused (with the loader's error naming it).
std::optional<json> readAsFile(std::string_view input, const char* what) {
  auto path = scratchFolder() / "input.json";
  writeFile(path, input);
  try {
    return engine::SceneLoader::readFile(path.string(), what);
  } catch (const engine::SceneError& e) {
    expect(std::string(e.what()).find(path.string()) != std::string::npos,
           std::string("a refused file's error does not name it: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace

void checkScene(std::string_view input) {
  auto file = readAsFile(input, "scene");
  if (!file) return;
  engine::World world(quietWorld());
  world.registerScene("Base", baseScene());
  world.loadScene("Base");
  const auto before = census(world);
  world.registerScene("Fuzz", std::move(*file));
  try {
    world.loadScene("Fuzz");
  } catch (const engine::SceneError& e) {
    expect(std::string(e.what()).find("scene \"Fuzz\"") == 0,
           std::string("a refused scene's error does not start with its name: ") + e.what());
    expect(world.activeSceneName() == "Base", "a refused scene became the active scene");
    expect(census(world) == before, "a refused scene changed the world's objects");
    return;
  }
  expect(world.activeSceneName() == "Fuzz", "a loaded scene is not the active scene");
  // A scene that passed the check plays: its start and frame steps run.
  for (int f = 0; f < kFrames; ++f) world.frame();
}

void checkTemplate(std::string_view input) {
  auto file = readAsFile(input, "template");
  if (!file) return;
  engine::World world(quietWorld());
  world.registerScene("Base", baseScene());
  world.loadScene("Base");
  const auto before = census(world);
  world.registerTemplate("Fuzz", std::move(*file));
  const engine::Template* t = world.getTemplate("Fuzz");
  if (!t) {
    expect(world.log().count(engine::LogLevel::Error, "template \"Fuzz\"") == 1,
           "a refused template is not logged once as an error naming it");
    expect(census(world) == before, "a refused template changed the world's objects");
    return;
  }
  expect(world.getTemplate("Fuzz") == t, "a checked template is not kept");
  engine::Object* root = world.spawn(t);
  expect(root != nullptr, "a checked template did not spawn");
  expect(world.objects().size() > before.size(), "a spawned template added no objects");
  for (int f = 0; f < kFrames; ++f) world.frame();
}

}  // namespace fuzz
