#pragma once
// The story battle's command panel: four move buttons with the player's move
// names and element icons, the bag (balls and potions), the switch and run
// buttons, and six markers for a trainer's party.
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

class MoveList_Story;
class Executer;
class MoveImageUpdater;
class BattleHud;
class StoryHub;
class ChapterAudio;
class BattleSounds;

class BattlePanel_Story : public engine::Component {
  ENGINE_COMPONENT(BattlePanel_Story)
 public:
  engine::Ref<engine::Object> bagPanel;
  engine::Ref<engine::Object> quorvetPanel;
  engine::Ref<engine::Object> enemyPanel;
  engine::Ref<engine::Button> RunButton;
  engine::Ref<engine::Button> SwitchButton;
  engine::Ref<engine::Button> BagButton;
  engine::Ref<engine::Text> guiderText;
  engine::Ref<engine::Text> move1Txt;
  engine::Ref<engine::Text> move2Txt;
  engine::Ref<engine::Text> move3Txt;
  engine::Ref<engine::Text> move4Txt;
  engine::Ref<engine::Text> battleText;
  engine::Ref<engine::Text> myHealthTxt;
  engine::Ref<engine::Text> enemyLevelTxt;
  engine::Ref<engine::Text> myLevelTxt;
  engine::Ref<engine::Text> potionTxt;
  engine::Ref<engine::Text> superpotionTxt;
  engine::Ref<engine::Text> extremepotionTxt;
  engine::Ref<engine::Text> maxpotionTxt;
  engine::Ref<engine::Text> capsTxt;
  engine::Ref<engine::Text> greatTxt;
  engine::Ref<engine::Text> superTxt;
  engine::Ref<engine::Text> ExtremeTxt;
  engine::Ref<engine::Image> blk;
  engine::Ref<engine::Image> one;
  engine::Ref<engine::Image> two;
  engine::Ref<engine::Image> three;
  engine::Ref<engine::Image> four;
  engine::Ref<engine::Image> five;
  engine::Ref<engine::Image> six;
  engine::Ref<MoveList_Story> mL;
  engine::Ref<Executer> e;
  engine::Ref<BattleHud> ui;
  engine::Ref<StoryHub> pl;
  engine::Ref<ChapterAudio> M;
  engine::Ref<BattleSounds> aS;
  engine::Ref<MoveImageUpdater> MIU;
  int l = 0;  // not used

  // Finds the hub, HUD, manager, sound library, icon picker and turn engine.
  void Awake() override;
  // Bag closed, trainer markers and run button by battle kind, button labels by language.
  void Start() override;
  // Run button and markers by battle kind, bag closed, move buttons refreshed.
  void OnEnable() override;

  // Move button 1 to 4: the turn engine takes the move.
  void Fight(int id);
  // Leaves the battle.
  void Run();
  // Opens the creature switch panel.
  void SwitchQuorvet();
  // Throws a ball of the given kind; nothing in a trainer battle.
  void UseBall(const std::string& type);
  void Bag(int i);
  void Inc(int i);
  // Move names, icons and which move buttons can be pressed.
  void FightButtonConfiguration();
  // Do nothing.
  void CheckBallAmounts();
  void CheckPotionAmounts();
  // Fade out and in around the hub's ball throw.
  engine::Seq Ballx(std::string type);
  // Waits one frame.
  engine::Seq Bagx(int i);
  // Waits 0.5 s.
  engine::Seq Potion(int i);

  static void Describe(engine::ClassDef<BattlePanel_Story>& d);

 private:
  // Plays a clip of the sound library once on the manager's effects source.
  void playOnce(engine::AudioClip* BattleSounds::*clip);
  void showMarkers(bool shown);
};
