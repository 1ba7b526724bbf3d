/*
 * Turns user and scripted input on widgets into runs of their bindings, and works out how a canvas
 * scales to the window. Button clicks, ended edits and slider drags are posted to the world as
 * closures. These hold a Ref to the widget and check its state again when they run, because it may
 * be gone, hidden or disabled by then. Slider::setValue skips the queue and runs its bindings at
 * once.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UiTree.h"

namespace engine {

// Bindings run in list order. One whose target is gone is logged and skipped, and the rest still
// run.
void runBindings(World& world, const std::vector<Binding>& bindings, const Arg& value) {
  for (const auto& b : bindings) {
    Object* target = b.target.get();
    if (!target) {
      world.log().warning("missing reference: binding target is gone");
      continue;
    }
    switch (b.action) {
      case Binding::Action::Show: target->show(); break;
      case Binding::Action::Hide: target->hide(); break;
      case Binding::Action::Call: world.send(target, b.method, b.hasArg ? b.arg : value); break;
    }
  }
}

void Image::setFillAmount(float f) { fill_ = std::clamp(f, 0.0f, 1.0f); }

void Image::Describe(ClassDef<Image>& d) {
  d.field("sprite", &Image::sprite);
  d.field("fillAmount", &Image::fill_).field("raycastTarget", &Image::raycastTarget);
}

namespace {

// Shared last step of click() and deliverClick(), so both refuse a button that is disabled or
// inactive when the queued click runs.
void pressButton(World& w, Button& b) {
  if (b.interactable && b.isActive()) runBindings(w, b.onClick);
}

}  // namespace

void Button::click() {
  Ref<Button> self(this);
  World& w = world();
  w.post([self, &w] {
    Button* b = self.get();
    if (!b || !b->isActive()) return;
    // Without a canvas there is no rectangle to hit test, so the press goes straight to the
    // button.
    if (!canvasOf(b->object())) return pressButton(w, *b);
    Vec2 screen = settingsScreen(w);
    auto node = uiNodeOf(w, screen, b->object());
    if (!node) {
      w.log().warning("click on \"" + b->object().path() + "\": the button is not on the screen");
      return;
    }
    UiHit hit = hitTest(w, screen, node->rect.center());
    if (hit.receiver == b) return pressButton(w, *b);
    std::string lands = hit.target ? hit.target->path() : std::string("nothing");
    w.log().warning("click on \"" + b->object().path() + "\" lands on \"" + lands + "\", which covers it");
    // The click is not lost when another button lies on top: that button is pressed instead. A
    // receiver that is not a Button, or none, ends it after the warning.
    if (auto* cover = dynamic_cast<Button*>(hit.receiver)) pressButton(w, *cover);
  });
}

void Button::deliverClick() {
  Ref<Button> self(this);
  World& w = world();
  w.post([self, &w] {
    if (Button* b = self.get()) pressButton(w, *b);
  });
}

void Button::Describe(ClassDef<Button>& d) {
  d.field("interactable", &Button::interactable).field("image", &Button::image);
  d.field("targetGraphic", &Button::targetGraphic).field("onClick", &Button::onClick);
}

void InputField::endEdit(const std::string& typed) {
  Ref<InputField> self(this);
  World& w = world();
  w.post([self, typed, &w] {
    InputField* f = self.get();
    if (!f || !f->interactable || !f->isActive()) return;
    // Stored before the bindings run, so a handler that reads the field back finds the new text.
    f->text = typed;
    runBindings(w, f->onEndEdit, f->text);
  });
}

void InputField::Describe(ClassDef<InputField>& d) {
  d.field("text", &InputField::text).field("interactable", &InputField::interactable);
  d.field("onEndEdit", &InputField::onEndEdit);
}

void Slider::setValue(float v) {
  // std::clamp needs its lower bound first, so the limits are sorted. With minValue 10 and
  // maxValue 0, a v of 12 becomes 10.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  // An unchanged value fires no event, so a handler that sets the same value again does not loop.
  if (v == value_) return;
  value_ = v;
  runBindings(world(), onValueChanged, value_);
}

void Slider::slide(float v) {
  Ref<Slider> self(this);
  world().post([self, v] {
    Slider* s = self.get();
    if (!s || !s->interactable || !s->isActive()) return;
    s->setValue(v);
  });
}

void Slider::Describe(ClassDef<Slider>& d) {
  d.field("minValue", &Slider::minValue).field("maxValue", &Slider::maxValue);
  d.field("value", &Slider::value_).field("interactable", &Slider::interactable);
  d.field("onValueChanged", &Slider::onValueChanged);
}

float Canvas::scaleFor(const Vec2& window) const {
  // A side of zero or less gives scale 1, which also keeps sizeFor from dividing by zero.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || window.x <= 0 || window.y <= 0) return 1.0f;
  // For a 1920x1080 reference and a 960x1080 window the ratios are 0.5 and 1. The scale is 0.5,
  // and sizeFor gives a canvas of 1920x2160.
  return std::min(window.x / referenceResolution.x, window.y / referenceResolution.y);
}

Vec2 Canvas::sizeFor(const Vec2& window) const { return window / scaleFor(window); }

void Text::Describe(ClassDef<Text>& d) {
  d.field("text", &Text::text).field("fontSize", &Text::fontSize).field("alignment", &Text::alignment);
}

ENGINE_CLASS(Text)
ENGINE_CLASS(Image)
ENGINE_CLASS(Button)
ENGINE_CLASS(InputField)
ENGINE_CLASS(Slider)

void Canvas::Describe(ClassDef<Canvas>& d) {
  d.field("camera", &Canvas::camera).field("referenceResolution", &Canvas::referenceResolution);
  d.field("renderMode", &Canvas::renderMode);
}

ENGINE_CLASS(Canvas)

}  // namespace engine
