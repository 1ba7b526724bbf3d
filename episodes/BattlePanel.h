#pragma once
// The older command panel of the episode battle: fills both health bars when
// it first runs, shows the player creature's health as text, opens the move
// list and hands a chosen move to the episode turn engine.
#include "creatures/Barscript.h"
#include "creatures/CurrentHealth.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

class MoveList;
class MoveExecuter;
class Player;
class Tutorial;

class BattlePanel : public engine::Component {
  ENGINE_COMPONENT(BattlePanel)
 public:
  engine::Ref<engine::Object> fightPanel;
  engine::Ref<engine::Object> bagPanel;
  engine::Ref<engine::Object> quorvetPanel;
  engine::Ref<engine::Button> FightButton;
  engine::Ref<engine::Button> RunButton;
  engine::Ref<engine::Button> SwitchButton;
  engine::Ref<engine::Button> BagButton;
  engine::Ref<engine::Text> guiderText;
  engine::Ref<engine::Text> battleText;
  engine::Ref<engine::Text> move1Txt;
  engine::Ref<engine::Text> move2Txt;
  engine::Ref<engine::Text> move3Txt;
  engine::Ref<engine::Text> move4Txt;
  engine::Ref<engine::Text> myHealthTxt;
  engine::Ref<engine::Image> blk;
  engine::Ref<MoveList> mL;
  engine::Ref<MoveExecuter> e;
  engine::Ref<CurrentHealth> cH;
  engine::Ref<CurrentHealth> enemyCH;
  engine::Ref<Barscript> bar;
  engine::Ref<Barscript> enemybar;
  // Run is not allowed.
  bool trainerBattle = false;
  engine::Ref<Player> pl;
  engine::Ref<Tutorial> tl;  // not used

  // Finds the episode player and the tutorial marker.
  void Awake() override;
  // Run button, both bars shown and filled from the creatures' maximum health.
  void Start() override;
  // The player creature's health from the bar model.
  void Update() override;

  // Opens or closes the move list with the turn engine's moves.
  void FightOpen();
  // Move button 1 to 4.
  void Fight(int id);
  // A fade out; nothing starts it.
  engine::Seq Leave();

  static void Describe(engine::ClassDef<BattlePanel>& d);
};
