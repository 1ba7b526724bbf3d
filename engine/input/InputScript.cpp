/*
 * Turns a JSON list into checked entries and plays them as input, with one call of applyBefore per
 * frame. parse refuses malformed entries up front, so apply can rely on key names and number
 * ranges. applyBefore keeps a cursor, next_, on the entry waited for: due tests its conditions,
 * apply performs its action, and a walk then holds the cursor while steer runs each frame. Entries
 * marked "each" leave the cursor's path and are tested after it on every call.
 */
#include "engine/core/JsonFile.h"
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/Key.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

// Bounds of the numbers a script gives: joystick and axis values as the
// joystick holds them, drags and taps in screen pixels (a drag may go either
// way), walk goals and reach in world units.
constexpr float kMaxAxis = 1.0f;
constexpr float kMaxPixels = 100000.0f;
constexpr float kMaxDistance = 1000000.0f;

// A number within lo..hi (finite by that), else an error naming the key.
float readNumber(const nlohmann::json& v, const std::string& where, float lo, float hi) {
  auto range = [&] { return formatFloat(lo) + " to " + formatFloat(hi); };
  if (!v.is_number()) throw std::runtime_error(where + ": expected a number from " + range());
  const double d = v.get<double>();
  // Written as a negated range test so that NaN fails too, and made on the double, before
  // narrowing to float could overflow.
  if (!(d >= lo && d <= hi)) throw std::runtime_error(where + ": " + cutForMessage(v.dump(), 40) + " is outside " + range());
  return static_cast<float>(d);
}

Vec2 readVec2(const nlohmann::json& v, const std::string& where, float lo, float hi) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw std::runtime_error(where + ": expected [x, y]");
  // x is read in its own statement because the evaluation order of arguments is unspecified; with
  // both numbers bad, the error names x.
  const float x = readNumber(v[0], where + " x", lo, hi);
  return Vec2(x, readNumber(v[1], where + " y", lo, hi));
}

}  // namespace

// Only the first segment is looked up in the world; the rest goes to child() whole.
// "Canvas/Menu/Play" finds the root "Canvas", then asks it for "Menu/Play". Without a slash the
// root itself is the result.
Object* InputScript::objectAt(World& world, const std::string& path) {
  auto slash = path.find('/');
  Object* root = world.find(path.substr(0, slash));
  if (!root || slash == std::string::npos) return root;
  return root->child(path.substr(slash + 1));
}

