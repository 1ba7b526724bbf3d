#pragma once
// A script of input for the headless runner: key presses, axes, joystick
// positions, look drags, taps and button clicks, each applied just before a
// frame, so that frame's step 3 sees it.
//
// Each entry is one action and the conditions it waits for:
//   "frame": N      not before frame N
//   "scene": NAME   while the scene NAME is the active one
//   "when": PATH    while the object at PATH is shown (and, for a button, pressable)
//   "after": N      N frames after the other conditions began to hold (alone:
//                   N frames after the entry before it)
//   "each": true    a standing rule: the script does not wait for it; from the
//                   moment it is reached to the script's end, it applies every
//                   time its conditions begin to hold anew
//
//   [ {"frame": 30, "key": "Space"},
//     {"frame": 60, "joystick": "Movement", "axes": [0, 1]},
//     {"frame": 60, "axis": "Vertical", "value": 1},
//     {"frame": 90, "click": "Canvas/Play"},       // object path of a Button, pressed at its centre as a tap would be
//     {"frame": 95, "drag": [12, 0]},
//     {"frame": 99, "tap": [400, 300]},
//     {"scene": "Menu", "when": "Canvas/Start", "after": 30, "click": "Canvas/Start"},
//     {"when": "Canvas/Move1", "click": "Canvas/Move1", "each": true},
//     {"after": 1, "walk": [12, 40]},              // steer the joystick there
//     {"after": 1, "walk": [0, 90], "mover": "Player", "joystick": "Movement", "within": 0.5},
//     {"after": 600, "quit": true} ]
//
// A script whose entries all name only a frame is applied in frame order; any
// other script entry by entry, in the order written, each waiting for the one
// before it. A walk holds the joystick toward a point on the ground (x, z), in
// the mover's own frame as a player steers, every frame until the mover stands
// within reach of it, or is carried off in one frame (a door, a warp, a new
// scene); then it lets go and the script goes on.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Values.h"

namespace engine {

class Object;
class World;

class InputScript {
 public:
  struct Action {
    enum class Kind { Key, Joystick, Axis, Click, Drag, Tap, Quit, Walk } kind = Kind::Quit;
    std::string name;   // key, joystick, axis or button path; a walk's joystick
    Vec2 vec{0, 0};     // joystick axes, drag or tap point; a walk's goal (x, z)
    float value = 0;    // axis value; a walk's reach
    std::string mover;  // a walk's moving object
  };
  // Told of each action as it is applied (before its frame runs).
  using Reporter = std::function<void(World&, const Action&)>;

  // Throws std::runtime_error naming `origin` and the entry at fault.
  static InputScript parse(const nlohmann::json& j, const std::string& origin);
  static InputScript load(const std::string& path);

  // Applies every entry due before the frame about to run (world.frameCount() + 1).
  void applyBefore(World& world);
  bool finished() const { return next_ >= entries_.size(); }
  // The entry waited for and its conditions, or "" when finished.
  std::string waitingFor() const;
  void setReporter(Reporter r) { reporter_ = std::move(r); }
  // The shown object at a path "Root/Child/...", or nullptr.
  static Object* objectAt(World& world, const std::string& path);

 private:
  struct Entry {
    Action action;
    int64_t frame = 0;  // 0: any
    std::string scene;
    std::string when;
    int64_t after = 0;
    bool each = false;
    size_t index = 0;  // place in the file
    // First frame of the current run of frames in which the conditions held; -1 when they do not.
    int64_t heldSince = -1;
    // A standing rule applied in the current run of frames.
    bool latched = false;
  };
  bool holds(World& world, const Entry& e, int64_t frame) const;
  // True when the entry applies before this frame.
  bool due(World& world, Entry& e, int64_t frame) const;
  void apply(World& world, const Entry& e, int64_t frame);
  // One frame of a walk; true once the mover has arrived (or is missing).
  bool steer(World& world, const Action& walk);

  std::vector<Entry> entries_;
  size_t next_ = 0;
  std::vector<size_t> rules_;      // the "each" entries reached so far
  bool walking_ = false;           // the current entry is a walk under way
  std::optional<Vec3> walkedFrom_;  // the mover's position at the walk's last frame
  Reporter reporter_;
};

}  // namespace engine
