#pragma once
// Injected input. Tests and the runner inject between frames; step 3 of the
// next frame takes it in. Axes and joystick positions hold until changed; key
// and pointer went-down edges and the look drag last that one frame.
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Values.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"

namespace engine {

class Joystick;

class InputModule : public WorldModule {
 public:
  explicit InputModule(World& world) : world_(world) {}

  // ---- injection (before a frame) ----
  void pressKey(Key key);
  // "Horizontal" or "Vertical", clamped to -1..1; throws std::invalid_argument for another name.
  void setAxis(const std::string& name, float value);
  // The primary pointer (touch or left button) goes down at a screen point in
  // pixels, (0, 0) lower left.
  void pointerDown(const Vec2& screen);
  // Moves the pointer without an edge.
  void movePointer(const Vec2& screen);
  // A look drag in pixels for the next frame (several add up).
  void drag(const Vec2& pixels);
  // Holds the joystick of that name at a position, each axis clamped to -1..1,
  // until the next injection or its reset().
  void setJoystick(const std::string& name, const Vec2& axes);

  // ---- reads (from step 3 on) ----
  bool keyDown(Key key) const { return keysDown_.count(key) != 0; }
  // Unknown names read 0 with one warning each.
  float axis(const std::string& name) const;
  bool pointerWentDown() const { return pointerWentDown_; }
  Vec2 pointerPosition() const { return pointer_; }
  Vec2 lookDrag() const { return drag_; }

  // The first joystick of that name in world order, hidden ones included;
  // nullptr when there is none.
  Joystick* joystick(const std::string& name) const;
  // Its axes: (0, 0) when there is none or it is hidden in the hierarchy or disabled.
  Vec2 joystickAxes(const std::string& name) const;

  void onInput(World& world) override;

 private:
  World& world_;
  // Pending, taken in at step 3.
  std::vector<Key> pendingKeys_;
  std::vector<std::pair<std::string, float>> pendingAxes_;
  std::optional<Vec2> pendingPointerDown_;
  std::optional<Vec2> pendingPointerMove_;
  Vec2 pendingDrag_{0, 0};
  std::vector<std::pair<std::string, Vec2>> pendingJoysticks_;
  // This frame's state.
  std::set<Key> keysDown_;
  std::map<std::string, float> axes_{{"Horizontal", 0.0f}, {"Vertical", 0.0f}};
  bool pointerWentDown_ = false;
  Vec2 pointer_{0, 0};
  Vec2 drag_{0, 0};
  mutable std::set<std::string> warnedAxes_;
};

}  // namespace engine
