#pragma once
// The states an animator knows: per state an optional length, a loop flag and
// timed actions. Read from content/animators/<name>.json or inline in a scene:
//
//   { "entry": "Idle",
//     "states": {
//       "Idle": {"length": 1.0, "loop": true},
//       "czBallAnim": {"length": 2.0, "actions": [
//         {"time": 0.0, "show": "Tutorial/Screen1"},   // path below the animator's object
//         {"time": 1.5, "hide": "Tutorial/Hint"},      // "" is the object itself
//         {"time": 2.0, "call": "StartLooking"},        // a by-name message to the object
//         {"time": 2.0, "call": "Take", "arg": 3}]}}}
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Arg.h"
#include "engine/core/Fields.h"

namespace engine {

struct AnimatorAction {
  enum class Kind { Call, Show, Hide };
  int64_t time = 0;  // ticks from the state's start
  Kind kind = Kind::Call;
  std::string method;  // Call
  Arg arg;             // Call; monostate when none
  std::string path;    // Show and Hide, relative to the animator's object
};

struct AnimatorStateDef {
  std::string name;
  int64_t length = 0;  // ticks; 0 = not declared
  bool loop = false;
  std::vector<AnimatorAction> actions;  // by time, file order among equal times
};

class AnimatorDefinition {
 public:
  // Throws std::runtime_error naming `origin` and the offending state or action.
  static std::shared_ptr<const AnimatorDefinition> parse(const nlohmann::json& j, const std::string& origin);

  const AnimatorStateDef* state(const std::string& name) const;
  const std::string& entry() const { return entry_; }
  const std::vector<AnimatorStateDef>& states() const { return states_; }
  const std::string& origin() const { return origin_; }

 private:
  std::string origin_;
  std::string entry_;
  std::vector<AnimatorStateDef> states_;
};

// The animator's "controller" field: a file name under content/animators/
// (without ".json") or an inline definition object.
struct AnimatorController {
  std::shared_ptr<const AnimatorDefinition> definition;
};

template <>
struct FieldTraits<AnimatorController> {
  static const char* kind() { return "animator file name or definition object"; }
  static void read(AnimatorController& out, const nlohmann::json& v, LoadContext& ctx);
};

}  // namespace engine
