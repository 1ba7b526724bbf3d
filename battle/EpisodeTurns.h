#pragma once
// The turn engine of an episode's battle, as the battle labels and the story
// battle panel use it in the episode scenes: the episode-1 director and the
// episode-3 turn engine (in the episodes' folder) derive from it. A scene
// cannot make one.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnemyQuorvet;
class HealthBar;
class Quorvet;
class Stat;

class EpisodeTurns : public engine::Component {
  ENGINE_COMPONENT(EpisodeTurns)
 public:
  // The episode whose battle it runs ("1" or "3", as its scene is named).
  virtual int episode() const = 0;
  // The bar model and both sides' records, for the labels' lines.
  virtual const Stat& bars() const = 0;
  virtual const engine::Ref<Quorvet>& playerRecord() const = 0;
  virtual const engine::Ref<EnemyQuorvet>& enemyRecord() const = 0;
  // The rival's label, registered by the label itself.
  virtual void setEnemyBar(HealthBar* bar) = 0;
  // The four move slots.
  virtual std::array<const std::string*, 4> moves() const = 0;
  // A move button.
  virtual void UseMove(int slot) = 0;

  // The first turn engine of that episode, in the order of finds; nullptr if none.
  static EpisodeTurns* find(engine::World& world, int episode);

 protected:
  EpisodeTurns() = default;
};
