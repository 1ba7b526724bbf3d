#pragma once
// Step 7 for animators and legacy clip players: advances their clocks in
// scaled time and fires their timed actions. Also reads animator controller
// files (content/animators/<name>.json) once per world and keeps a world-wide
// log of animator plays.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/animation/AnimatorDefinition.h"

namespace engine {

class Animator;
class Animation;
struct AnimatorPlay;

class AnimationModule : public WorldModule {
 public:
  explicit AnimationModule(World& world) : world_(world) {}

  struct PlayRecord {
    int64_t frame = 0;
    std::string object;  // path of the animator's object
    std::string state;
    bool fromStart = false;
    bool known = true;
  };
  const std::vector<PlayRecord>& plays() const { return plays_; }

  // A controller by name: a definition registered in code, else the file.
  // Throws std::runtime_error naming the file when missing or faulty.
  std::shared_ptr<const AnimatorDefinition> definition(const std::string& name);
  // Takes the place of the file of that name (tests, tools).
  void registerDefinition(const std::string& name, const nlohmann::json& definition);

  // True while step 7 is stepping animators.
  bool inLateStep() const { return inLateStep_; }

  // Internal: components announce themselves at creation or first play.
  void track(Animator& a);
  void track(Animation& a);
  void recordPlay(const Animator& a, const AnimatorPlay& play);

  void onLateFrame(World& world, float scaledDt) override;

 private:
  World& world_;
  bool inLateStep_ = false;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> clips_;
  std::map<std::string, std::shared_ptr<const AnimatorDefinition>> definitions_;
  std::vector<PlayRecord> plays_;
};

}  // namespace engine
