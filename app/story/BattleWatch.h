#pragma once
// Narrates the story battles from the hub, the turn engine and the resolver:
// the encounter, each creature sent out, every move with its damage and both
// creatures' health, every ball thrown, faints, experience and level-ups,
// switches and the outcome (a capture with where the creature went, a loss
// only when the whole party has fainted); after a lost battle, where the
// player wakes.
#include <map>
#include <string>

#include "app/story/Finds.h"
#include "app/story/Narration.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class World;
}  // namespace engine

class CurrentHealth;
class Player_Story;
class Quorvet;
class Trainer;

namespace story {

class BattleWatch {
 public:
  void observe(engine::World& world, Finds& finds, Narration& out);

 private:
  // One side's creature as last seen.
  struct Side {
    std::string species;
    engine::Ref<engine::Object> model;
    engine::Ref<CurrentHealth> health;
    float hp = 0;
  };

  void begin(Narration& out);
  void end(Narration& out);
  void wake(engine::World& world, Narration& out);
  void enemy(Narration& out);
  void mine(Narration& out);
  void turn(Narration& out);
  void faints(Narration& out);
  void experience(Narration& out);
  void trainers(engine::World& world, Finds& finds, Narration& out);
  std::string status() const;
  // The enemy species was not owned when it came out and is stored now.
  bool caught() const;
  // " (balls left: x1)" as the bag shows it beside the ball's button; "" without one.
  std::string ballsLeft(const std::string& kind) const;
  // The battle panel's returns and a battle that is stuck.
  void panel(Narration& out);
  // A story line that counts as the battle moving on.
  void say(Narration& out, const std::string& text);

  engine::Ref<Player_Story> hub_;
  bool inBattle_ = false;
  bool trainerBattle_ = false;
  engine::Ref<Trainer> trainer_;
  bool enemyFainted_ = false;
  bool myFainted_ = false;
  bool panelAnnounced_ = false;
  bool panelShown_ = false;
  bool stallTold_ = false;
  double now_ = 0;
  double lastLine_ = 0;
  // A battle was lost in a scene that then went away: the next hub says where the player wakes.
  bool lostPending_ = false;
  // Whether the species now facing the player was already owned.
  bool enemyWasOwned_ = false;
  // Every creature of the counted party was stored as fainted at the last faint.
  bool partyDown_ = false;
  // The battle panel has been up since the last ball throw was told.
  bool panelSinceThrow_ = false;
  Side enemy_;
  Side mine_;
  std::string battleText_;
  bool died_ = false;
  bool enemyDied_ = false;
  engine::Ref<Quorvet> record_;
  int level_ = 0;
  float xp_ = 0;
  struct Watched {
    engine::Ref<Trainer> trainer;
    bool called = false;
  };
  std::map<const Trainer*, Watched> trainers_;
  int64_t trainersFrame_ = -1;
  bool battleTextShown_ = false;
};

}  // namespace story
