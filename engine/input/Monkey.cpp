#include "engine/input/Monkey.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {
template <class W>
std::vector<W*> usable(World& world) {
  std::vector<W*> out;
  for (W* w : world.findComponents<W>())
    if (w->isActive() && w->interactable) out.push_back(w);
  return out;
}
}  // namespace

// Mostly a push to the rim or a let-go, sometimes in between.
float Monkey::axisValue() {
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
    if (!sticks.empty()) {
      input.setJoystick(sticks[pick(sticks.size())]->joystickName, Vec2(axisValue(), axisValue()));
      ++counts_.joysticks;
    }
  }
  if (chance(0.01)) {
    input.setAxis(chance(0.5) ? "Horizontal" : "Vertical", axisValue());
    ++counts_.axes;
  }
  if (chance(0.15)) {
    input.drag(Vec2(uniform(-60, 60), uniform(-30, 30)));
    ++counts_.drags;
  }
  if (chance(0.04)) {
    auto buttons = usable<Button>(world);
    if (!buttons.empty()) {
      buttons[pick(buttons.size())]->click();
      ++counts_.clicks;
    }
  }
  if (chance(0.02)) {
    static const Key keys[] = {Key::Space, Key::B, Key::V, Key::Escape, Key::Return};
    input.pressKey(keys[pick(std::size(keys))]);
    ++counts_.keys;
  }
  if (chance(0.02)) {
    const Settings& s = world.settings();
    input.pointerDown(Vec2(uniform(0, static_cast<float>(s.integer("screenWidth"))),
                           uniform(0, static_cast<float>(s.integer("screenHeight")))));
    ++counts_.taps;
  }
  if (chance(0.005)) {
    auto fields = usable<InputField>(world);
    if (!fields.empty()) {
      fields[pick(fields.size())]->endEdit(text());
      ++counts_.edits;
    }
  }
  if (chance(0.005)) {
    auto sliders = usable<Slider>(world);
    if (!sliders.empty()) {
      Slider* s = sliders[pick(sliders.size())];
      s->slide(uniform(std::min(s->minValue, s->maxValue), std::max(s->minValue, s->maxValue)));
      ++counts_.slides;
    }
  }
}

}  // namespace engine