InputScript InputScript::parse(const nlohmann::json& j, const std::string& origin) {
  if (!j.is_array()) throw std::runtime_error(origin + ": an input script is a list of entries");
  InputScript s;
  bool framesOnly = true;
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& e = j[i];
    std::string where = origin + ": entry " + std::to_string(i);
    if (!e.is_object()) throw std::runtime_error(where + ": an entry is an object");
    // The key must be present: indexing a const JSON object with a missing key is undefined, so
    // callers test contains() first.
    auto text = [&](const char* key) {
      if (!e[key].is_string()) throw std::runtime_error(where + ": \"" + key + "\" must be a text");
      return e[key].get<std::string>();
    };
    auto count = [&](const char* key, int64_t least) {
      if (!e[key].is_number_integer() || e[key].get<int64_t>() < least)
        throw std::runtime_error(where + ": \"" + key + "\" must be a whole number from " + std::to_string(least));
      return e[key].get<int64_t>();
    };
    // Every key belongs to the entry's conditions or to its one action.
    static const std::vector<std::pair<const char*, std::vector<const char*>>> kActions = {
        {"walk", {"walk", "joystick", "mover", "within"}}, {"key", {"key"}}, {"joystick", {"joystick", "axes"}},
        {"axis", {"axis", "value"}}, {"click", {"click"}}, {"drag", {"drag"}}, {"tap", {"tap"}}, {"quit", {"quit"}}};
    // The first match wins, so "walk" has to precede "joystick" in the table: a walk may carry a
    // "joystick" key of its own. The if chain further down tests "walk" first for the same reason.
    const std::vector<const char*>* actionKeys = nullptr;
    for (const auto& [name, keys] : kActions)
      if (e.contains(name)) {
        actionKeys = &keys;
        break;
      }
    for (auto it = e.begin(); actionKeys && it != e.end(); ++it) {  // no action at all is said below
      const std::string& key = it.key();
      bool known = key == "frame" || key == "scene" || key == "when" || key == "after" || key == "each";
      if (actionKeys)
        for (const char* k : *actionKeys) known = known || key == k;
      if (known) continue;
      // In {"key": "B", "tap": [1, 2]} the table matches "key", which leaves "tap" over; being an
      // action itself, it gets the more telling message.
      bool otherAction = false;
      for (const auto& [name, keys] : kActions) otherAction = otherAction || key == name;
      throw std::runtime_error(where + (otherAction ? ": more than one action (\"" + key + "\" after another)"
                                                    : ": unknown key \"" + cutForMessage(key, 60) + "\""));
    }
    Entry x;
    x.index = i;
    if (e.contains("frame")) x.frame = count("frame", 1);
    if (e.contains("scene")) x.scene = text("scene");
    if (e.contains("when")) x.when = text("when");
    if (e.contains("after")) x.after = count("after", 0);
    if (e.contains("each")) {
      if (!e["each"].is_boolean()) throw std::runtime_error(where + ": \"each\" must be true or false");
      x.each = e["each"].get<bool>();
    }
    if (!e.contains("frame") && !e.contains("scene") && !e.contains("when") && !e.contains("after"))
      throw std::runtime_error(where + ": needs \"frame\", \"after\", \"scene\" or \"when\"");
    if (e.contains("scene") || e.contains("when") || e.contains("after") || e.contains("each")) framesOnly = false;
    Action& a = x.action;
    if (e.contains("walk")) {
      a.kind = Action::Kind::Walk;
      a.vec = readVec2(e["walk"], where + ": \"walk\"", -kMaxDistance, kMaxDistance);
      a.name = e.contains("joystick") ? text("joystick") : "Movement";
      a.mover = e.contains("mover") ? text("mover") : "Player";
      a.value = 0.5f;
      if (e.contains("within")) {
        a.value = readNumber(e["within"], where + ": \"within\"", 0.0f, kMaxDistance);
        if (a.value <= 0) throw std::runtime_error(where + ": \"within\" must be a distance above 0");
      }
    } else if (e.contains("key")) {
      a.kind = Action::Kind::Key;
      a.name = text("key");
      if (!keyFromName(a.name)) throw std::runtime_error(where + ": unknown key \"" + a.name + "\"");
    } else if (e.contains("joystick")) {
      a.kind = Action::Kind::Joystick;
      a.name = text("joystick");
      // A missing "axes" becomes a null value here, which readVec2 refuses with its own message.
      a.vec = readVec2(e.value("axes", nlohmann::json()), where + ": \"axes\"", -kMaxAxis, kMaxAxis);
    } else if (e.contains("axis")) {
      a.kind = Action::Kind::Axis;
      a.name = text("axis");
      if (a.name != "Horizontal" && a.name != "Vertical")
        throw std::runtime_error(where + ": axis must be \"Horizontal\" or \"Vertical\"");
      if (!e.contains("value") || !e["value"].is_number()) throw std::runtime_error(where + ": needs a \"value\"");
      a.value = readNumber(e["value"], where + ": \"value\"", -kMaxAxis, kMaxAxis);
    } else if (e.contains("click")) {
      a.kind = Action::Kind::Click;
      a.name = text("click");
    } else if (e.contains("drag")) {
      a.kind = Action::Kind::Drag;
      a.vec = readVec2(e["drag"], where + ": \"drag\"", -kMaxPixels, kMaxPixels);
    } else if (e.contains("tap")) {
      a.kind = Action::Kind::Tap;
      a.vec = readVec2(e["tap"], where + ": \"tap\"", 0.0f, kMaxPixels);
    } else if (e.contains("quit")) {
      if (e["quit"] != true) throw std::runtime_error(where + ": \"quit\" must be true");
      a.kind = Action::Kind::Quit;
    } else {
      throw std::runtime_error(where + ": needs one of key, joystick, axis, click, drag, tap, quit, walk");
    }
    s.entries_.push_back(std::move(x));
  }
  // The sort is stable, so entries for the same frame keep their written order: frames 60, 30, 60
  // become 30, then the two 60s as written. Entry::index still holds the place in the file for
  // messages.
  if (framesOnly)
    std::stable_sort(s.entries_.begin(), s.entries_.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return s;
}

InputScript InputScript::load(const std::string& path) {
  return parse(readJsonFile(path, "input script " + path), "input script " + path);
}

// "frame" is a lower bound, so it goes on holding once reached, while the scene and the shown
// object can lapse again.
bool InputScript::holds(World& world, const Entry& e, int64_t frame) const {
  if (e.frame > frame) return false;
  if (!e.scene.empty() && world.activeSceneName() != e.scene) return false;
  if (!e.when.empty()) {
    Object* o = objectAt(world, e.when);
    if (!o || !o->shownInHierarchy()) return false;
    if (auto* b = o->getComponent<Button>(); b && !b->interactable) return false;
  }
  return true;
}

// Updates the entry's timing although the method is const. A frame on which the conditions fail
// restarts the delay and rearms a rule. With "after" 30 and conditions that begin to hold at frame
// 10, the entry is due at frame 40; a lapse at frame 25 starts the count over.
bool InputScript::due(World& world, Entry& e, int64_t frame) const {
  if (!holds(world, e, frame)) {
    e.heldSince = -1;
    e.latched = false;
    return false;
  }
  if (e.heldSince < 0) e.heldSince = frame;
  return !e.latched && frame - e.heldSince >= e.after;
}

