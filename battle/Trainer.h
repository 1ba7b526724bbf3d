#pragma once
// An opponent standing in a story chapter. When the player walks into its
// sight volume it stops the player, says its catch phrase, walks up, sets the
// backdrop, picks its first creature and hands over to the hub's trainer
// battle. A trainer beaten once (its "<object name>Beat" flag) never battles
// again and shows its defeat volume.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

class StoryHub;
class BattleHud;
class Facing;
class MoveList_Story;
class ChapterAudio;
class BattleSounds;

class Trainer : public engine::Component {
  ENGINE_COMPONENT(Trainer)
 public:
  enum class Area { Grass = 0, Water = 1, Cave = 2, RockGym = 3, WaterGym = 4, Mountain = 5 };
  enum class Leader { None = 0, Malvus = 1, Selvie = 2, Korvath = 3, Pellora = 4 };

  engine::Ref<StoryHub> p;
  engine::Ref<BattleHud> ui;
  engine::Ref<Facing> l;
  engine::Ref<engine::Animator> anim;
  engine::Ref<MoveList_Story> ml;
  engine::Ref<ChapterAudio> M;
  engine::Ref<BattleSounds> aS;
  engine::Ref<engine::Object> head;
  engine::Ref<engine::Object> LoseTrigger;
  int GoldAmount = 0;
  std::string CatchPhrase;
  std::string SaltyPhrase;
  std::string Name;
  std::string EnemySlot1;
  std::string EnemySlot2;
  std::string EnemySlot3;
  std::string EnemySlot4;
  std::string EnemySlot5;
  std::string EnemySlot6;
  int Slot1Level = 0;
  int Slot2Level = 0;
  int Slot3Level = 0;
  int Slot4Level = 0;
  int Slot5Level = 0;
  int Slot6Level = 0;
  bool Slot1Dead = false;
  bool Slot2Dead = false;
  bool Slot3Dead = false;
  bool Slot4Dead = false;
  bool Slot5Dead = false;
  bool Slot6Dead = false;
  bool Defeated = false;
  bool GymLeader = false;
  bool Static = false;
  bool look = false;
  bool move = false;
  Area A = Area::Grass;
  Leader LeaderName = Leader::None;
  bool called = false;

  // Finds its helpers, reads the beaten flag, pays at least 5 gold.
  void Awake() override;
  // The player's camera follows the head; the trainer walks up.
  void Update() override;
  // The player walked in: the approach, unless beaten.
  void OnTriggerEnter(engine::Collider& other) override;

  // The approach: stop the player, speak, walk up, banner, then the battle.
  engine::Seq Caught();
  // The rival's first creature counters the player's lead species.
  void CheckDastro();

  static void Describe(engine::ClassDef<Trainer>& d);
};

ENGINE_ENUM(Trainer::Area,
            {{"Grass", 0}, {"Water", 1}, {"Cave", 2}, {"RockGym", 3}, {"WaterGym", 4}, {"Mountain", 5}})
ENGINE_ENUM(Trainer::Leader, {{"None", 0}, {"Malvus", 1}, {"Selvie", 2}, {"Korvath", 3}, {"Pellora", 4}})
