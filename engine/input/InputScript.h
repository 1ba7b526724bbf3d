#pragma once
// A script of input for the headless runner: timed key presses, axes,
// joystick positions, look drags, taps and button clicks, each applied just
// before the frame it names, so that frame's step 3 sees it.
//
//   [ {"frame": 30, "key": "Space"},
//     {"frame": 60, "joystick": "Movement", "axes": [0, 1]},
//     {"frame": 60, "axis": "Vertical", "value": 1},
//     {"frame": 90, "click": "Canvas/Play"},       // object path of a Button
//     {"frame": 95, "drag": [12, 0]},
//     {"frame": 99, "tap": [400, 300]},
//     {"frame": 200, "quit": true} ]
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Values.h"

namespace engine {

class World;

class InputScript {
 public:
  // Throws std::runtime_error naming `origin` and the entry at fault.
  static InputScript parse(const nlohmann::json& j, const std::string& origin);
  static InputScript load(const std::string& path);

  // Applies every entry for the frame about to run (world.frameCount() + 1).
  void applyBefore(World& world);
  bool finished() const { return next_ >= entries_.size(); }

 private:
  struct Entry {
    int64_t frame;
    enum class Kind { Key, Joystick, Axis, Click, Drag, Tap, Quit } kind;
    std::string name;
    Vec2 vec{0, 0};
    float value = 0;
  };
  std::vector<Entry> entries_;
  size_t next_ = 0;
};

}  // namespace engine
