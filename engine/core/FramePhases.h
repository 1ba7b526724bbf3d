#pragma once
// The steps of a frame in the order World::frame runs them, and the engine
// modules whose hooks run inside them, in their order. The table itself is
// in FramePhases.cpp; nothing else orders the frame.
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class World;
class WorldModule;

enum class FrameStep {
  Clock,        // frame count, scaled time, physics accumulator
  Starts,       // pending start steps, in creation order
  Events,       // the modules' input, then queued UI events and outside callbacks
  Physics,      // each due physics step: components' steps, then the modules'
  Updates,      // frame steps of active, started components
  Sequences,    // sequences and timed calls now due, oldest first
  Late,         // the modules' late hooks with the frame's scaled duration
  Destruction,  // objects destroyed this frame and timed destructions now due
  SceneSwitch,  // a requested or finished background scene load
  StoreFlush,
};

struct FrameModule {
  std::type_index type;
  std::function<std::unique_ptr<WorldModule>(World&)> make;
};

struct FramePhase {
  FrameStep step;
  std::vector<FrameModule> modules;  // hooks run in this order within the step
};

// Every world makes each module listed, once, in order of first listing.
const std::vector<FramePhase>& framePhases();

}  // namespace engine
