#pragma once
// A recording animator: the current state with its own scaled clock, bool,
// int and float parameters, triggers, and a log of plays. States declared by
// its controller may carry timed actions, fired in step 7 as the clock passes
// them (a time-0 one in the first step 7 after the play).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/animation/AnimatorDefinition.h"

namespace engine {

struct AnimatorPlay {
  int64_t frame = 0;
  std::string state;
  bool fromStart = false;
  bool known = true;  // declared by the controller, or the animator has none
};

class Animator : public Component {
  ENGINE_COMPONENT(Animator)
 public:
  static void Describe(ClassDef<Animator>& d);

  // Clock speed factor over scaled time (0 or more).
  float speed = 1.0f;
  // Where the states come from; none: a bare animator that takes any state.
  AnimatorController controller;

  // Switches to the state from its beginning unless already in it.
  void Play(const std::string& state);
  // Always switches to the state from its beginning.
  void PlayFromStart(const std::string& state);

  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  // Parameters never written read false, 0, 0.0, unset.
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  bool GetTrigger(const std::string& name) const { return triggers_.count(name) != 0; }

  // "" before any play (and without an entry state).
  const std::string& currentState() const { return state_; }
  bool isInState(const std::string& name) const { return state_ == name; }
  // Seconds since the state began (within the current cycle for a looping one).
  float stateTime() const;
  // stateTime over the declared length; 0 without a length.
  float normalizedTime() const;
  const std::vector<AnimatorPlay>& plays() const { return plays_; }
  // Number of plays of a state logged so far.
  int playCount(const std::string& state) const;

  void Awake() override;

  // Step 7: advance the clock by `ticks` of scaled time and fire what it passes.
  void advance(int64_t ticks);

 private:
  void enter(const std::string& state, bool fromStart, bool log);
  void fire(const AnimatorAction& action);

  std::string state_;
  std::shared_ptr<const AnimatorDefinition> activeDefinition_;  // the controller at entry
  const AnimatorStateDef* def_ = nullptr;
  size_t nextAction_ = 0;
  int64_t clock_ = 0;
  uint64_t serial_ = 0;       // bumped at every state entry
  int64_t holdFrame_ = -1;    // entered during this frame's step 7: wait for the next
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::map<std::string, float> floats_;
  std::set<std::string> triggers_;
  std::vector<AnimatorPlay> plays_;
};

// Plays a state on the nearest animator on the object or its ancestors.
// Returns that animator, or nullptr (nothing played) when there is none.
Animator* playOnNearestAnimator(Object* object, const std::string& state, bool fromStart = true);

}  // namespace engine
