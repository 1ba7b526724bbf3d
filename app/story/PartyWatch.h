#pragma once
// Narrates the party as the party panel shows it (species, level line and
// health line of each filled slot) whenever it changes, and the badges: the
// ones held when a chapter opens and each one earned.
#include <array>
#include <string>

#include "app/story/Finds.h"
#include "app/story/Narration.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}  // namespace engine

class Player_Story;

namespace story {

class PartyWatch {
 public:
  void observe(engine::World& world, Finds& finds, Narration& out);

 private:
  void party(Narration& out);
  void badges(engine::World& world, Narration& out, bool opened);

  engine::Ref<Player_Story> hub_;
  std::string party_;
  std::array<int, 4> badges_{};
};

}  // namespace story
