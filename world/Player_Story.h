#pragma once
#include "battle/StoryHub.h"
#include "battle/Trainer.h"
// The story hub on the player object of every chapter scene: the party (a copy
// of the encrypted slots), the creature in battle, the battle flags and the
// wild-encounter timer. Places the player at the chapter's spawn when created,
// starts wild battles when the timer runs out, and runs battle entry and exit
// and the per-species battle set-up. What the battle reads and calls of it
// is its StoryHub part.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Joystick.h"

class Audio_Story;
class BattlePanel_Story;
class CanvasHolder;
class Executer;
class FirstPersonController;
class Manager;
class MoveList_Story;
class PartyDisplay;
class Quorvet;
class QuorvetHolder;
class Trainer;
class UIHolder;

class Player_Story : public StoryHub {
  ENGINE_DERIVED_COMPONENT(Player_Story, StoryHub)
 public:
  // Area kind of a battle backdrop.
  using BiomeType = ::BiomeType;

  // Found by type when created.
  engine::Ref<MoveList_Story> ML;
  engine::Ref<Manager> M;
  engine::Ref<Executer> E;
  engine::Ref<UIHolder> ui;
  engine::Ref<Audio_Story> aS;
  // The last-centre point; set only by the spawn rule.
  engine::Ref<engine::Object> t;
  engine::Ref<CanvasHolder> C;
  // The on-screen joystick (scene data).
  engine::Ref<engine::Joystick> UJ;
  engine::Ref<PartyDisplay> ps;
  engine::Ref<FirstPersonController> FP;
  // Stored "LastCenter" + chapter, read when created.
  std::string q;
  // Where the spawn rule put the player when the chapter loaded.
  engine::Vec3 chapterStart{0, 0, 0};
  // Catch test factors of a ball throw: the species' catch rate and the
  // ball's bonus. Both 0 by default, so no throw catches.
  float CatchRate = 0;
  float BallBonus = 0;

  // Reads the party slots, finds the scene services and runs the spawn rule.
  void Awake() override;
  // Clears both battle flags.
  void Start() override;
  // Starts a wild battle once the encounter timer has run out.
  void Update() override;
  // A battle can be fought: the creature in slot 1 has a player-side set-up.
  bool canFight() const override;
  void stopMover() override;
  // The first party slot (1 .. 6) whose creature can fight: not stored as
  // fainted, and shown by the arena; 0 when none can.
  int firstAbleSlot() const;
  // The party slot (1 .. 6) holding the species; 0 when none does.
  int partySlotOf(const std::string& species) const;
  // The species' stored health is the fainted marker.
  static bool storedFainted(const std::string& species);
  // Spawn rule: resets a fully fainted party's spawn, then places the player.
  void RosterStatus();
  // Puts a species into party slot 1 .. 6, in the store and here.
  void RecieveQuorvet(int slot, const std::string& name);
  // Heals every party creature to its maximum health.
  void RestoreAll();
  // Switches the creature in battle to "Slot1" .. "Slot6".
  void SwitchQuorvet(const std::string& slot);
  // After a switch: hides the panel and gives the enemy its turn.
  engine::Seq Switcher();
  // Stores the player position under "PlayerX/Y/Z".
  void SavePosition();
  // Stores the player position as chapter 2's spawn.
  void SavePosition2();
  // Stores the player position as chapter 3's spawn.
  void SavePosition3();
  // Stores the player position as chapter 4's spawn.
  void SavePosition4();
  // Wild battle start; the backdrop follows currentBiome, not the argument.
  engine::Seq Battle(Player_Story::BiomeType biome);
  // Trainer battle start against the trainer's party.
  engine::Seq TrainerBattle(engine::Ref<Trainer> trainer) override;
  // Leaves the battle through a black fade.
  engine::Seq Ran() override;
  // Restores the overworld view, the mover and encounters.
  void ReturnFromBattle();
  // Ends a won trainer battle: stores the win and awards a leader's badge.
  engine::Seq TrainerDefeat();
  // Badge banner and award for a gym leader (the trainer's Leader value).
  engine::Seq SpecialPerson(Trainer::Leader leader);
  // Fades out of a lost battle.
  engine::Seq Lost();
  // Colours the six enemy-party markers.
  void UpdateEnemyPanel() override;
  // Shows the throw of a capture ball of the given kind.
  engine::Seq ThrowBall(std::string kind) override;
  // One catch test against the enemy in battle (draws four integers unless
  // the test passes at once).
  bool CatchTest();
  // Stores a caught enemy species that is not owned yet: level, health and
  // the first empty slot among 2 .. 6.
  void StoreCaught();
  // Brings the player's creature into view and tells the resolver its types.
  void CheckQuorvet(QuorvetHolder* holder);
  // Binds a shown model as the creature in battle and fills its bars.
  void ChangeCurrentQuorvet(const std::string& name, engine::Object* model);
  // Sets up the wild enemy currentWildQuorvet.
  void CheckWildEnemyQuorvet(QuorvetHolder* holder);
  // Sets up the trainer creature named by the turn engine, then shows the panel.
  void CheckEnemyQuorvet(QuorvetHolder* holder, Trainer* trainer) override;

  static void Describe(engine::ClassDef<Player_Story>& d);

 private:
  // Party slot field 1 .. 6.
  std::string& slot(int n);
  // The chapter number's key suffix.
  static std::string chapterSuffix();
  // Stores the player position under "PlayerX/Y/Z" + suffix.
  void savePositionAs(const std::string& suffix);
  // Under a white fade-out: hides the overworld view and stops the mover.
  void leaveOverworld();
  // Shows the arena and spawns the backdrop of currentBiome.
  void showArena();
  // Black, hold 1 s, hide the guide line (and the battle text), fade in, hold 1 s.
  engine::Seq blackOut(bool hideBattleText);
  // Gives the enemy its turn against the creature now in battle.
  void enemyTurn(int seconds);
};

