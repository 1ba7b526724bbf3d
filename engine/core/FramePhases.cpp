#include "engine/core/FramePhases.h"

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
template <class M>
FrameModule module() {
  return {std::type_index(typeid(M)), [](World& w) { return std::make_unique<M>(w); }};
}
}  // namespace

const std::vector<FramePhase>& framePhases() {
  static const std::vector<FramePhase> phases = {
      {FrameStep::Clock, {}},
      {FrameStep::Starts, {}},
      // Injected keys, axes and pointer before the clicks they may lead to.
      {FrameStep::Events, {module<InputModule>()}},
      // After the components' physics steps: the world step and contacts.
      {FrameStep::Physics, {module<PhysicsModule>()}},
      {FrameStep::Updates, {}},
      {FrameStep::Sequences, {}},
      // UI cross-fades, then animator clocks and their timed actions, then
      // audio playback clocks, then rendering effects.
      {FrameStep::Late, {module<UiModule>(), module<AnimationModule>(), module<AudioModule>(), module<RenderModule>()}},
      {FrameStep::Destruction, {}},
      {FrameStep::SceneSwitch, {}},
      {FrameStep::StoreFlush, {}},
  };
  return phases;
}

}  // namespace engine
