/*
 * Steps the tracked animators and clip players once per late frame, animators first, and caches
 * parsed animator definitions by name. Components enter the lists through track(), which may also
 * happen while the step is running.
 */
#include "engine/animation/AnimationModule.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneLoader.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

std::shared_ptr<const AnimatorDefinition> AnimationModule::definition(const std::string& name) {
  auto it = definitions_.find(name);
  if (it != definitions_.end()) return it->second;
  const std::string file = world_.contentDir() + "/animators/" + name + ".json";
  // A missing or faulty file throws before anything is cached, so the next request tries the file
  // again.
  auto def = AnimatorDefinition::parse(SceneLoader::readFile(file, "animator"), "animator file " + file);
  definitions_[name] = def;
  return def;
}

void AnimationModule::registerDefinition(const std::string& name, const nlohmann::json& definition) {
  // Replaces a cached definition for later lookups; holders of the earlier shared pointer keep
  // theirs.
  definitions_[name] = AnimatorDefinition::parse(definition, "animator \"" + name + "\"");
}

void AnimationModule::track(Animator& a) {
  for (auto& r : animators_)
    if (r.get() == &a) return;
  animators_.emplace_back(&a);
}

void AnimationModule::track(Animation& a) {
  for (auto& r : clips_)
    if (r.get() == &a) return;
  clips_.emplace_back(&a);
}

void AnimationModule::recordPlay(const Animator& a, const AnimatorPlay& play) {
  // Stores the path as text, so the record does not depend on the object afterwards.
  plays_.push_back({play.frame, a.object().path(), play.state, play.fromStart, play.known});
}

void AnimationModule::onLateFrame(World& world, float) {
  const int64_t ticks = world.clock().frameTicks;
  inLateStep_ = true;
  // Actions may create animators, which are only ever appended: those wait
  // for the next frame.
  for (size_t i = 0, n = animators_.size(); i < n; ++i)
    if (Animator* a = animators_[i].get(); a && a->isActive()) a->advance(ticks);
  // The count is taken after the animators ran, so a clip player first tracked by an action is
  // already stepped this frame.
  for (size_t i = 0, n = clips_.size(); i < n; ++i)
    if (Animation* c = clips_[i].get(); c && c->isActive()) c->advance(ticks);
  inLateStep_ = false;
  // Dead references are removed only now, since erasing during the loops would shift entries.
  auto unset = [](auto& r) { return !r.isSet(); };
  animators_.erase(std::remove_if(animators_.begin(), animators_.end(), unset), animators_.end());
  clips_.erase(std::remove_if(clips_.begin(), clips_.end(), unset), clips_.end());
}

}  // namespace engine
