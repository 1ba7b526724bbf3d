/*
 * Turns SDL events into calls on widgets and the input module. A left press finds the control
 * under the pointer and remembers it as pressed, sliding, steering or editing; motion then drives
 * the slider, the stick or the look, and release lets go of all but the edit. Movement keys are
 * only collected in held_ as events arrive and reach the joystick in beforeFrame, so a frame's
 * events must be handled before that call. The sizes stored by the latest event serve every
 * conversion and hit test.
 */
#include "engine/platform/InputBridge.h"

#include <cmath>

#include <SDL2/SDL.h>
#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/input/InputModule.h"
#include "engine/ui/UiTree.h"

namespace engine::platform {

namespace {
constexpr const char* kMovement = "Movement";

// Drops the last UTF-8 character.
void popCharacter(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // Bytes of the form 10xxxxxx continue a character, so popping goes on until its first byte is
    // gone: from 6E C3 A9 it removes A9, then C3, and leaves 6E.
    if ((c & 0xC0) != 0x80) break;
  }
}
}  // namespace

Vec2 InputBridge::toPixels(int x, int y) const {
  float sx = points_.x > 0 ? pixels_.x / points_.x : 1.0f, sy = points_.y > 0 ? pixels_.y / points_.y : 1.0f;
  // Takes the centre of the mouse unit and flips y, as SDL counts down from the top. With 800 ×
  // 600 points on 1600 × 1200 pixels, the mouse at (0, 0) becomes (1, 1199).
  return Vec2((static_cast<float>(x) + 0.5f) * sx, pixels_.y - (static_cast<float>(y) + 0.5f) * sy);
}

Vec2 InputBridge::toScreen(const Vec2& p) const {
  const auto& s = world_.settings();
  return Vec2(p.x * static_cast<float>(s.integer("screenWidth")) / pixels_.x,
              p.y * static_cast<float>(s.integer("screenHeight")) / pixels_.y);
}

void InputBridge::handle(const SDL_Event& e, const Vec2& points, const Vec2& pixels) {
  points_ = points;
  pixels_ = pixels;
  switch (e.type) {
    case SDL_QUIT: world_.app().quit(); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) world_.app().quit();
      // The key-up of a key let go in another window does not arrive here, so without this the
      // player would keep walking.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) held_.clear();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) press(toPixels(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) release(toPixels(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION: {
      Vec2 p = toPixels(e.motion.x, e.motion.y);
      // SDL gives the step as well as the new position; subtracting it yields the start of the
      // drag.
      Vec2 before = toPixels(e.motion.x - e.motion.xrel, e.motion.y - e.motion.yrel);
      motion(p, before);
      break;
    }
    case SDL_KEYDOWN: key(e.key.keysym.sym, true, e.key.repeat != 0); break;
    case SDL_KEYUP: key(e.key.keysym.sym, false, false); break;
    case SDL_TEXTINPUT:
      if (editing_) editText_ += e.text.text;
      break;
    default: break;
  }
}

void InputBridge::press(const Vec2& p) {
  pointer_ = p;
  bool covered = false;
  Component* c = controlAt(world_, pixels_, p, &covered);
  // Ends the old edit before the branches below can replace editText_, so its text goes to its own
  // field. A press on the field being edited leaves the edit running.
  if (editing_ && c != editing_.get()) endEdit(true);
  auto& input = world_.module<InputModule>();
  if (auto* b = dynamic_cast<Button*>(c)) {
    pressed_ = b;
  } else if (auto* s = dynamic_cast<Slider*>(c)) {
    sliding_ = s;
    slideTo(*s, p);
  } else if (auto* f = dynamic_cast<InputField*>(c)) {
    if (editing_.get() != f) {
      editing_ = f;
      editText_ = f->text;
      SDL_StartTextInput();
    }
  } else if (auto* j = dynamic_cast<Joystick*>(c)) {
    steering_ = j;
    steer(*j, p);
  } else if (!covered) {
    input.pointerDown(toScreen(p));
    looking_ = true;
  }
}

void InputBridge::release(const Vec2& p) {
  pointer_ = p;
  if (Button* b = pressed_.get()) {
    // Clicks only when the pointer is still over the button that took the press; sliding off
    // before letting go cancels it.
    if (controlAt(world_, pixels_, p) == b) b->deliverClick();
  }
  pressed_.reset();
  sliding_.reset();
  if (Joystick* j = steering_.get()) world_.module<InputModule>().setJoystick(j->joystickName, Vec2(0, 0));
  steering_.reset();
  looking_ = false;
}

void InputBridge::motion(const Vec2& p, const Vec2& previous) {
  pointer_ = p;
  auto& input = world_.module<InputModule>();
  input.movePointer(toScreen(p));
  hovered_ = controlAt(world_, pixels_, p);
  if (Slider* s = sliding_.get()) slideTo(*s, p);
  if (Joystick* j = steering_.get()) steer(*j, p);
  if (looking_) input.drag(toScreen(p) - toScreen(previous));
}