// Several entries can apply in one call; the loop stops at the first one that is not yet due or at
// a walk that has not ended.
void InputScript::applyBefore(World& world) {
  const int64_t frame = world.frameCount() + 1;
  while (next_ < entries_.size()) {
    Entry& e = entries_[next_];
    if (e.each) {
      rules_.push_back(next_++);
      continue;
    }
    if (!walking_) {
      if (!due(world, e, frame)) break;
      apply(world, e, frame);
      walking_ = e.action.kind == Action::Kind::Walk;
    }
    if (walking_) {
      if (!steer(world, e.action)) break;
      walking_ = false;
    }
    // The next entry's "after" counts from here.
    if (++next_ < entries_.size()) entries_[next_].heldSince = -1;
  }
  // Runs even while the cursor waits, and includes rules reached in this very call. Latching keeps
  // a rule from applying again on each frame its conditions go on holding.
  for (size_t i : rules_) {
    Entry& e = entries_[i];
    if (due(world, e, frame)) {
      apply(world, e, frame);
      e.latched = true;
    }
  }
}

// Gives text such as: entry 3, scene "Menu", after 30 frames. A frame or delay of 0 adds no
// condition and is left out.
std::string InputScript::waitingFor() const {
  if (finished()) return "";
  const Entry& e = entries_[next_];
  std::string out = "entry " + std::to_string(e.index);
  if (walking_)
    return out + ", walking to (" + formatFloat(e.action.vec.x) + ", " + formatFloat(e.action.vec.y) + ")";
  if (e.frame > 0) out += ", frame " + std::to_string(e.frame);
  if (!e.scene.empty()) out += ", scene \"" + e.scene + "\"";
  if (!e.when.empty()) out += ", when \"" + e.when + "\"";
  if (e.after > 0) out += ", after " + std::to_string(e.after) + " frames";
  return out;
}

namespace {
// A mover further than this from where it stood a frame ago was carried off.
constexpr float kCarried = 3.0f;
}  // namespace

bool InputScript::steer(World& world, const Action& walk) {
  auto& input = world.module<InputModule>();
  Object* mover = objectAt(world, walk.mover);
  if (!mover) {
    world.log().warning("input script: no \"" + walk.mover + "\" to walk");
    walkedFrom_.reset();
    return true;
  }
  const Vec3 at = mover->position();
  // Compared before walkedFrom_ is overwritten. On a walk's first frame it is unset, so the mover
  // cannot count as carried.
  const bool carried = walkedFrom_ && glm::length(at - *walkedFrom_) > kCarried;
  walkedFrom_ = at;
  // The goal takes the mover's own height, so only the distance along the ground counts.
  const Vec3 goal(walk.vec.x, at.y, walk.vec.y);
  const Vec3 local = mover->inverseTransformPoint(goal);
  const float reach = std::max(std::fabs(local.x), std::fabs(local.z));
  // The stick must be centred at the end because its position holds until changed. The reach test
  // also keeps the division below from a zero divisor.
  if (carried || glm::length(goal - at) <= walk.value || reach <= 0) {
    input.setJoystick(walk.name, Vec2(0, 0));
    walkedFrom_.reset();
    return true;
  }
  // Dividing by the larger component gives full deflection on that axis and keeps the direction:
  // local (3, 6) yields (0.5, 1).
  input.setJoystick(walk.name, Vec2(local.x / reach, local.z / reach));
  return false;
}

// Key, joystick, axis, drag and tap actions are queued in the input module for the coming frame's
// onInput; a click calls the button at once.
void InputScript::apply(World& world, const Entry& entry, int64_t frame) {
  const Action& e = entry.action;
  auto& input = world.module<InputModule>();
  switch (e.kind) {
    case Action::Kind::Key: input.pressKey(*keyFromName(e.name)); break;
    case Action::Kind::Joystick: input.setJoystick(e.name, e.vec); break;
    case Action::Kind::Axis: input.setAxis(e.name, e.value); break;
    case Action::Kind::Drag: input.drag(e.vec); break;
    case Action::Kind::Tap: input.pointerDown(e.vec); break;
    case Action::Kind::Quit: world.app().quit(); break;
    case Action::Kind::Walk: break;  // steered frame by frame
    case Action::Kind::Click: {
      Object* o = objectAt(world, e.name);
      Button* b = o ? o->getComponent<Button>() : nullptr;
      if (!b) {
        world.log().warning("input script: no button \"" + e.name + "\" to click at frame " + std::to_string(frame));
        // Leaves without telling the reporter, since nothing was applied.
        return;
      }
      b->click();
      break;
    }
  }
  if (reporter_) reporter_(world, e);
}

}  // namespace engine
