#pragma once
// The world-space label over a creature model in battle: health, level and
// experience texts and the fill bars. It decides its side when created and
// pins itself to where it first ran; in the episode scenes "1" and "3" it
// writes its health and level lines from the episode's bar model and records.
#include <string>

#include "creatures/Barscript.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Values.h"
#include "engine/ui/Widgets.h"

class EnemyQuorvet;
class EpisodeTurns;
class Quorvet;
class Stat;
class StoryHub;

class HealthBar : public engine::Component {
  ENGINE_COMPONENT(HealthBar)
 public:
  // Which side the label belongs to; PickOne decides when created.
  enum class T { PickOne = 0, Mine = 1, Enemy = 2 };

  engine::Ref<engine::Canvas> canv;
  // Scene "1": the episode-1 director.
  engine::Ref<EpisodeTurns> ml;
  // Scene "3": the episode-3 director (Three), and its turn engine.
  engine::Ref<engine::Component> ml3;
  engine::Ref<EpisodeTurns> ml3ml;
  engine::Ref<StoryHub> pl;  // not used
  engine::Vec3 OrigPos{0.0f};
  std::string sceneName;
  engine::Ref<engine::Text> LevelText;
  engine::Ref<engine::Text> HealthText;
  engine::Ref<engine::Text> XPText;
  engine::Ref<Barscript> Bar;
  engine::Ref<Barscript> XPBar;
  T Option = T::PickOne;
  bool Static = false;

  // Scene name, episode director, side; a player's label hides its experience text.
  void Awake() override;
  // Event camera, pinned position.
  void Start() override;
  // Scene "1": a rival's label registers with the director; scene "3": finds the turn engine.
  void OnEnable() override;
  // The episode lines; pins the position when Static.
  void Update() override;

  static void Describe(engine::ClassDef<HealthBar>& d);

 private:
  // Health "current/maximum" and " Lvl : " level of this label's side;
  // nothing while that side's record is unset.
  void writeLines(const Stat& bars, const engine::Ref<Quorvet>& mine, const engine::Ref<EnemyQuorvet>& enemy);
};

ENGINE_ENUM(HealthBar::T, {{"PickOne", 0}, {"Mine", 1}, {"Enemy", 2}})
