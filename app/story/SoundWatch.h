#pragma once
// Narrates what a player hears from the world's audio log: each clip a source
// starts (music, mostly) as a story line when it differs from that source's
// last one, and one-shot effects as detail lines.
#include <cstddef>
#include <map>
#include <string>

#include "app/story/Narration.h"

namespace engine {
class World;
}  // namespace engine

namespace story {

class SoundWatch {
 public:
  void observe(engine::World& world, Narration& out);

 private:
  size_t next_ = 0;
  std::map<std::string, std::string> playing_;  // source path -> clip last started
};

}  // namespace story
