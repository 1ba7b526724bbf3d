// Scene and template files: a faulty file is reported as a SceneError naming
// it, and nothing of it enters the world; a file that passes the check loads
// (a template spawns) without any other exception.
#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/input/Monkey.h"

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

// ---- renamed objects in the game's own scenes ---------------------------------

namespace fuzz {

namespace {

constexpr int kRenameFrames = 240;
constexpr size_t kMaxRenames = 16;

std::vector<std::string> realSceneNames() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(engine::defaultContentDir() + "/scenes"))
    if (e.is_regular_file() && e.path().extension() == ".json") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// The input picks one of the game's scenes (first byte), a seed for random
// input (next two) and then, three bytes each, objects to rename or retag:
// the game's lookups by name and tag then find nothing, which must be a
// logged missing reference, never a crash or an escaping exception.
void checkSceneRename(std::string_view input) {
  static const std::vector<std::string> scenes = realSceneNames();
  if (input.size() < 3 || scenes.empty()) return;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(input[i]); };
  const std::string& scene = scenes[byte(0) % scenes.size()];
  const uint64_t seed = byte(1) | (uint64_t(byte(2)) << 8);

  engine::WorldOptions o = quietWorld();
  o.random = std::make_unique<engine::GeneratorRandom>(seed);
  engine::World world(std::move(o));
  try {
    world.loadScene(scene);
  } catch (const engine::SceneError&) {
    return;  // a scene of the runner's own classes (the demo) is not for this world
  }
  const std::vector<engine::Object*> all = world.objects();
  if (all.empty()) return;
  for (size_t i = 3, n = 0; i + 2 < input.size() && n < kMaxRenames; i += 3, ++n) {
    engine::Object* target = all[(byte(i) | (size_t(byte(i + 1)) << 8)) % all.size()];
    const unsigned op = byte(i + 2);
    if (op & 1) target->setName(target->name() + static_cast<char>('a' + (op >> 2) % 26));
    if (op & 2) target->setTag("Renamed");
  }
  engine::Monkey monkey(seed);
  for (int f = 0; f < kRenameFrames; ++f) {
    monkey.before(world);
    world.frame();
  }
}

}  // namespace fuzz
