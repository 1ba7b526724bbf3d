#pragma once
// Narrates the intro episodes' play: every ball the prologue's player throws
// with the balls left, and the episode battles (episodes 1 and 3) as the story
// battles are told: every move with its damage and both creatures' health.
#include <string>

#include "app/story/Finds.h"
#include "app/story/Narration.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class World;
}  // namespace engine

class CurrentHealth;
class NewAnim;

namespace story {

class EpisodeWatch {
 public:
  void observe(engine::World& world, Finds& finds, Narration& out);

 private:
  // One episode battle as its director or turn engine holds it.
  struct View {
    engine::Text* text = nullptr;
    CurrentHealth* mine = nullptr;
    CurrentHealth* enemy = nullptr;
    std::string myName;
    std::string enemyName;
  };

  void throws(engine::World& world, Finds& finds, Narration& out);
  void battle(const View& now, Narration& out);
  std::string status() const;

  engine::Ref<NewAnim> director_;
  int balls_ = 0;

  engine::Ref<engine::Text> text_;
  engine::Ref<CurrentHealth> mine_;
  engine::Ref<CurrentHealth> enemy_;
  std::string myName_;
  std::string enemyName_;
  float myHp_ = 0;
  float enemyHp_ = 0;
  std::string lastText_;
  bool textShown_ = false;
};

}  // namespace story
