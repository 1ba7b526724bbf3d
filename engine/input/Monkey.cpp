/*
 * Rolls a separate chance for each kind of input and, when one comes up, feeds the input module or
 * calls a widget directly. Every roll draws from one generator, so a seed replays only while the
 * number and order of draws stay the same; a new draw in the middle shifts all that follow. Each
 * injected action raises its count, and all but drags are also noted in a rolling log.
 */
#include "engine/input/Monkey.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/Values.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {
template <class W>
std::vector<W*> usable(World& world) {
  std::vector<W*> out;
  // The order found here decides which widget a drawn index means, so a replay needs it to be the
  // same.
  for (W* w : world.findComponents<W>())
    if (w->isActive() && w->interactable) out.push_back(w);
  return out;
}
std::string pathOf(const Object& o) {
  std::string path = o.name();
  // Puts each ancestor in front: Play under Menu under Canvas gives "Canvas/Menu/Play".
  for (const Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

std::string vec(const Vec2& v) { return "[" + formatFloat(v.x) + ", " + formatFloat(v.y) + "]"; }
}  // namespace

void Monkey::note(World& world, std::string what) {
  // Input goes in ahead of the frame it belongs to, hence the + 1: a frameCount() of 41 is noted
  // as frame 42.
  recent_.push_back("frame " + std::to_string(world.frameCount() + 1) + ": " + std::move(what));
  if (recent_.size() > kRecent) recent_.pop_front();
}

// Mostly a push to the rim or a let-go, sometimes in between.
float Monkey::axisValue() {
  // Three of the four equal cases give exactly 0, -1 or 1; only the last makes a second draw.
  switch (pick(4)) {
    case 0: return 0.0f;
    case 1: return -1.0f;
    case 2: return 1.0f;
    default: return uniform(-1.0f, 1.0f);
  }
}

std::string Monkey::text() {
  static const char* texts[] = {"", "Quorvet", "0", "-1", "99999999999", "  ", "\xC3\xA9t\xC3\xA9", "a\nb"};
  return texts[pick(std::size(texts))];
}

void Monkey::before(World& world) {
  InputModule& input = world.module<InputModule>();
  if (chance(0.03)) {
    auto sticks = world.findComponents<Joystick>();
    // pick(0) would wrap n - 1 to the largest size_t and index far out of range, so an empty list
    // is skipped.
    if (!sticks.empty()) {
      const std::string& name = sticks[pick(sticks.size())]->joystickName;
      const float x = axisValue();  // one draw a statement: the order is fixed
      const Vec2 axes(x, axisValue());
      input.setJoystick(name, axes);
      note(world, "joystick " + name + " " + vec(axes));
      ++counts_.joysticks;
    }
  }
  if (chance(0.01)) {
    const char* axis = chance(0.5) ? "Horizontal" : "Vertical";
    const float value = axisValue();
    input.setAxis(axis, value);
    note(world, std::string("axis ") + axis + " " + formatFloat(value));
    ++counts_.axes;
  }
  if (chance(0.15)) {
    // Drawn ahead of the call because C++ leaves the order of evaluating arguments open, which
    // could swap x and y.
    const float x = uniform(-60, 60);
    input.drag(Vec2(x, uniform(-30, 30)));
    ++counts_.drags;
  }
  if (chance(0.04)) {
    auto buttons = usable<Button>(world);
    if (!buttons.empty()) {
      Button* b = buttons[pick(buttons.size())];
      b->click();
      note(world, "click " + pathOf(b->object()));
      ++counts_.clicks;
    }
  }
  if (chance(0.02)) {
    static const Key keys[] = {Key::Space, Key::B, Key::V, Key::Escape, Key::Return};
    const Key key = keys[pick(std::size(keys))];
    input.pressKey(key);
    note(world, std::string("key ") + toString(key));
    ++counts_.keys;
  }
  if (chance(0.02)) {
    const Settings& s = world.settings();
    const float x = uniform(0, static_cast<float>(s.integer("screenWidth")));
    const Vec2 at(x, uniform(0, static_cast<float>(s.integer("screenHeight"))));
    input.pointerDown(at);
    note(world, "tap " + vec(at));
    ++counts_.taps;
  }
  if (chance(0.005)) {
    auto fields = usable<InputField>(world);
    if (!fields.empty()) {
      InputField* f = fields[pick(fields.size())];
      // Kept in a variable since a second text() would draw again and note a different string.
      const std::string typed = text();
      f->endEdit(typed);
      note(world, "edit " + pathOf(f->object()) + " \"" + typed + "\"");
      ++counts_.edits;
    }
  }
  if (chance(0.005)) {
    auto sliders = usable<Slider>(world);
    if (!sliders.empty()) {
      Slider* s = sliders[pick(sliders.size())];
      // The distribution needs its lower bound first; a slider running from 10 down to 0 still
      // draws between 0 and 10.
      const float value = uniform(std::min(s->minValue, s->maxValue), std::max(s->minValue, s->maxValue));
      s->slide(value);
      note(world, "slide " + pathOf(s->object()) + " " + formatFloat(value));
      ++counts_.slides;
    }
  }
}

}  // namespace engine
