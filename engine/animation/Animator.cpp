/*
 * Keeps one current state with a tick clock and fires the state's timed actions as the clock
 * passes them. Play, PlayFromStart and Awake all go through enter(), which resets the clock and
 * action position; the AnimationModule then drives advance(). An action may change the state, hide
 * the object or destroy the animator, so advance() checks for that after every one it fires.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/animation/AnimationModule.h"

namespace engine {

void Animator::Describe(ClassDef<Animator>& d) {
  d.field("speed", &Animator::speed).field("controller", &Animator::controller);
  d.method("Play", &Animator::Play).method("PlayFromStart", &Animator::PlayFromStart);
  d.method("SetTrigger", &Animator::SetTrigger).method("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::Awake() {
  world().module<AnimationModule>().track(*this);
  // A state played before Awake is kept. The entry state is entered without being logged, so
  // playCount() does not include it.
  if (state_.empty() && controller.definition && !controller.definition->entry().empty())
    enter(controller.definition->entry(), true, false);
}

void Animator::Play(const std::string& state) {
  if (state == state_) return;
  enter(state, false, true);
}

void Animator::PlayFromStart(const std::string& state) { enter(state, true, true); }

void Animator::enter(const std::string& state, bool fromStart, bool log) {
  auto& module = world().module<AnimationModule>();
  module.track(*this);
  // Holding the definition keeps def_ valid even if `controller` is assigned another one while the
  // state runs.
  activeDefinition_ = controller.definition;
  def_ = activeDefinition_ ? activeDefinition_->state(state) : nullptr;
  // Without a controller every state counts as known. An undeclared state is still entered after
  // the warning, but has no length or actions.
  const bool known = !activeDefinition_ || def_;
  if (!known)
    world().log().warning("unknown animator state \"" + state + "\" on " + displayName() + " (" +
                          activeDefinition_->origin() + ")");
  state_ = state;
  clock_ = 0;
  nextAction_ = 0;
  ++serial_;
  // An entry made during the late step waits for the next frame; otherwise its first advance would
  // depend on whether this animator comes before or after the caller in the list.
  holdFrame_ = module.inLateStep() ? world().frameCount() : -1;
  if (log) {
    plays_.push_back({world().frameCount(), state, fromStart, known});
    module.recordPlay(*this, plays_.back());
  }
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

float Animator::stateTime() const { return static_cast<float>(ticksToSeconds(clock_)); }

float Animator::normalizedTime() const {
  if (!def_ || def_->length == 0) return 0.0f;
  // Passes 1 once a state that does not loop outruns its length, as the clock is not clamped.
  return static_cast<float>(static_cast<double>(clock_) / static_cast<double>(def_->length));
}

int Animator::playCount(const std::string& state) const {
  return static_cast<int>(std::count_if(plays_.begin(), plays_.end(), [&](auto& p) { return p.state == state; }));
}

void Animator::advance(int64_t ticks) {
  if (holdFrame_ == world().frameCount()) return;
  // A negative or non-finite speed stops the clock instead of reversing it or spoiling the
  // rounding.
  const float factor = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
  if (factor != 1.0f) ticks = static_cast<int64_t>(std::llround(static_cast<double>(ticks) * factor));
  clock_ += ticks;
  if (!def_) return;
  const uint64_t serial = serial_;
  Ref<Animator> self(this);
  const auto& actions = def_->actions;
  for (int cycle = 0;; ++cycle) {
    // Each pass handles one cycle. With length 100 and clock 220, two passes fire up to 100 and
    // leave 120, then 20; the third fires actions up to 20 and returns.
    const bool wrap = def_->loop && clock_ >= def_->length;
    const int64_t end = wrap ? def_->length : clock_;
    while (nextAction_ < actions.size() && actions[nextAction_].time <= end) {
      // The index moves on before the call, because an action that enters a state resets it to 0.
      fire(actions[nextAction_++]);
      // The reference is tested first, since the other checks read members. After a state change
      // `actions` may no longer be valid; after hiding, the remaining actions wait for the next
      // advance.
      if (!self.isSet() || serial_ != serial || !isActive()) return;
    }
    if (!wrap) return;
    clock_ -= def_->length;
    nextAction_ = 0;
    if (cycle == 1000) {  // a very short loop against a long frame: skip the rest of the cycles
      clock_ %= def_->length;
      return;
    }
  }
}

void Animator::fire(const AnimatorAction& action) {
  world().guard(this, "animation action", [&] {
    if (action.kind == AnimatorAction::Kind::Call) {
      world().send(&object(), action.method, action.arg);
      return;
    }
    // An empty path means the animator's own object.
    Object* target = action.path.empty() ? &object() : object().child(action.path);
    if (!target) {
      world().log().warning("missing reference: animation action of state \"" + state_ + "\" on " + displayName() +
                            ": no object \"" + action.path + "\"");
      return;
    }
    target->setShown(action.kind == AnimatorAction::Kind::Show);
  });
}

Animator* playOnNearestAnimator(Object* object, const std::string& state, bool fromStart) {
  if (!object) return nullptr;
  auto* a = object->getComponentInParent<Animator>();
  if (!a) return nullptr;
  if (fromStart) a->PlayFromStart(state);
  else a->Play(state);
  // Also returned when Play changed nothing because the state was already current.
  return a;
}

ENGINE_CLASS(Animator)

}  // namespace engine
