#pragma once
// A story battle built in code: the hub, the battle object with the turn
// engine, resolver and manager, the battle panel, the battle text, one player
// creature and one enemy model. A probe on the hub and on both creatures
// records the hub sequences and "Tackle" messages it receives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattlePanel_Story.h"
#include "battle/Executer.h"
#include "battle/HealthBar.h"
#include "battle/MoveList_Story.h"
#include "battle/Trainer.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Quorvet.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"
#include "world/Audio_Story.h"
#include "world/Manager.h"
#include "world/Player_Story.h"

namespace storybattle {

// Records the by-name calls it receives, with the scaled time of each.
class StoryBattleProbe : public engine::Component {
  ENGINE_COMPONENT(StoryBattleProbe)
 public:
  struct Call {
    std::string name;
    float time;
  };
  std::vector<Call> calls;
  void note(const char* name) { calls.push_back({name, world().time()}); }
  void Ran() { note("Ran"); }
  void Lost() { note("Lost"); }
  void TrainerDefeat() { note("TrainerDefeat"); }
  void Tackle() { note("Tackle"); }
  int count(const std::string& name) const {
    int n = 0;
    for (const Call& c : calls) n += c.name == name;
    return n;
  }
  static void Describe(engine::ClassDef<StoryBattleProbe>& d);
};

using testsupport::kFrame50;

struct StoryBattle : testsupport::WorldTest {
  engine::ScriptedRandom* random = nullptr;

  engine::Object* hubObject = nullptr;
  Player_Story* hub = nullptr;
  StoryBattleProbe* hubProbe = nullptr;

  MoveList_Story* ml = nullptr;
  Executer* ex = nullptr;
  engine::AudioSource* sfx = nullptr;

  BattlePanel_Story* panel = nullptr;
  engine::Object* guide = nullptr;
  engine::Object* switchPanel = nullptr;
  engine::Button* switchButton = nullptr;
  engine::Text* battleText = nullptr;

  engine::Object* mine = nullptr;
  Quorvet* record = nullptr;
  CurrentHealth* myHealth = nullptr;
  HealthBar* myBar = nullptr;
  engine::Text* xpText = nullptr;
  engine::Animator* myAnimator = nullptr;
  StoryBattleProbe* myProbe = nullptr;

  engine::Object* foe = nullptr;
  EnemyQuorvet* foeRecord = nullptr;
  CurrentHealth* foeHealth = nullptr;
  HealthBar* foeBar = nullptr;
  StoryBattleProbe* foeProbe = nullptr;

  StoryBattle() {
    random = &testsupport::scriptedRandom(world);
    engine::Object* deadSpot = world.createObject("DeadSpot");

    // Hub, kept from starting so that only the battle runs.
    hubObject = world.createObject("Player", nullptr, false);
    hub = hubObject->addComponent<Player_Story>();
    hub->setEnabled(false);
    hubProbe = hubObject->addComponent<StoryBattleProbe>();

    // Battle panel with its guide line and switch panel.
    engine::Object* panelObject = world.createObject("BattlePanel", nullptr, false);
    panel = panelObject->addComponent<BattlePanel_Story>();
    panel->setEnabled(false);
    guide = world.createObject("Guide", panelObject);
    panel->guiderText.reset(guide->addComponent<engine::Text>());
    switchPanel = world.createObject("QuorvetPanel", panelObject, false);
    switchButton = switchPanel->addComponent<engine::Button>();
    panel->quorvetPanel.reset(switchPanel);
    hub->bp.reset(panel);

    battleText = world.createObject("BattleText", nullptr, false)->addComponent<engine::Text>();

    // Battle object: sounds through the manager's effect source.
    engine::Object* library = world.createObject("Sounds");
    auto* sounds = library->addComponent<Audio_Story>();
    sounds->Hit1 = world.assets().clip("Hit1");
    sounds->Bubble = world.assets().clip("Bubble");
    sounds->Scratch = world.assets().clip("Scratch");
    engine::Object* battle = world.createObject("Battle", nullptr, false);
    ml = battle->addComponent<MoveList_Story>();
    ex = battle->addComponent<Executer>();
    auto* manager = battle->addComponent<Manager>();
    manager->setEnabled(false);
    sfx = world.createObject("SFX")->addComponent<engine::AudioSource>();
    manager->SFX.reset(sfx);
    ml->bttleTxt.reset(battleText);

    // The player's creature: a "Zadeshish" at level 20, attack and defence 10.
    EncryptedPrefs::SetInt("ZadeshishLevel", 20);
    mine = world.createObject("Zadeshish", nullptr, false);
    world.createObject("Body", mine);
    myHealth = mine->addComponent<CurrentHealth>();
    myHealth->DeadSpot.reset(deadSpot);
    record = mine->addComponent<Quorvet>();
    myAnimator = mine->addComponent<engine::Animator>();
    myProbe = mine->addComponent<StoryBattleProbe>();
    engine::Object* myLabel = world.createObject("Label", mine);
    myBar = myLabel->addComponent<HealthBar>();
    xpText = world.createObject("XP", myLabel, false)->addComponent<engine::Text>();
    myBar->XPText.reset(xpText);

    // The enemy model.
    foe = world.createObject("EnemyModel", nullptr, false);
    world.createObject("Body", foe);
    foeHealth = foe->addComponent<CurrentHealth>();
    foeHealth->DeadSpot.reset(deadSpot);
    foeRecord = foe->addComponent<EnemyQuorvet>();
    foeProbe = foe->addComponent<StoryBattleProbe>();
    foeBar = world.createObject("Label", foe)->addComponent<HealthBar>();

    for (engine::Object* o : {hubObject, panelObject, battleText->object().root(), battle, mine, foe}) o->show();
    world.frame(kFrame50);  // start steps: the battle finds the hub and the panel

    // The hub's side of the set-up, done by hand: a battle is running.
    hub->inBattle = true;
    hub->currentQuorvet = "Zadeshish";
    hub->currentQuorvetGO.reset(mine);
    hub->currentQuorvetClass.reset(record);
    ex->cH.reset(myHealth);
    ex->currentAnimation.reset(myAnimator);
    ml->MyBar.reset(myBar);
    record->Level = 20;
    record->Attack = 10;
    record->Defense = 10;
    myHealth->maxHealth = 40;
    myHealth->currentHealth = 40;
    ml->Stat_.CH(40);
    ml->Stat_.maxValXP = 1000;
  }

  // A wild enemy of the species at the level, set up by the turn engine,
  // then given attack and defence 10 and the health.
  void wildEnemy(const std::string& species, int level, float health = 30) {
    hub->wildQuorvetBattle = true;
    ml->EnemyLevel = level;
    ml->ChangeCurrentE_Quorvet(species, foe);
    foeRecord->Attack = 10;
    foeRecord->Defense = 10;
    foeHealth->maxHealth = health;
    foeHealth->currentHealth = health;
    ml->Stat_.CH_E(health);
  }

  void draws(std::initializer_list<float> values) {
    for (float v : values) random->pushFloat(v);
  }
  void ints(std::initializer_list<int> values) {
    for (int v : values) random->pushInt(v);
  }
  int oneShots(const std::string& clip) {
    return world.module<engine::AudioModule>().count(engine::AudioEvent::Kind::OneShot, clip);
  }
};

}  // namespace storybattle
