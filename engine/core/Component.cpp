/*
 * Connects a component to its object's world, which is told of enabled changes and whose scheduler
 * runs the sequences and delayed calls. world() and displayName() dereference object_ unchecked
 * and so need an attached component, while isActive just returns false without one.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

const ClassInfo& Component::StaticClass() {
  // Built once on first use and not freed, so references to it hold until the program ends.
  static const ClassInfo* info = [] {
    auto* i = new ClassInfo();
    i->name = "Component";
    return i;
  }();
  return *info;
}

Component::~Component() = default;

World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  // Set before the world is told, so that isActive already reflects the new value during the
  // notification.
  enabled_ = on;
  object_->world().onEnabledChanged(*this);
}

bool Component::isActive() const {
  return enabled_ && object_ && !object_->destroying() && object_->shownInHierarchy();
}

std::string Component::displayName() const { return object_->name() + " (" + className() + ")"; }

SeqHandle Component::start(Seq seq) { return start(std::move(seq), className() + " sequence"); }

SeqHandle Component::start(Seq seq, std::string label) {
  return world().scheduler().start(*this, std::move(seq), std::move(label));
}

void Component::stop(const SeqHandle& h) { world().scheduler().stop(h); }

void Component::callLater(const std::string& method, float delay) {
  world().scheduler().callLater(*this, method, delay);
}

void Component::callRepeating(const std::string& method, float delay, float period) {
  world().scheduler().callLater(*this, method, delay, period);
}

}  // namespace engine
