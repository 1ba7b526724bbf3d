#pragma once
// A button, slider, edit or animation binding: calls a registered method on
// the target's components with a constant argument (or the event's value), or
// shows or hides the target.
#include <string>

#include "engine/core/Arg.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

struct Binding {
  enum class Action { Call, Show, Hide };
  Ref<Object> target;
  Action action = Action::Call;
  std::string method;
  bool hasArg = false;
  Arg arg;
};

}  // namespace engine
