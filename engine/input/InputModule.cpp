/*
 * Buffers injected input and publishes it once per frame. The injection calls write only the
 * pending members; onInput moves those into the state the readers return, so a value injected
 * between frames stays invisible until the next onInput. Keys, the pointer edge and the drag are
 * replaced on each onInput, while axes, the pointer position and joystick positions persist.
 */
#include "engine/input/InputModule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/input/Joystick.h"

namespace engine {

namespace {
// std::clamp passes NaN through, since comparisons with it are false, so NaN is turned into 0
// first.
float clampUnit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f); }
}  // namespace

void InputModule::pressKey(Key key) { pendingKeys_.push_back(key); }

void InputModule::setAxis(const std::string& name, float value) {
  // Checked here because onInput writes through axes_[name], which would create an axis for a
  // mistyped name.
  if (!axes_.count(name)) throw std::invalid_argument("unknown input axis \"" + name + "\"");
  pendingAxes_.emplace_back(name, clampUnit(value));
}

void InputModule::pointerDown(const Vec2& screen) { pendingPointerDown_ = screen; }

void InputModule::movePointer(const Vec2& screen) { pendingPointerMove_ = screen; }

void InputModule::drag(const Vec2& pixels) { pendingDrag_ += pixels; }

void InputModule::setJoystick(const std::string& name, const Vec2& axes) {
  pendingJoysticks_.emplace_back(name, Vec2(clampUnit(axes.x), clampUnit(axes.y)));
}

float InputModule::axis(const std::string& name) const {
  auto it = axes_.find(name);
  if (it != axes_.end()) return it->second;
  if (warnedAxes_.insert(name).second) world_.log().warning("unknown input axis \"" + name + "\" reads 0");
  return 0.0f;
}

// Read every frame by movers: a walk of the world's own list that copies nothing.
Joystick* InputModule::joystick(const std::string& name) const {
  const ClassInfo& cls = Joystick::StaticClass();
  for (const auto& o : world_.objectList()) {
    if (o->destroying()) continue;
    for (const auto& c : o->components())
      if (c->classInfo().isA(cls))
        if (auto* j = static_cast<Joystick*>(c.get()); j->joystickName == name) return j;
  }
  return nullptr;
}

Vec2 InputModule::joystickAxes(const std::string& name) const {
  Joystick* j = joystick(name);
  return j ? j->axes() : Vec2(0, 0);
}

void InputModule::onInput(World&) {
  keysDown_.clear();
  keysDown_.insert(pendingKeys_.begin(), pendingKeys_.end());
  pendingKeys_.clear();
  for (auto& [name, value] : pendingAxes_) axes_[name] = value;
  pendingAxes_.clear();
  pointerWentDown_ = pendingPointerDown_.has_value();
  if (pendingPointerMove_) pointer_ = *pendingPointerMove_;
  // Comes after the move so that a press pending for the same frame decides the position.
  if (pendingPointerDown_) pointer_ = *pendingPointerDown_;
  pendingPointerDown_.reset();
  pendingPointerMove_.reset();
  drag_ = pendingDrag_;
  pendingDrag_ = Vec2(0, 0);
  // Taken out of the member first, so a setJoystick call made while the loop runs queues for the
  // next frame instead of disturbing the iteration.
  auto joysticks = std::move(pendingJoysticks_);
  pendingJoysticks_.clear();
  for (auto& pending : joysticks) {
    const auto& [name, axes] = pending;
    if (Joystick* j = joystick(name)) world_.guard(j, "joystick input", [&] { j->setAxes(pending.second); });
    else world_.log().warning("joystick input dropped: no joystick named \"" + name + "\"");
  }
}

}  // namespace engine
