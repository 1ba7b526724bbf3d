// The settings file and input scripts: a refused file leaves everything as
// it was and says why; an accepted one is applied, and playing a script
// leaves the world's transforms finite.
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/store/MemoryStore.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "fuzz/checks/FuzzCheck.h"

namespace fuzz {

namespace {

using nlohmann::json;

// Copies the settings into a map that can be compared with == before and after a load. The default
// of each key decides which typed getter reads it, since the getters differ by type.
std::map<std::string, engine::Settings::Value> valuesOf(const engine::Settings& s) {
  std::map<std::string, engine::Settings::Value> v;
  for (const auto& key : s.keys()) {
    // at() throws for a key without a default, so keys() may list only keys that defaults() also
    // holds.
    const auto& d = engine::Settings::defaults().at(key);
    // A value that is neither int, double nor bool is read with text(), so a further alternative
    // in Value would need its own branch here.
    if (std::holds_alternative<int>(d)) v[key] = s.integer(key);
    else if (std::holds_alternative<double>(d)) v[key] = s.number(key);
    else if (std::holds_alternative<bool>(d)) v[key] = s.flag(key);
    else v[key] = s.text(key);
  }
  return v;
}

// isfinite is false for NaN and for both infinities, so one bad component fails the whole vector.
bool finite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(const engine::Quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A player who walks by the "Movement" joystick and looks by drags, over
// ground, and a canvas whose button shows a panel.
json scriptScene() {
  // "Movement" has to be the same text in the Joystick and in the FirstPersonController. With both
  // shapes centred on their objects, the ground's top is at -1.5 + 0.5 = -1, just where the feet
  // of the 2 high player at 0 are.
  return json::parse(R"({"objects": [
    {"name": "Ground", "position": [0, -1.5, 0],
     "components": [{"class": "BoxCollider", "fields": {"size": [60, 1, 60]}}]},
    {"name": "Player", "tag": "Player",
     "components": [{"class": "CharacterController", "fields": {"height": 2, "radius": 0.5}},
                    {"class": "FirstPersonController", "fields": {"moveJoystickName": "Movement"}}],
     "children": [{"name": "Camera", "position": [0, 0.8, 0],
                   "components": [{"class": "Camera"},
                                  {"class": "LookController", "fields": {"camera": "Player/Camera"}}]}]},
    {"name": "Canvas", "components": [{"class": "Canvas", "fields": {"camera": "Player/Camera"}}],
     "children": [
       {"name": "Joystick", "components": [{"class": "Joystick", "fields": {"joystickName": "Movement"}}]},
       {"name": "Panel", "shown": false},
       {"name": "Play", "components": [{"class": "Image"},
         {"class": "Button", "fields": {"onClick": [{"target": "Canvas/Panel", "show": true}]}}]}]}]})");
}

// Upper limit of frames for one input, so the running time does not grow with the script.
constexpr int kScriptFrames = 90;

}  // namespace

void checkSettings(std::string_view input) {
  engine::Settings s;
  // A value set by hand lets the comparison also notice a refused load that falls back to the
  // defaults, as long as the default is another text.
  s.set("bootScene", std::string("Before"));
  const auto before = valuesOf(s);
  const std::string origin = "settings file fuzz.json";
  try {
    // Only a std::runtime_error counts as a refusal. The JSON library's own exceptions do not
    // derive from it, so one that gets out of loadJson unconverted leaves this check as an
    // exception.
    s.loadJson(std::string(input), origin);
  } catch (const std::runtime_error& e) {
    // Position 0 means the message must begin with the origin; naming it further on is not enough.
    expect(std::string(e.what()).find(origin) == 0,
           std::string("a refused settings file's error does not name it: ") + e.what());
    expect(valuesOf(s) == before, "a refused settings file changed a setting");
    return;
  }
  // Accepted: every key of the file holds the file's value, the others are as before.
  const json j = json::parse(input);
  auto after = valuesOf(s);
  // Together with before.at(key) below, which throws for an unknown key, equal sizes mean that
  // both maps have the same keys.
  expect(after.size() == before.size(), "a settings file added or removed keys");
  for (const auto& [key, value] : after) {
    if (!j.contains(key)) {
      expect(value == before.at(key), "setting \"" + key + "\" changed without being in the file");
    } else if (std::holds_alternative<int>(value)) {
      // Compares digits as text so that a narrowed number cannot pass: 4294967297 read into a
      // 32-bit int could become 1, but "4294967297" is not "1".
      expect(j[key].is_number_integer() && j[key].dump() == std::to_string(std::get<int>(value)),
             "setting \"" + key + "\" does not hold the file's number");
    } else if (std::holds_alternative<double>(value)) {
      // Whole numbers are accepted for a double setting, so 2 in the file matches 2.0.
      expect(j[key].is_number() && j[key].get<double>() == std::get<double>(value),
             "setting \"" + key + "\" does not hold the file's number");
    } else if (std::holds_alternative<bool>(value)) {
      expect(j[key].is_boolean() && j[key].get<bool>() == std::get<bool>(value),
             "setting \"" + key + "\" does not hold the file's true or false");
    } else {
      expect(j[key].is_string() && j[key].get<std::string>() == std::get<std::string>(value),
             "setting \"" + key + "\" does not hold the file's text");
    }
  }
}

void checkInputScript(std::string_view input) {
  const auto path = scratchFolder() / "script.json";
  writeFile(path, input);
  // Built from the same path that load gets, because the error text must start with it.
  const std::string origin = "input script " + path.string();
  // Declared outside the try block, which covers loading alone: an exception while the script
  // plays is not taken for a refusal.
  engine::InputScript script;
  try {
    script = engine::InputScript::load(path.string());
  } catch (const std::runtime_error& e) {
    expect(std::string(e.what()).find(origin) == 0,
           std::string("a refused input script's error does not name it: ") + e.what());
    return;
  }
  engine::WorldOptions o;
  // Each call makes its own store and hands it over with the options, which are moved from
  // afterwards.
  o.store = std::make_unique<engine::MemoryStore>();
  engine::World world(std::move(o));
  world.registerScene("Script", scriptScene());
  world.loadScene("Script");
  // A script may make the app quit; playing then stops early, but the transforms are still checked
  // below.
  for (int f = 0; f < kScriptFrames && !world.app().quitRequested(); ++f) {
    // Input goes in ahead of the frame that is to react to it.
    script.applyBefore(world);
    world.frame();
  }
  // Looks at the state after the last frame only, not at each frame on the way.
  for (const engine::Object* obj : world.objects())
    expect(finite(obj->position()) && finite(obj->rotation()),
           "input left object \"" + obj->name() + "\" with a transform that is not finite");
}

}  // namespace fuzz