void InputBridge::slideTo(Slider& s, const Vec2& p) {
  auto n = uiNodeOf(world_, pixels_, s.object());
  if (!n || n->rect.size().x <= 0) return;
  // The pointer's share of the width, held at the ends when dragged past them. On a slider from 0
  // to 10, 200 pixels wide and starting at x = 100, a pointer at x = 150 gives t = 0.25 and the
  // value 2.5.
  float t = std::clamp((p.x - n->rect.min.x) / n->rect.size().x, 0.0f, 1.0f);
  s.slide(s.minValue + (s.maxValue - s.minValue) * t);
}

void InputBridge::steer(Joystick& j, const Vec2& p) {
  Object* base = joystickBase(j);
  auto n = uiNodeOf(world_, pixels_, *base);
  if (!n || !(n->scale > 0)) return;
  // The knob travels `handleRange` in its base's own units, as enlarged by its scale.
  float range = (j.handleRange > 0 ? j.handleRange : 100.0f) * layoutScale(*base) * n->scale;
  // The offset from the base's centre as a share of the range. With a range of 200 pixels, a
  // pointer 100 to the right gives (0.5, 0), and one 400 to the right is cut back to (1, 0): the
  // direction stays, the length stops at 1.
  Vec2 axes = (p - n->rect.center()) / range;
  if (glm::length(axes) > 1) axes = glm::normalize(axes);
  world_.module<InputModule>().setJoystick(j.joystickName, axes);
}

void InputBridge::endEdit(bool keep) {
  InputField* f = editing_.get();
  // Without `keep`, as on Escape, the typed text is dropped and the field is not told.
  if (f && keep) f->endEdit(editText_);
  editing_.reset();
  editText_.clear();
  SDL_StopTextInput();
}

void InputBridge::key(int k, bool down, bool repeat) {
  if (editing_) {
    if (!down) return;
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER) endEdit(true);
    else if (k == SDLK_ESCAPE) endEdit(false);
    else if (k == SDLK_BACKSPACE) popCharacter(editText_);
    return;
  }
  switch (k) {
    case SDLK_w: case SDLK_a: case SDLK_s: case SDLK_d:
    case SDLK_UP: case SDLK_DOWN: case SDLK_LEFT: case SDLK_RIGHT:
      if (down) held_.insert(k);
      else held_.erase(k);
      return;
    default: break;
  }
  // Keys below act once per press, so the repeats SDL sends for a held key are ignored.
  if (!down || repeat) return;
  auto& input = world_.module<InputModule>();
  switch (k) {
    case SDLK_SPACE: input.pressKey(Key::Space); break;
    case SDLK_b: input.pressKey(Key::B); break;
    case SDLK_v: input.pressKey(Key::V); break;
    case SDLK_RETURN: case SDLK_KP_ENTER: input.pressKey(Key::Return); break;
    case SDLK_ESCAPE: world_.app().quit(); break;
    default: break;
  }
}

Vec2 InputBridge::movement() const {
  auto on = [&](int a, int b) { return held_.count(a) || held_.count(b); };
  // A letter and its arrow count as one key, and opposite keys cancel. W with D gives (1, 1),
  // which the next step shortens to about (0.71, 0.71).
  Vec2 axes(static_cast<float>(on(SDLK_d, SDLK_RIGHT)) - static_cast<float>(on(SDLK_a, SDLK_LEFT)),
            static_cast<float>(on(SDLK_w, SDLK_UP)) - static_cast<float>(on(SDLK_s, SDLK_DOWN)));
  if (glm::length(axes) > 1) axes = glm::normalize(axes);  // diagonals as far as a stick goes
  return axes;
}

void InputBridge::beforeFrame() {
  // Returning before lastAxes_ is updated means that a key change made during the drag still
  // counts as a change once the mouse lets go.
  if (steering_) return;  // the mouse holds the stick
  auto& input = world_.module<InputModule>();
  Vec2 axes = movement();
  Joystick* j = input.joystick(kMovement);
  // Only changes are injected, so scripted input and the game's resets are
  // left alone while the keys rest; a new scene's stick gets the keys held.
  bool changed = axes != lastAxes_;
  bool newStick = j != lastJoystick_.get();
  lastJoystick_ = j;
  // With W held across a scene change the axes stay (0, 1), so only the new stick makes them go
  // out again; with no key held, a new stick is left untouched.
  if (!changed && !(newStick && axes != Vec2(0, 0))) return;
  if (j) input.setJoystick(kMovement, axes);
  input.setAxis("Horizontal", axes.x);
  input.setAxis("Vertical", axes.y);
  lastAxes_ = axes;
}

UiState InputBridge::state() const {
  UiState s;
  s.hovered = hovered_.get();
  s.pressed = pressed_.get();
  s.editing = editing_.get();
  s.editText = editText_;
  return s;
}

}  // namespace engine::platform
