#include "app/story/StoryNarrator.h"

#include "engine/World.h"

namespace story {

void StoryNarrator::observe(engine::World& world) {
  out_.setFrame(world.frameCount());
  scenes_.observe(world, out_);
  sounds_.observe(world, out_);
  battles_.observe(world, out_);
  party_.observe(world, out_);
}

}  // namespace story
