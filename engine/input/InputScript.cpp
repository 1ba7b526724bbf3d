#include "engine/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/Key.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {
Vec2 readVec2(const nlohmann::json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw std::runtime_error(where + ": expected [x, y]");
  return Vec2(v[0].get<float>(), v[1].get<float>());
}

Object* byPath(World& world, const std::string& path) {
  auto slash = path.find('/');
  Object* root = world.find(path.substr(0, slash));
  if (!root || slash == std::string::npos) return root;
  return root->child(path.substr(slash + 1));
}
}  // namespace

InputScript InputScript::parse(const nlohmann::json& j, const std::string& origin) {
  if (!j.is_array()) throw std::runtime_error(origin + ": an input script is a list of entries");
  InputScript s;
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& e = j[i];
    std::string where = origin + ": entry " + std::to_string(i);
    if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_integer() || e["frame"].get<int64_t>() < 1)
      throw std::runtime_error(where + ": needs \"frame\", a frame number from 1");
    Entry x;
    x.frame = e["frame"].get<int64_t>();
    auto text = [&](const char* key) {
      if (!e[key].is_string()) throw std::runtime_error(where + ": \"" + key + "\" must be a text");
      return e[key].get<std::string>();
    };
    if (e.contains("key")) {
      x.kind = Entry::Kind::Key;
      x.name = text("key");
      if (!keyFromName(x.name)) throw std::runtime_error(where + ": unknown key \"" + x.name + "\"");
    } else if (e.contains("joystick")) {
      x.kind = Entry::Kind::Joystick;
      x.name = text("joystick");
      x.vec = readVec2(e.value("axes", nlohmann::json()), where + ": \"axes\"");
    } else if (e.contains("axis")) {
      x.kind = Entry::Kind::Axis;
      x.name = text("axis");
      if (x.name != "Horizontal" && x.name != "Vertical")
        throw std::runtime_error(where + ": axis must be \"Horizontal\" or \"Vertical\"");
      if (!e.contains("value") || !e["value"].is_number()) throw std::runtime_error(where + ": needs a \"value\"");
      x.value = e["value"].get<float>();
    } else if (e.contains("click")) {
      x.kind = Entry::Kind::Click;
      x.name = text("click");
    } else if (e.contains("drag")) {
      x.kind = Entry::Kind::Drag;
      x.vec = readVec2(e["drag"], where + ": \"drag\"");
    } else if (e.contains("tap")) {
      x.kind = Entry::Kind::Tap;
      x.vec = readVec2(e["tap"], where + ": \"tap\"");
    } else if (e.contains("quit")) {
      x.kind = Entry::Kind::Quit;
    } else {
      throw std::runtime_error(where + ": needs one of key, joystick, axis, click, drag, tap, quit");
    }
    s.entries_.push_back(std::move(x));
  }
  std::stable_sort(s.entries_.begin(), s.entries_.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return s;
}

InputScript InputScript::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("input script " + path + ": cannot be opened");
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    return parse(nlohmann::json::parse(ss.str()), "input script " + path);
  } catch (const nlohmann::json::parse_error& e) {
    throw std::runtime_error("input script " + path + ": not valid JSON: " + e.what());
  }
}

void InputScript::applyBefore(World& world) {
  const int64_t frame = world.frameCount() + 1;
  auto& input = world.module<InputModule>();
  while (next_ < entries_.size() && entries_[next_].frame <= frame) {
    const Entry& e = entries_[next_++];
    switch (e.kind) {
      case Entry::Kind::Key: input.pressKey(*keyFromName(e.name)); break;
      case Entry::Kind::Joystick: input.setJoystick(e.name, e.vec); break;
      case Entry::Kind::Axis: input.setAxis(e.name, e.value); break;
      case Entry::Kind::Drag: input.drag(e.vec); break;
      case Entry::Kind::Tap: input.pointerDown(e.vec); break;
      case Entry::Kind::Quit: world.app().quit(); break;
      case Entry::Kind::Click: {
        Object* o = byPath(world, e.name);
        Button* b = o ? o->getComponent<Button>() : nullptr;
        if (b)
          b->click();
        else
          world.log().warning("input script: no button \"" + e.name + "\" to click at frame " + std::to_string(frame));
        break;
      }
    }
  }
}

}  // namespace engine
