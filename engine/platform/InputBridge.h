#pragma once
// Keyboard and mouse onto the game's controls, through the engine's input
// module and widgets, as touches and the on-screen joystick would:
// - W/A/S/D and the arrow keys hold the "Movement" joystick (and the
//   "Horizontal"/"Vertical" axes), injected when they change;
// - a left press on an interactable button shows it pressed, and releasing
//   over it clicks it (Button::click, the same as a scripted click); on a
//   slider it slides; on an input field it starts an edit that Return (or a
//   press elsewhere) ends; on a joystick's base it drags the knob;
// - a left press anywhere else but on a control that is not interactable is
//   the tap of the primary pointer, and dragging from it turns the look
//   controller;
// - Space, B, V and Return are the game's keys; Escape and closing the
//   window quit through the application service.
// Pointer positions reach the engine in the settings' screen pixels, (0, 0)
// at the lower left, whatever the window's size.
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/platform/UiPass.h"

union SDL_Event;

namespace engine::platform {

class InputBridge {
 public:
  explicit InputBridge(World& world) : world_(world) {}

  // `points` is the window's size in SDL's mouse units, `pixels` its drawable size.
  void handle(const SDL_Event& event, const Vec2& points, const Vec2& pixels);
  // Just before each frame: the held movement keys onto the joystick.
  void beforeFrame();
  // The pointer in window pixels, (0, 0) lower left, as last seen.
  Vec2 pointer() const { return pointer_; }
  // The movement keys held, as stick axes.
  Vec2 movement() const;
  // For drawing the controls' looks.
  UiState state() const;

 private:
  Vec2 toPixels(int x, int y) const;
  Vec2 toScreen(const Vec2& pixels) const;
  void press(const Vec2& p);
  void release(const Vec2& p);
  void motion(const Vec2& p, const Vec2& previous);
  void slideTo(Slider& s, const Vec2& p);
  void steer(Joystick& j, const Vec2& p);
  void endEdit(bool keep);
  void key(int keycode, bool down, bool repeat);

  World& world_;
  Vec2 points_{1, 1}, pixels_{1, 1};
  Vec2 pointer_{0, 0};  // window pixels
  Ref<Component> hovered_;
  Ref<Button> pressed_;
  Ref<Slider> sliding_;
  Ref<Joystick> steering_;
  Ref<InputField> editing_;
  std::string editText_;
  bool looking_ = false;
  std::set<int> held_;
  Vec2 lastAxes_{0, 0};
  Ref<Joystick> lastJoystick_;
};

}  // namespace engine::platform
