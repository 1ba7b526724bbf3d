/*
 * Turns scripted player actions and the state after each frame into narration lines on one shared
 * output. An action is put into words by looking up what it would hit in the world, without
 * performing it. After a frame, the world is handed to five watches in a fixed order, and four of
 * them also share one store of found components.
 */
#include "app/story/StoryNarrator.h"

#include "engine/core/Object.h"
#include "engine/core/Values.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "screens/Updater.h"

namespace story {

namespace {

std::string point(const engine::Vec2& v) {
  return "(" + engine::formatFloat(v.x) + ", " + engine::formatFloat(v.y) + ")";
}

// "forward", "back and left", ...: the joystick's direction.
std::string direction(const engine::Vec2& axes) {
  // The 0.3 limits are strict, so an axis at exactly 0.3 counts as centred. Axes (0.5, -0.8) give
  // "back and right", while (0.1, 0.2) gives "a little".
  std::string ahead = axes.y > 0.3f ? "forward" : axes.y < -0.3f ? "back" : "";
  std::string side = axes.x > 0.3f ? "right" : axes.x < -0.3f ? "left" : "";
  if (ahead.empty() && side.empty()) return "a little";
  if (ahead.empty() || side.empty()) return ahead + side;
  return ahead + " and " + side;
}

// What a tap at a screen point lands on: the collider under it seen from the main camera.
std::string tapped(engine::World& world, const engine::Vec2& at) {
  engine::Camera* camera = engine::Camera::main(world);
  if (!camera) return "";
  const engine::Camera::Ray ray = camera->ScreenPointToRay(at);
  engine::RaycastHit hit;
  // A miss, like a missing main camera, gives an empty name, which makes the Tap line fall back to
  // the screen coordinates.
  if (!engine::Physics::raycast(world, ray.origin, ray.direction, hit) || !hit.collider) return "";
  return hit.collider->object().name();
}

}  // namespace

void StoryNarrator::input(engine::World& world, const engine::InputScript::Action& a) {
  using Kind = engine::InputScript::Action::Kind;
  // The action is told before its frame runs, so with 41 frames done it is stamped 42, the number
  // observe reads once that frame has run.
  out_.setFrame(world.frameCount() + 1);
  switch (a.kind) {
    case Kind::Click: {
      engine::Object* o = engine::InputScript::objectAt(world, a.name);
      // The checks go from missing to hidden to not interactable, so the line gives the first
      // reason that applies, and only a press that passes them all reaches purchase.
      auto* b = o ? o->getComponent<engine::Button>() : nullptr;
      if (!b)
        out_.story("You try to press " + a.name + ", but there is no such button.");
      else if (!b->isActive() || !o->shownInHierarchy())
        out_.story("You try to press " + buttonLabel(*b) + ", but it is hidden: nothing happens.");
      else if (!b->interactable)
        out_.story("You try to press " + buttonLabel(*b) + ", but it cannot be pressed now: nothing happens.");
      else {
        out_.story("You press " + buttonLabel(*b) + ".");
        purchase(*b);
      }
      break;
    }
    case Kind::Tap: {
      const std::string on = tapped(world, a.vec);
      out_.story(on.empty() ? "You tap the screen at " + point(a.vec) + "." : "You tap " + on + ".");
      break;
    }
    case Kind::Joystick:
      if (a.vec.x == 0 && a.vec.y == 0)
        out_.story("You let go of the joystick.");
      else
        out_.story("You push the joystick " + direction(a.vec) + ".");
      break;
    case Kind::Key: out_.story("You press the " + a.name + " key."); break;
    case Kind::Axis: out_.detail("You hold the " + a.name + " axis at " + engine::formatFloat(a.value) + "."); break;
    case Kind::Drag: out_.detail("You drag the view by " + point(a.vec) + "."); break;
    case Kind::Quit: out_.story("You quit the game."); break;
    case Kind::Walk: out_.story("You walk toward " + point(a.vec) + "."); break;
  }
}

void StoryNarrator::purchase(const engine::Button& button) {
  for (const engine::Binding& bind : button.onClick) {
    // A button can have several bindings: one line is written for each Buy binding whose target
    // carries an Updater, and other bindings write nothing.
    if (bind.method != "Buy" || !bind.target) continue;
    const Updater* mart = bind.target->getComponent<Updater>();
    if (!mart) continue;
    // The argument may hold another type or an empty string; the button's label then names the
    // item.
    const std::string* item = std::get_if<std::string>(&bind.arg);
    const std::string gold = mart->goldTxt ? mart->goldTxt->text : engine::formatInt(mart->curValue);
    // The mart keeps no prices or stock: a purchase buys nothing and costs nothing.
    out_.story("The mart sells nothing: no " + (item && !item->empty() ? *item : buttonLabel(button)) +
               " bought, price none, gold left " + gold + ".");
  }
}

void StoryNarrator::observe(engine::World& world) {
  out_.setFrame(world.frameCount());
  scenes_.observe(world, finds_, out_);
  sounds_.observe(world, out_);
  battles_.observe(world, finds_, out_);
  episodes_.observe(world, finds_, out_);
  party_.observe(world, finds_, out_);
}

}  // namespace story
