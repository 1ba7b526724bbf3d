#pragma once
// Tells a headless run as a game being played: the runner calls `observe`
// after every frame, and the narrator compares what the scenes show with what
// it saw before and writes a line for each change a player would notice. It
// only reads the game's components, widgets, audio log and plain store; it
// never changes them. The components it watches are kept between frames
// (Finds), so a look costs what the scene shows, not how many objects it has.
#include "app/story/BattleWatch.h"
#include "app/story/EpisodeWatch.h"
#include "app/story/Finds.h"
#include "app/story/Narration.h"
#include "app/story/PartyWatch.h"
#include "app/story/SceneWatch.h"
#include "app/story/SoundWatch.h"
#include "engine/input/InputScript.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace story {

class StoryNarrator {
 public:
  explicit StoryNarrator(Narration::Sink sink) : out_(std::move(sink)) {}
  void observe(engine::World& world);
  // The player's part: an input script's action, told before its frame runs.
  void input(engine::World& world, const engine::InputScript::Action& action);

 private:
  // A press on a mart item: what it bought, for what, and the gold left.
  void purchase(const engine::Button& button);

  Narration out_;
  Finds finds_;
  SceneWatch scenes_;
  SoundWatch sounds_;
  PartyWatch party_;
  BattleWatch battles_;
  EpisodeWatch episodes_;
};

}  // namespace story
