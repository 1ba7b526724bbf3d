// The story hub: party copy, spawn rule, encounter start, party operations,
// battle entry and exit sequences and the per-species battle set-up.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <memory>
#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattlePanel_Story.h"
#include "battle/Biomes.h"
#include "battle/Executer.h"
#include "battle/HealthBar.h"
#include "battle/MoveList_Story.h"
#include "battle/QuorvetHolder.h"
#include "battle/Trainer.h"
#include "battle/species/TableMoveSet.h"
#include "creatures/Barscript.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/EnemyQuorvet.h"
#include "creatures/Prefs.h"
#include "creatures/Quorvet.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Joystick.h"
#include "screens/PanelSync.h"
#include "tests/support/TestWorld.h"
#include "world/Audio_Story.h"
#include "world/CanvasHolder.h"
#include "world/CaveTrigger.h"
#include "engine/physics/BoxCollider.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/MovePlayer.h"
#include "world/Player_Story.h"
#include "world/CreatureSetup.h"
#include "world/UIHolder.h"

using namespace engine;
using nlohmann::json;

namespace {

// Drives the story hub in a world built in code. Party slots, health and spawn points are written
// to the preference stores, makeHub() creates the player from them, and frames or seconds are run
// while the fade, arena, turn engine and panels are observed. The Hub fixture wires the services
// together by hand; TrainerHub adds a trainer to it, and Throw adds an enemy with health and
// scripted random draws. Stored values have to be written before makeHub(), because the hub copies
// the slots and places the player during its creation.
template <class C>
C* widget(World& w, const std::string& name, Object* parent = nullptr) {
  return w.createObject(name, parent)->addComponent<C>();
}

// A chapter in code: services, heads-up widgets, the battle object, an arena
// with a few species' models, and the player object with the hub.
// The chapter scene the code-built objects join.
struct Chapter : testsupport::WorldTest {
  // Chapter is a base of Hub, so the scene is active before Hub's own members create their
  // objects. The single Marker object lets the defeat test tell a reloaded scene from the old one:
  // the old reference must die and a new Marker be found.
  Chapter() {
    world.registerScene("Outside2", {{"objects", json::array({{{"name", "Marker"}}})}});
    world.loadScene("Outside2");
  }
};

// Members are initialised in the order they are declared, and later ones use earlier ones:
// services before ui, battle before exec and turns, arenaObj before arena. Moving a line above the
// object it calls would use a pointer that is not yet set.
struct Hub : Chapter {
  Object* services = world.createObject("Services");
  UIHolder* ui = services->addComponent<UIHolder>();
  CanvasHolder* canvas = services->addComponent<CanvasHolder>();
  Audio_Story* sounds = services->addComponent<Audio_Story>();
  Object* battle = world.createObject("Battle");
  Executer* exec = battle->addComponent<Executer>();
  MoveList_Story* turns = battle->addComponent<MoveList_Story>();
  Manager* manager = nullptr;
  Biomes* biomes = world.createObject("Biomes")->addComponent<Biomes>();
  Object* arenaObj = world.createObject("Arena", nullptr, false);
  QuorvetHolder* arena = arenaObj->addComponent<QuorvetHolder>();
  BattlePanel_Story* panel = nullptr;
  PanelSync* party = nullptr;
  Object* cam = world.createObject("Camera");
  Joystick* stick = nullptr;
  Object* player = nullptr;
  Player_Story* hub = nullptr;

  Hub() {
    ui->blk = widget<Image>(world, "blk");
    ui->GuiderText = widget<Text>(world, "Guide");
    // Starts shown, like the store, the inventory and the joystick, so that hiding them at the
    // battle's entry can be seen. The rate panel starts hidden because one leader's win has to
    // bring it up.
    ui->regScreen = world.createObject("Reg");
    ui->ratePanel = world.createObject("Rate", nullptr, false);
    ui->Badge1 = widget<Image>(world, "Badge1");
    ui->Badge2 = widget<Image>(world, "Badge2");
    ui->Badge4 = widget<Image>(world, "Badge4");
    ui->RockBadge = world.assets().sprite("RockBadge");
    ui->WaterBadge = world.assets().sprite("WaterBadge");
    ui->GrassBadge = world.assets().sprite("GrassBadge");
    canvas->StorePanel = world.createObject("Store");
    canvas->Invetory = world.createObject("Inventory");
    sounds->WildBattle = world.assets().clip("WildBattle");

    // Kept disabled so that only what the hub does shows.
    Object* mgr = world.createObject("Manager", nullptr, false);
    manager = mgr->addComponent<Manager>();
    manager->setEnabled(false);
    manager->PH = arena;
    manager->LJoystick = world.createObject("LJoystick");
    manager->canvas = world.createObject("Canvas");
    manager->BackGroundAudio = mgr->addComponent<AudioSource>();
    mgr->show();

    turns->bttleTxt = widget<Text>(world, "BattleText");

    Object* bpObj = world.createObject("BattlePanel", nullptr, false);
    panel = bpObj->addComponent<BattlePanel_Story>();
    panel->setEnabled(false);
    panel->RunButton = widget<Button>(world, "Run", bpObj);
    panel->guiderText = widget<Text>(world, "PanelGuide", bpObj);
    panel->battleText = widget<Text>(world, "PanelText", bpObj);
    panel->enemyPanel = world.createObject("EnemyPanel", bpObj);
    panel->quorvetPanel = world.createObject("QuorvetPanel", bpObj);
    panel->one = widget<Image>(world, "one", bpObj);
    panel->two = widget<Image>(world, "two", bpObj);
    panel->three = widget<Image>(world, "three", bpObj);
    panel->four = widget<Image>(world, "four", bpObj);
    panel->five = widget<Image>(world, "five", bpObj);
    panel->six = widget<Image>(world, "six", bpObj);

    Object* psObj = world.createObject("Party", nullptr, false);
    party = psObj->addComponent<PanelSync>();
    party->setEnabled(false);
    stick = world.createObject("Stick")->addComponent<Joystick>();

    playerModel("Zadeshish", &QuorvetHolder::zadeshish, 22);
    playerModel("Snalir", &QuorvetHolder::snalir, 30);
    playerModel("Hornex", &QuorvetHolder::hornex, 25);
    enemyModel(&QuorvetHolder::e_hornex, "Hornex");
    enemyModel(&QuorvetHolder::e_zivash, "Zivash");
    enemyModel(&QuorvetHolder::e_sizam, "Sizam");
    // Two models get an animator so that a set-up which assigns one can be told from a set-up
    // which clears it: Zadeshish against Hornex on the player's side, the trainer's Sizam against
    // the wild one on the enemy's.
    arena->zadeshish_a = arena->zadeshish->addComponent<Animator>();
    arena->e_sizam_a = arena->e_sizam->addComponent<Animator>();
  }

  // A player-side model: record, health and a label with bars and texts.
  Object* playerModel(const std::string& species, Ref<Object> QuorvetHolder::*field, float maxHealth) {
    // The model is a hidden child of the arena, so its parts are complete before a battle shows
    // it. The field argument is a pointer to a member of QuorvetHolder: passing
    // &QuorvetHolder::snalir makes the assignment at the end fill arena->snalir.
    Object* m = world.createObject(species, arenaObj, false);
    m->addComponent<Quorvet>();
    auto* h = m->addComponent<CurrentHealth>();
    h->mine = true;
    h->maxHealth = maxHealth;
    Object* labelObj = world.createObject("Label", m);
    auto* label = labelObj->addComponent<HealthBar>();
    label->Bar = widget<Barscript>(world, "Bar", labelObj);
    label->XPBar = widget<Barscript>(world, "XPBar", labelObj);
    label->XPText = widget<Text>(world, "XPText", labelObj);
    arena->*field = m;
    return m;
  }
  Object* enemyModel(Ref<Object> QuorvetHolder::*field, const std::string& species) {
    Object* m = world.createObject("e_" + species, arenaObj, false);
    arena->*field = m;
    return m;
  }
  // An enemy model a battle can bind: stat record, health, label, and the
  // species' move set where it has one (`enemy` set where the class has it).
  Object* boundEnemyModel(Ref<Object> QuorvetHolder::*field, const std::string& species) {
    Object* m = enemyModel(field, species);
    m->addComponent<EnemyQuorvet>();
    m->addComponent<CurrentHealth>();
    world.createObject("Label", m)->addComponent<HealthBar>();
    // A species without a move set row gets no component, which is why the class lookup stays
    // inside this test. The static_cast is unchecked and relies on classOf() naming a class
    // derived from TableMoveSet.
    if (species::moveSet(species)) {
      auto* set = static_cast<TableMoveSet*>(m->addComponent(TableMoveSet::classOf(species)));
      set->enemy = set->row().enemy != nullptr;
    }
    return m;
  }
  std::array<std::string, 4> enemySlots() const {
    return {turns->EnemyMove1, turns->EnemyMove2, turns->EnemyMove3, turns->EnemyMove4};
  }

  // Creates the player object (the hub's creation runs now).
  Player_Story* makeHub(const std::string& name = "Player") {
    // Overwrites player and hub, so a test that calls this more than once destroys the old player
    // and runs a frame first, as the spawn cases do.
    player = world.createObject(name, nullptr, false);
    player->setTag("Player");
    player->addComponent<FirstPersonController>();
    hub = player->addComponent<Player_Story>();
    hub->UJ = stick;
    hub->ps = party;
    hub->cam = cam;
    hub->bp = panel;
    player->show();
    turns->p = hub;  // what the turn engine's and the resolver's starts find
    exec->p = hub;
    party->p = hub;  // what the party panel's creation finds in a chapter scene
    party->ui = ui;
    party->E = exec;
    return hub;
  }
  // Slot 1 "Zadeshish" meets a wild species: the battle starts in the last frame run.
  void startWildBattle(const std::string& wild) {
    party3("Zadeshish");
    makeHub();
    // The first frame lets the hub's start run, which clears the battle flags. Setting
    // encounterTime to 0 then opens the encounter in the second frame, so time that a test runs
    // after this call counts from the start of the battle's fade.
    frames(1);
    hub->currentWildQuorvet = wild;
    hub->encounterTime = 0;
    frames(1);
  }
  void party3(const std::string& a, const std::string& b = "", const std::string& c = "") {
    // Empty names are written too, so a second call in the same test clears a slot that the first
    // one filled. Slots 4 to 6 are left as they were.
    EncryptedPrefs::SetString("Slot1", a);
    EncryptedPrefs::SetString("Slot2", b);
    EncryptedPrefs::SetString("Slot3", c);
  }
  void setSpawn(int chapter, Vec3 p) {
    const std::string n = std::to_string(chapter);
    Prefs::SetFloat("PlayerX" + n, p.x);
    Prefs::SetFloat("PlayerY" + n, p.y);
    Prefs::SetFloat("PlayerZ" + n, p.z);
  }
  Vec3 storedSpawn(int chapter) {
    const std::string n = std::to_string(chapter);
    return Vec3(Prefs::GetFloat("PlayerX" + n), Prefs::GetFloat("PlayerY" + n), Prefs::GetFloat("PlayerZ" + n));
  }
};

TEST_F(Hub, CreationCopiesThePartyFindsServicesAndClearsFlagsAtStart) {
  const char* names[] = {"Zadeshish", "Snalir", "", "Hornex", "Kriri", "Gikis"};
  for (int n = 1; n <= 6; ++n) EncryptedPrefs::SetString("Slot" + std::to_string(n), names[n - 1]);
  makeHub();
  EXPECT_EQ(hub->Slot1, "Zadeshish");
  EXPECT_EQ(hub->Slot2, "Snalir");
  EXPECT_EQ(hub->Slot3, "");
  EXPECT_EQ(hub->Slot6, "Gikis");
  EXPECT_EQ(hub->E.get(), exec);
  EXPECT_EQ(hub->ML.get(), turns);
  EXPECT_EQ(hub->M.get(), manager);
  EXPECT_EQ(hub->ui.get(), ui);
  EXPECT_EQ(hub->aS.get(), sounds);
  EXPECT_EQ(hub->C.get(), canvas);
  EXPECT_EQ(hub->FP.get(), player->getComponent<FirstPersonController>());
  EXPECT_TRUE(hub->canEncounter);
  EXPECT_EQ(hub->encounterTime, 7);

  // Raised after creation, so it must be the first frame that clears them, not the creation.
  hub->wildQuorvetBattle = hub->trainerBattle = true;
  frames(1);
  EXPECT_FALSE(hub->wildQuorvetBattle);
  EXPECT_FALSE(hub->trainerBattle);
}

// A stored spawn is used unless it is all zero, holds a NaN or infinite coordinate, or the party
// is wiped, meaning every filled slot up to the first empty one has fainted with a stored health
// of -100. The player then goes to the chapter's default, (310, 13, 870) for chapter 2 and the
// origin for the other chapters here. After a wipe, the last centre wins over the default if an
// object of that name exists. In the hole case Snalir's 8 health in slot 3 does not count, because
// slot 2 is empty.
TEST_F(Hub, SpawnRule) {
  Object* centre = world.createObject("Centre");
  centre->setPosition(Vec3(1, 2, 3));
  struct Case {
    const char* what;
    int chapter;  // -1: no "Scene" entry
    Vec3 stored;
    const char* slot1;
    float h1;
    const char* slot2;
    float h2;
    const char* slot3;
    float h3;
    const char* lastCenter;
    Vec3 expectPlaced;
    // The store can differ from the placement. After a wipe in chapter 2 the player stands at
    // (310, 13, 870) while the stored spawn is reset to zero; after a wipe with a known centre
    // both hold the centre's point. A NaN stays in the store although the player was placed at the
    // default.
    Vec3 expectStored;
  };
  const Vec3 o(0, 0, 0), s(5, 6, 7), ch2(310, 13, 870);
  const Case cases[] = {
      {"new game, chapter 2", 2, o, "Zadeshish", 0, "", 0, "", 0, "", ch2, o},
      {"new game, chapter 1", 1, o, "Zadeshish", 0, "", 0, "", 0, "", o, o},
      {"new game, no chapter", -1, o, "Zadeshish", 0, "", 0, "", 0, "", o, o},
      {"new game, chapter 4", 4, o, "Zadeshish", 0, "", 0, "", 0, "", o, o},
      {"stored spawn kept", 3, s, "Zadeshish", 12, "", 0, "", 0, "", s, s},
      {"one z only", 3, Vec3(0, 0, 4), "Zadeshish", 12, "", 0, "", 0, "", Vec3(0, 0, 4), Vec3(0, 0, 4)},
      {"lone fainted creature resets", 2, s, "Zadeshish", -100, "", 0, "", 0, "", ch2, o},
      {"a healthy second creature keeps it", 2, s, "Zadeshish", -100, "Snalir", 3, "", 0, "", s, s},
      {"whole extent fainted resets", 3, s, "Zadeshish", -100, "Snalir", -100, "", 0, "", o, o},
      {"a hole ends the extent", 2, s, "Zadeshish", -100, "", 0, "Snalir", 8, "", ch2, o},
      {"last centre point", 3, s, "Zadeshish", -100, "", 0, "", 0, "Centre", Vec3(1, 2, 3), Vec3(1, 2, 3)},
      {"unknown last centre", 3, s, "Zadeshish", -100, "", 0, "", 0, "Nowhere", o, o},
      {"empty slot 1 with no health stored", 3, s, "", 0, "", 0, "", 0, "", s, s},
      {"a coordinate that is no number", 2, Vec3(std::nanf(""), 6, 7), "Zadeshish", 12, "", 0, "", 0, "", ch2,
       Vec3(std::nanf(""), 6, 7)},
      {"an infinite coordinate", 3, Vec3(5, INFINITY, 7), "Zadeshish", 12, "", 0, "", 0, "", o, Vec3(5, INFINITY, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.chapter >= 0)
      Prefs::SetInt("Scene", c.chapter);
    else
      Prefs::SetInt("Scene", 0);
    // The case with chapter -1 runs as chapter 0, so its keys are the ones ending in 0, such as
    // PlayerX0 and LastCenter0.
    const int n = c.chapter < 0 ? 0 : c.chapter;
    setSpawn(n, c.stored);
    party3(c.slot1, c.slot2, c.slot3);
    // The key is the species name followed by Health, such as ZadeshishHealth. With an empty slot
    // 1 it is plain Health, holding 0, which does not count as fainted.
    EncryptedPrefs::SetFloat(std::string(c.slot1) + "Health", c.h1);
    if (*c.slot2) EncryptedPrefs::SetFloat(std::string(c.slot2) + "Health", c.h2);
    if (*c.slot3) EncryptedPrefs::SetFloat(std::string(c.slot3) + "Health", c.h3);
    Prefs::SetString("LastCenter" + std::to_string(n), c.lastCenter);
    makeHub();
    EXPECT_TRUE(nearlyEqual(player->position(), c.expectPlaced));
    // Stored values are kept as they are, numbers or not.
    const Vec3 kept = storedSpawn(n);
    for (int i = 0; i < 3; ++i) {
      // NaN is unequal to itself, so a kept NaN cannot be compared with the expected one and needs
      // its own test. Infinity equals itself and passes through the other branch.
      if (std::isnan(c.expectStored[i]))
        EXPECT_TRUE(std::isnan(kept[i]));
      else
        EXPECT_FLOAT_EQ(kept[i], c.expectStored[i]);
    }
    EXPECT_EQ(hub->q, c.lastCenter);
    EXPECT_EQ(hub->t.get(), std::string(c.lastCenter) == "Centre" ? centre : nullptr);
    world.destroy(player);
    frames(1);
  }
}

TEST_F(Hub, EncounterStartsOnceWhenTheTimerRunsOut) {
  party3("Zadeshish");
  makeHub();
  frames(3);
  EXPECT_TRUE(hub->canEncounter);
  EXPECT_FALSE(manager->BackGroundAudio->isPlaying());
  hub->encounterTime = 0;
  frames(1);
  EXPECT_FALSE(hub->canEncounter);
  EXPECT_EQ(manager->BackGroundAudio->clip(), sounds->WildBattle);
  EXPECT_TRUE(manager->BackGroundAudio->isPlaying());
  // The hub never resets the timer, and a second battle needs canEncounter.
  frames(10);
  EXPECT_EQ(hub->encounterTime, 0);
  // The music is stopped by hand because a second encounter would start it again. With the timer
  // still at 0, the silence after ten more frames shows that canEncounter alone holds the next
  // battle back.
  manager->BackGroundAudio->stop();
  frames(10);
  EXPECT_FALSE(manager->BackGroundAudio->isPlaying());
}

// No creature in slot 1 that the arena can show: the battle could never be
// fought or left, so none starts (trainers likewise, see the trainer tests).
TEST_F(Hub, NoEncounterWithoutACreatureThatCanFight) {
  for (const char* lead : {"", "Kondi", "Faba"}) {
    SCOPED_TRACE(lead);
    party3(lead);
    makeHub();
    // The answer is ready right after creation. Below, the timer is at 0 for five frames, and
    // canEncounter staying true shows that no battle was begun, rather than one begun and broken
    // off.
    EXPECT_FALSE(hub->canFight());
    frames(3);
    hub->encounterTime = 0;
    frames(5);
    EXPECT_TRUE(hub->canEncounter);
    EXPECT_FALSE(manager->BackGroundAudio->isPlaying());
    EXPECT_FALSE(hub->bp->object().shown());
    world.destroy(player);
    frames(1);
  }
}

TEST_F(Hub, RecieveQuorvetWritesStoreAndField) {
  makeHub();
  hub->RecieveQuorvet(3, "Snalir");
  EXPECT_EQ(hub->Slot3, "Snalir");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot3"), "Snalir");
  // Slot numbers run from 1 to 6; 0 and 7 must be dropped without touching any stored slot.
  hub->RecieveQuorvet(0, "Kriri");
  hub->RecieveQuorvet(7, "Kriri");
  for (int n = 1; n <= 6; ++n) EXPECT_NE(EncryptedPrefs::GetString("Slot" + std::to_string(n)), "Kriri");
}

TEST_F(Hub, RestoreAllHealsFilledSlotsAndAlwaysSlotOne) {
  party3("Zadeshish", "", "Snalir");
  EncryptedPrefs::SetInt("ZadeshishLevel", 10);
  EncryptedPrefs::SetInt("SnalirLevel", 7);
  EncryptedPrefs::SetFloat("ZadeshishHealth", -100);
  EncryptedPrefs::SetFloat("SnalirHealth", 2);
  makeHub();
  hub->RestoreAll();
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), QuorvetStats::MaxHealth("Zadeshish", 10));
  EXPECT_EQ(EncryptedPrefs::GetFloat("SnalirHealth"), QuorvetStats::MaxHealth("Snalir", 7));
  EXPECT_GT(EncryptedPrefs::GetFloat("SnalirHealth"), 2);
  EXPECT_EQ(EncryptedPrefs::GetFloat("Health"), 0);  // no empty slot after slot 1 is written

  // Only the hub's field is emptied; the stored Slot1 still names Zadeshish, so the restore is
  // seen to go by the fields. The species part of the key is then empty, and slot 1 writes plain
  // Health, where 99 was planted to make the write visible. Empty slots after the first are
  // skipped.
  hub->Slot1 = "";
  EncryptedPrefs::SetFloat("Health", 99);
  hub->RestoreAll();
  EXPECT_EQ(EncryptedPrefs::GetFloat("Health"), QuorvetStats::MaxHealth("", 0));
}

TEST_F(Hub, SavePositionFamily) {
  makeHub();
  player->setPosition(Vec3(4, 5, 6));
  hub->SavePosition();
  hub->SavePosition3();
  EXPECT_TRUE(nearlyEqual(Vec3(Prefs::GetFloat("PlayerX"), Prefs::GetFloat("PlayerY"), Prefs::GetFloat("PlayerZ")),
                          Vec3(4, 5, 6)));
  EXPECT_TRUE(nearlyEqual(storedSpawn(3), Vec3(4, 5, 6)));
  player->setPosition(Vec3(7, 8, 9));
  world.send(player, "SavePosition2");
  world.send(player, "SavePosition4");
  EXPECT_TRUE(nearlyEqual(storedSpawn(2), Vec3(7, 8, 9)));
  EXPECT_TRUE(nearlyEqual(storedSpawn(4), Vec3(7, 8, 9)));
  // Still the earlier position: each variant writes its own chapter's keys and leaves the others
  // alone.
  EXPECT_TRUE(nearlyEqual(storedSpawn(3), Vec3(4, 5, 6)));
}

TEST_F(Hub, CheckQuorvetSetsUpThePlayersCreature) {
  party3("Zadeshish", "Snalir");
  EncryptedPrefs::SetFloat("ZadeshishHealth", 9);
  makeHub();
  arenaObj->show();
  hub->CheckQuorvet(arena);
  Object* model = arena->zadeshish.get();
  EXPECT_EQ(hub->currentQuorvet, "Zadeshish");  // empty current takes slot 1
  EXPECT_TRUE(model->shown());
  EXPECT_EQ(hub->currentQuorvetGO.get(), model);
  EXPECT_EQ(hub->currentQuorvetClass.get(), model->getComponent<Quorvet>());
  EXPECT_EQ(exec->cH.get(), model->getComponent<CurrentHealth>());
  EXPECT_EQ(exec->currentAnimation.get(), arena->zadeshish_a.get());
  EXPECT_EQ(exec->MyType, QuorvetType::Grass);
  EXPECT_EQ(exec->MyType2, QuorvetType::Poison);
  EXPECT_EQ(hub->PH.get(), arena);
  HealthBar* label = model->getComponentInChildren<HealthBar>();
  EXPECT_EQ(turns->MyBar.get(), label);
  EXPECT_EQ(turns->Stat_.bar.get(), label->Bar.get());
  EXPECT_EQ(turns->Stat_.xpBar.get(), label->XPBar.get());
  // The bar's value is the stored health, 9, and its upper end comes from the model's
  // CurrentHealth, so a creature hurt in an earlier battle enters the next one hurt.
  EXPECT_EQ(turns->Stat_.CurrentVal(), 9);
  EXPECT_EQ(turns->Stat_.MaxVal(), model->getComponent<CurrentHealth>()->maxHealth);
  EXPECT_EQ(turns->Stat_.MaxValXP(), model->getComponent<Quorvet>()->maxXP);
  EXPECT_FALSE(label->XPText->object().shown());
}

TEST_F(Hub, CheckQuorvetEdgeCases) {
  party3("Hornex", "Snalir", "Kondi");
  makeHub();
  arenaObj->show();

  // Never stored health reaches the bars as 0 (an own model would store its
  // health when shown); a species without an animator clears it.
  arena->hornex->getComponent<CurrentHealth>()->mine = false;
  exec->currentAnimation = arena->zadeshish_a;
  hub->CheckQuorvet(arena);
  EXPECT_EQ(turns->Stat_.CurrentVal(), 0);
  EXPECT_EQ(exec->currentAnimation.get(), nullptr);
  EXPECT_EQ(exec->MyType, QuorvetType::Ground);
  EXPECT_EQ(exec->MyType2, QuorvetType::None);

  // A current creature the arena cannot show (a wild-only species, or one
  // without any set-up): slot 1 fights instead.
  for (const char* chosen : {"Faba", "Kondi"}) {
    // The model is hidden, and the holder cleared below, before each round, so finding both set
    // again has to be the work of this call and not a leftover of the last one.
    arena->hornex->hide();
    hub->currentQuorvet = chosen;
    hub->PH = nullptr;
    hub->CheckQuorvet(arena);
    EXPECT_EQ(hub->currentQuorvet, "Hornex") << chosen;
    EXPECT_TRUE(arena->hornex->shown()) << chosen;
    EXPECT_EQ(hub->PH.get(), arena);
  }
  EXPECT_EQ(world.log().count(LogLevel::Info, "Quorvet was not added under CheckQuorvet()!!"), 0);

  // Slot 1 itself unknown: one debug line, nothing shown, the previous types kept.
  hub->Slot1 = "Kondi";
  hub->currentQuorvet = "";
  hub->CheckQuorvet(arena);
  // The fallbacks to slot 1 above logged nothing. The line appears once slot 1 itself cannot be
  // set up, and then the model and types of the last good set-up stay in place.
  EXPECT_EQ(world.log().count(LogLevel::Info, "Quorvet was not added under CheckQuorvet()!!"), 1);
  EXPECT_EQ(exec->MyType, QuorvetType::Ground);
  EXPECT_EQ(hub->currentQuorvetGO->name(), "Hornex");
  hub->Slot1 = "Hornex";

  // A fainted creature goes to the party-wipe test instead.
  EncryptedPrefs::SetFloat("SnalirHealth", -100);
  hub->currentQuorvet = "Snalir";
  // Cleared to show that the holder is recorded even when the creature is not brought in: Snalir
  // stays hidden and Hornex remains the current model, but PH points at the arena again.
  hub->PH = nullptr;
  hub->CheckQuorvet(arena);
  EXPECT_FALSE(arena->snalir->shown());
  EXPECT_EQ(hub->currentQuorvetGO->name(), "Hornex");
  EXPECT_EQ(hub->PH.get(), arena);
}

// The two set-ups take the species from different places, the wild one from the hub's
// currentWildQuorvet and the trainer's from the turn engine's CurrentEnemyQuorvet, and look it up
// in separate tables. Hornex is Rock and Ground in the wild but Ground alone with a trainer, so
// one table cannot serve for both.
TEST_F(Hub, EnemySetUpsFollowTheirOwnTables) {
  makeHub();
  arenaObj->show();
  struct Case {
    bool wild;
    const char* species;
    QuorvetType t1, t2;
    Animator* anim;
  };
  const Case cases[] = {
      {true, "Hornex", QuorvetType::Rock, QuorvetType::Ground, nullptr},
      {false, "Hornex", QuorvetType::Ground, QuorvetType::None, nullptr},
      {true, "Zivash", QuorvetType::Flying, QuorvetType::Normal, nullptr},
      {false, "Zivash", QuorvetType::Flying, QuorvetType::None, nullptr},
      {true, "Sizam", QuorvetType::Fighting, QuorvetType::None, nullptr},
      {false, "Sizam", QuorvetType::Fighting, QuorvetType::None, arena->e_sizam_a.get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.species) + (c.wild ? " wild" : " trainer"));
    // Ice belongs to none of the cases, so a type that the set-up did not write would stand out.
    // The planted animator does the same for the cases that expect null, such as the wild Sizam,
    // whose model does have an animator.
    exec->EnemyType = exec->EnemyType2 = QuorvetType::Ice;
    exec->currentEnemyAnimation = arena->zadeshish_a;
    panel->object().hide();
    if (c.wild) {
      hub->currentWildQuorvet = c.species;
      hub->CheckWildEnemyQuorvet(arena);
      EXPECT_FALSE(panel->object().shown());
    } else {
      turns->CurrentEnemyQuorvet = c.species;
      hub->CheckEnemyQuorvet(arena, nullptr);
      EXPECT_TRUE(panel->object().shown());
    }
    EXPECT_EQ(exec->EnemyType, c.t1);
    EXPECT_EQ(exec->EnemyType2, c.t2);
    EXPECT_EQ(exec->currentEnemyAnimation.get(), c.anim);
    EXPECT_TRUE(arenaObj->child("e_" + std::string(c.species))->shown());
  }

  // Unknown species: nothing changes, and a trainer's set-up still shows the panel.
  exec->EnemyType = QuorvetType::Ice;
  hub->currentWildQuorvet = "Sevor";
  hub->CheckWildEnemyQuorvet(arena);
  turns->CurrentEnemyQuorvet = "";
  panel->object().hide();
  hub->CheckEnemyQuorvet(arena, nullptr);
  EXPECT_EQ(exec->EnemyType, QuorvetType::Ice);
  EXPECT_TRUE(panel->object().shown());
}

// A wild enemy acts from its first turn whatever the last battle left (its
// enemy fainted): a Kriri's Tackle hurts a Quoshom, whose Bite cannot touch
// a Normal creature and so never gives the enemy a hit to stand up from.
TEST_F(Hub, AWildEnemyActsFromItsFirstTurn) {
  playerModel("Quoshom", &QuorvetHolder::quoshom, 19);
  boundEnemyModel(&QuorvetHolder::e_kriri, "Kriri");
  party3("Quoshom");
  makeHub();
  frames(1);
  arenaObj->show();
  hub->CheckQuorvet(arena);
  for (int battle = 1; battle <= 2; ++battle) {
    SCOPED_TRACE("battle " + std::to_string(battle));
    exec->e_canAttack = false;  // the last battle's enemy fainted
    exec->enemy_died = true;
    hub->currentWildQuorvet = "Kriri";
    turns->EnemyLevel = 5;
    // No frame runs between this set-up and EnemyUseMove(), so the move slots and the enemy's
    // ability to act have to be right when the call returns. The second round proves it again from
    // the same bad flags.
    hub->CheckWildEnemyQuorvet(arena);
    EXPECT_EQ(enemySlots(), (std::array<std::string, 4>{"Tackle", "", "", ""}));
    const float before = arena->quoshom->getComponent<CurrentHealth>()->currentHealth;
    turns->EnemyUseMove();
    EXPECT_EQ(turns->bttleTxt->text, "Enemy used Tackle");
    EXPECT_LT(arena->quoshom->getComponent<CurrentHealth>()->currentHealth, before);
  }
}

TEST(SpeciesSetupTable, SidesKnowTheirSpeciesAndDifferOnlyWhereStated) {
  using species_setup::Side;
  EXPECT_EQ(species_setup::rows(Side::Player).size(), 40u);
  EXPECT_EQ(species_setup::rows(Side::Wild).size(), 36u);
  EXPECT_EQ(species_setup::rows(Side::Trainer).size(), 50u);
  int differences = 0;
  for (Side side : {Side::Player, Side::Wild, Side::Trainer})
    for (const auto& row : species_setup::rows(side)) {
      const auto* at = species_setup::places(row.species);
      ASSERT_NE(at, nullptr) << row.species;
      EXPECT_NE(side == Side::Player ? at->playerModel : at->enemyModel, nullptr) << row.species;
      if (row.animated) {
        EXPECT_NE(side == Side::Player ? at->playerAnimator : at->enemyAnimator, nullptr) << row.species;
      }
      for (Side other : {Side::Player, Side::Wild, Side::Trainer}) {
        const auto* o = species_setup::find(other, row.species);
        // The test other > side counts each pair of sides once, and a species missing from a side
        // gives a null row and no difference. Hornex has the same types for player and trainer but
        // not in the wild, so player against wild and wild against trainer make 2. Four species
        // differ in two pairs and Faba in one: 4 * 2 + 1 = 9.
        if (other > side && o && (o->type1 != row.type1 || o->type2 != row.type2 || o->animated != row.animated))
          ++differences;
      }
    }
  // Hornex (wild against both), Trivish and Zivash (trainer against both),
  // Sizam (wild against both), Faba (wild against trainer).
  EXPECT_EQ(differences, 9);
}

TEST_F(Hub, SwitchQuorvetRefusals) {
  // Slot 2 has no set-up the arena can show, slot 3 is fainted, slot 4 empty.
  party3("Zadeshish", "Kondi", "Snalir");
  EncryptedPrefs::SetFloat("SnalirHealth", -100);
  makeHub();
  arenaObj->show();
  panel->object().show();
  hub->currentQuorvet = "Zadeshish";
  // Slot1 is refused because its creature is the current one, Slot7 because there is no such slot,
  // and the empty string and the species name because they are not slot names. A refused switch
  // must leave the panel open, or the player would lose the turn without having done anything.
  for (const char* which : {"", "Slot1", "Slot2", "Slot3", "Slot4", "Slot7", "slot3", "Zadeshish"}) {
    hub->SwitchQuorvet(which);
    EXPECT_EQ(hub->currentQuorvet, "Zadeshish") << which;
    EXPECT_TRUE(panel->object().shown()) << which;
  }
}

TEST_F(Hub, SwitchQuorvetBringsTheSlotInAndGivesTheEnemyATurn) {
  party3("Zadeshish", "", "Snalir");
  makeHub();
  arenaObj->show();
  hub->CheckQuorvet(arena);
  panel->object().show();
  exec->died = true;
  hub->SwitchQuorvet("Slot3");
  EXPECT_FALSE(arena->zadeshish->shown());
  EXPECT_TRUE(arena->snalir->shown());
  EXPECT_EQ(hub->currentQuorvet, "Snalir");
  EXPECT_EQ(exec->MyType, QuorvetType::Rock);
  EXPECT_FALSE(panel->quorvetPanel->shown());
  // The closed panel marks the enemy's turn: a switch costs the player a move, whereas a refused
  // one leaves the panel open.
  EXPECT_FALSE(panel->object().shown());
  EXPECT_FALSE(exec->died);

  // The same slot again hides and shows the model once more.
  hub->SwitchQuorvet("Slot3");
  EXPECT_TRUE(arena->snalir->shown());
  EXPECT_EQ(hub->currentQuorvetGO.get(), arena->snalir.get());
  // Slot 1 is accepted once another creature is in battle.
  hub->SwitchQuorvet("Slot1");
  EXPECT_EQ(hub->currentQuorvet, "Zadeshish");
  EXPECT_FALSE(arena->snalir->shown());
}

TEST_F(Hub, WildBattleEntryTimeline) {
  startWildBattle("Hornex");
  EXPECT_EQ(ui->blk->fadeAlpha() > 0, true);
  // A frame is 0.02 s, so 1.98 s plus one frame makes 2 s. The switch from world to arena has to
  // happen in that one frame: just before it the camera is still on and the wild battle flag is
  // down.
  seconds(1.98f);
  EXPECT_TRUE(cam->shown());
  EXPECT_FALSE(hub->wildQuorvetBattle);
  frames(1);  // 2 s
  EXPECT_TRUE(hub->wildQuorvetBattle);
  EXPECT_FALSE(cam->shown());
  EXPECT_FALSE(ui->regScreen->shown());
  EXPECT_FALSE(manager->LJoystick->shown());
  EXPECT_FALSE(canvas->Invetory->shown());
  EXPECT_FALSE(canvas->StorePanel->shown());
  EXPECT_FALSE(hub->FP->enabled());
  EXPECT_TRUE(arenaObj->shown());
  EXPECT_TRUE(arena->zadeshish->shown());
  EXPECT_TRUE(arena->e_hornex->shown());
  EXPECT_EQ(exec->EnemyType, QuorvetType::Rock);
  EXPECT_TRUE(ui->blk->color == Color::white());
  EXPECT_FALSE(panel->object().shown());
  // Turned off by hand, the way a trainer battle leaves it, so that the opening of the wild battle
  // is seen turning it back on at 3 s, together with the panel.
  panel->RunButton->interactable = false;
  seconds(1);
  EXPECT_TRUE(panel->object().shown());
  EXPECT_TRUE(panel->RunButton->interactable);
  seconds(1);
  EXPECT_EQ(ui->blk->fadeAlpha(), 0);
}

// A ball that catches the wild creature while the lead has fainted and the
// forced switch waits ends the battle as a capture: no loss, the catch joins
// the party, and the next battle opens with the first creature that can
// fight, out in the arena, its turn to move.
TEST_F(Hub, ACaptureWhileTheLeadHasFaintedEndsTheBattleAndTheNextOneStartsClean) {
  boundEnemyModel(&QuorvetHolder::e_kriri, "Kriri");
  party3("Zadeshish", "Snalir");
  makeHub();
  frames(1);
  // The catch value is (3 * max - 2 * current) * rate * bonus / (3 * max). It is lowest at full
  // health, a third of the rate with a bonus of 1, so a rate of 1000 gives at least 333, above the
  // 255 that catches without a draw.
  hub->CatchRate = 1000;  // every throw catches
  hub->BallBonus = 1;
  auto wildBattle = [&] {
    hub->currentWildQuorvet = "Kriri";
    turns->EnemyLevel = 5;
    hub->encounterTime = 0;
    frames(1);
    seconds(3.1f);
    ASSERT_TRUE(arenaObj->shown());
    ASSERT_TRUE(panel->object().shown());
  };
  wildBattle();
  EXPECT_EQ(hub->currentQuorvet, "Zadeshish");
  panel->object().hide();  // the enemy's turn, ending with the lead at 0
  // Emptying the bar and letting CheckHealth() react marks the lead as fainted and opens the
  // creature panel, which is the state the ball is thrown in.
  turns->Stat_.CurrentVal(0);
  exec->CheckHealth(1);
  ASSERT_TRUE(exec->died);
  ASSERT_TRUE(panel->quorvetPanel->shown());

  hub->start(hub->ThrowBall("Capsora"));
  seconds(3.5f);
  // A loss reloads the chapter after 2 s and destroys the player, so finding the same hub after
  // 3.5 s rules it out.
  EXPECT_EQ(world.findComponent<Player_Story>(), hub) << "the capture was taken for a loss";
  EXPECT_FALSE(arenaObj->shown());
  EXPECT_EQ(EncryptedPrefs::GetString("Slot3"), "Kriri");
  EXPECT_EQ(hub->Slot3, "Kriri");
  EXPECT_FALSE(panel->quorvetPanel->shown());

  hub->encounterTime = 7;
  wildBattle();
  EXPECT_EQ(hub->currentQuorvet, "Snalir");
  EXPECT_TRUE(arena->snalir->shown());
  EXPECT_FALSE(arena->zadeshish->shown());
  EXPECT_EQ(exec->cH.get(), arena->snalir->getComponent<CurrentHealth>());
  EXPECT_FALSE(exec->died);
  EXPECT_TRUE(exec->canAttack);
  EXPECT_FALSE(panel->quorvetPanel->shown());
  turns->UseMove(1);
  // With a start of 0, rfind can match at the front alone, so a result of 0 means that the text
  // begins with these words. Which move Snalir has in its first slot does not matter.
  EXPECT_EQ(turns->bttleTxt->text.rfind("You used ", 0), 0u);
  EXPECT_TRUE(turns->enemyAttack);
}

TEST_F(Hub, RanReturnsToTheWorld) {
  startWildBattle("Hornex");
  seconds(4);
  turns->CurrentEnemyQuorvetGO = arena->e_hornex;
  player->setTag("Untagged");
  stick->setAxes(Vec2(0.5f, 1));
  EXPECT_TRUE(hub->inBattle);
  hub->trainerBattle = true;  // however the battle began, it is over now
  hub->start(hub->Ran());
  // The battle counts as over at once. After 1 s the texts are gone but the camera is still off,
  // and after 2 s the world is back.
  EXPECT_FALSE(hub->inBattle);
  EXPECT_TRUE(ui->blk->color == Color::black());
  seconds(1);
  EXPECT_FALSE(ui->GuiderText->object().shown());
  EXPECT_FALSE(turns->bttleTxt->object().shown());
  EXPECT_FALSE(cam->shown());
  seconds(1);
  EXPECT_EQ(player->tag(), "Player");
  EXPECT_TRUE(hub->FP->enabled());
  EXPECT_TRUE(hub->canEncounter);
  EXPECT_FALSE(arena->e_hornex->shown());
  EXPECT_FALSE(arena->zadeshish->shown());
  EXPECT_FALSE(hub->trainerBattle);
  EXPECT_FALSE(arenaObj->shown());
  EXPECT_TRUE(cam->shown());
  EXPECT_TRUE(ui->regScreen->shown());
  EXPECT_TRUE(manager->LJoystick->shown());
  EXPECT_FALSE(panel->guiderText->object().shown());
  EXPECT_FALSE(panel->battleText->object().shown());
  EXPECT_FALSE(panel->enemyPanel->shown());
  EXPECT_TRUE(nearlyEqual(stick->rawAxes(), Vec2(0, 0)));
}

// The creature chosen on the party panel between two battles is the only one
// the next battle shows.
TEST_F(Hub, TheNextBattleShowsOnlyTheCreatureChosenSinceTheLast) {
  party3("Zadeshish", "Snalir");
  makeHub();
  frames(1);
  hub->currentWildQuorvet = "Hornex";
  hub->encounterTime = 0;
  seconds(3);
  ASSERT_TRUE(arena->zadeshish->shown());
  hub->encounterTime = 7;  // as the zone holds it while encounters are off
  hub->start(hub->Ran());
  seconds(3);
  ASSERT_TRUE(hub->canEncounter);

  hub->currentQuorvet = "Snalir";  // as the party panel's slot button sets it
  hub->encounterTime = 0;
  seconds(3);
  EXPECT_TRUE(arenaObj->shown());
  EXPECT_TRUE(arena->snalir->shown());
  EXPECT_FALSE(arena->zadeshish->shown());
  EXPECT_FALSE(arena->hornex->shown());
}

// A door or a cave reached while a wild battle fades in would release the
// mover in the battle: both ignore the player until encounters are allowed.
TEST_F(Hub, DoorAndCaveVolumesWaitWhileABattleStarts) {
  Object* inside = world.createObject("Inside");
  inside->setPosition(Vec3(40, 0, 40));
  manager->CenterReturnSpot = inside;
  startWildBattle("Hornex");
  // makeHub() gives the player no collider, and without one the volumes would have nothing to
  // detect.
  player->addComponent<BoxCollider>();
  const Vec3 at = player->position();
  // 1.5 s lies inside the 2 s before the arena appears. The 2 s run at the end reach 3.5 s, long
  // enough for a door's warp of about 1 s to have moved the player or released the mover.
  seconds(1.5f);

  Object* door = world.createObject("Door", nullptr, false);
  door->addComponent<BoxCollider>()->isTrigger = true;
  door->getComponent<BoxCollider>()->size = Vec3(4, 4, 4);
  door->addComponent<MovePlayer>()->Destination = inside;
  door->setPosition(at);
  Object* cave = world.createObject("Cave", nullptr, false);
  cave->addComponent<BoxCollider>()->isTrigger = true;
  cave->getComponent<BoxCollider>()->size = Vec3(4, 4, 4);
  cave->addComponent<CaveTrigger>()->GoToSpot = inside;
  cave->setPosition(at);
  door->show();
  cave->show();
  seconds(2);
  EXPECT_TRUE(panel->object().shown());
  EXPECT_FALSE(hub->FP->enabled());
  EXPECT_TRUE(nearlyEqual(player->position(), at));
}

TEST_F(Hub, ReturnWithoutAnyEnemyModelStillRestoresTheWorld) {
  makeHub();
  hub->FP->setEnabled(false);
  hub->canEncounter = false;
  cam->hide();
  // Called directly, with the battle state set by hand and no enemy ever set up. No frame is run
  // afterwards, so the restoring has to be done within the call, and a missing enemy model must
  // not cut it short.
  hub->ReturnFromBattle();
  EXPECT_TRUE(hub->FP->enabled());
  EXPECT_TRUE(hub->canEncounter);
  EXPECT_TRUE(cam->shown());
}

struct TrainerHub : Hub {
  Trainer* trainer = nullptr;
  Object* loseTrigger = world.createObject("LoseTrigger", nullptr, false);

  void makeTrainer(Trainer::Leader leader, bool gym) {
    // The object's name becomes part of the key that stores the win, Dastro1Beat. The object stays
    // hidden and its component disabled, so the trainer is plain data that the hub reads and marks
    // as defeated.
    Object* t = world.createObject("Dastro1", nullptr, false);
    trainer = t->addComponent<Trainer>();
    trainer->setEnabled(false);
    trainer->EnemySlot1 = "Zivash";
    trainer->EnemySlot2 = "Sizam";
    trainer->GymLeader = gym;
    trainer->LeaderName = leader;
    trainer->LoseTrigger = loseTrigger;
  }
  void battleAndWin() {
    party3("Zadeshish");
    makeHub();
    frames(1);
    turns->CurrentEnemyQuorvet = "Zivash";
    hub->start(hub->TrainerBattle(trainer));
    seconds(3);
    // The battle has been opening for 3 s. No enemy is fought here, so both filled slots are
    // marked dead by hand; the 2 s after TrainerDefeat() end just as the win has been stored.
    trainer->Slot1Dead = trainer->Slot2Dead = true;
    hub->start(hub->TrainerDefeat());
    seconds(2);
  }
};

TEST_F(TrainerHub, TrainerBattleEntry) {
  makeTrainer(Trainer::Leader::None, false);
  party3("Zadeshish");
  makeHub();
  frames(1);
  hub->wildQuorvetBattle = true;
  turns->CurrentEnemyQuorvet = "Zivash";
  trainer->Slot1Dead = true;
  hub->start(hub->TrainerBattle(trainer));
  seconds(2);
  EXPECT_TRUE(hub->trainerBattle);
  EXPECT_FALSE(hub->wildQuorvetBattle);
  EXPECT_EQ(hub->T.get(), trainer);
  EXPECT_EQ(turns->TrainerSlot1, "Zivash");
  EXPECT_EQ(turns->TrainerSlot2, "Sizam");
  EXPECT_EQ(turns->TrainerSlot3, "");
  EXPECT_EQ(exec->EnemyType2, QuorvetType::None);
  EXPECT_TRUE(arena->e_zivash->shown());
  EXPECT_FALSE(manager->BackGroundAudio->isPlaying());
  EXPECT_FALSE(panel->object().shown());  // no move before the panel opens
  seconds(1);
  EXPECT_TRUE(panel->object().shown());
  EXPECT_FALSE(panel->RunButton->interactable);
  // The markers mirror the trainer's slots: one is red because Slot1Dead was set before the
  // battle, two is white for Sizam, who can still fight, and three is grey because the trainer has
  // no third creature.
  EXPECT_TRUE(panel->one->color == Color::red());
  EXPECT_TRUE(panel->two->color == Color::white());
  EXPECT_TRUE((panel->three->color == Color{1, 116.0f / 255, 116.0f / 255, 116.0f / 255}));
}

// Each trainer creature fights with its own moves from its first turn: the
// water leader's Kirkam, whose move set sets up only before its first frame
// of the scene, after a battle whose last creature (a Fadik) fainted and
// left slot 1 empty, once in a gym trainer's battle and again in the
// leader's.
TEST_F(TrainerHub, EachTrainerCreatureFightsWithItsOwnMovesFromItsFirstTurn) {
  boundEnemyModel(&QuorvetHolder::e_kirkam, "Kirkam");
  makeTrainer(Trainer::Leader::Selvie, true);
  trainer->EnemySlot1 = "Kirkam";
  trainer->Slot1Level = 14;
  trainer->EnemySlot2 = "";
  party3("Zadeshish");
  makeHub();
  frames(1);
  arenaObj->show();
  hub->CheckQuorvet(arena);
  for (int battle = 1; battle <= 2; ++battle) {
    SCOPED_TRACE("battle " + std::to_string(battle));
    // Leftovers of another enemy, with gaps in slots 1 and 4. A set-up that filled just the empty
    // slots would keep Bubble and Attack, so the check below wants all four replaced, the last two
    // by empty strings.
    turns->EnemyMove1 = "";
    turns->EnemyMove2 = "Bubble";
    turns->EnemyMove3 = "Attack";
    turns->EnemyMove4 = "";
    exec->e_canAttack = false;
    exec->enemy_died = true;
    turns->CurrentEnemyQuorvet = "Kirkam";
    hub->CheckEnemyQuorvet(arena, trainer);
    frames(1);  // the move set's first frame, in the first battle
    EXPECT_EQ(enemySlots(), (std::array<std::string, 4>{"Tackle", "Water Gun", "", ""}));
    const float before = arena->zadeshish->getComponent<CurrentHealth>()->currentHealth;
    turns->EnemyUseMove();
    EXPECT_TRUE(turns->bttleTxt->text == "Enemy used Tackle" || turns->bttleTxt->text == "Enemy used Water Gun")
        << turns->bttleTxt->text;
    EXPECT_LT(arena->zadeshish->getComponent<CurrentHealth>()->currentHealth, before);
  }
}

TEST_F(TrainerHub, DefeatStoresTheWinAndCleansThePanel) {
  makeTrainer(Trainer::Leader::None, false);
  battleAndWin();
  EXPECT_EQ(Prefs::GetInt("Dastro1Beat"), 1);
  EXPECT_TRUE(trainer->Defeated);
  EXPECT_FALSE(hub->trainerBattle);
  EXPECT_EQ(turns->TrainerSlot1, "");
  EXPECT_EQ(turns->CurrentEnemyQuorvet, "");
  // Marker one always stands for a creature (fainted here), the others are
  // empty: the next trainer battle starts from a clean panel.
  const Color empty{1, 116.0f / 255, 116.0f / 255, 116.0f / 255};
  EXPECT_TRUE(panel->one->color == Color::red());
  for (auto* m : {&panel->two, &panel->three, &panel->four, &panel->five, &panel->six})
    EXPECT_TRUE((*m)->color == empty);
  EXPECT_FALSE(panel->object().shown());
  EXPECT_TRUE(hub->canEncounter);
  EXPECT_TRUE(loseTrigger->shown());
  // Ten seconds outlast a leader's badge sequence of about 8 s, so a badge given to this ordinary
  // trainer's victor would show in the sum.
  seconds(10);
  EXPECT_EQ(Prefs::GetInt("Badge1") + Prefs::GetInt("Badge2") + Prefs::GetInt("Badge4"), 0);
}

struct LeaderCase {
  Trainer::Leader leader;
  const char* key;  // nullptr: no badge
  const char* banner;
  bool rate;
};

struct GymLeader : TrainerHub, ::testing::WithParamInterface<LeaderCase> {};

// A leader as the scene files spell it.
std::string leaderName(Trainer::Leader leader) {
  for (const auto& [name, value] : EnumTraits<Trainer::Leader>::names())
    if (value == static_cast<int>(leader)) return name;
  return "Leader" + std::to_string(static_cast<int>(leader));
}
std::string leaderCaseName(const ::testing::TestParamInfo<LeaderCase>& info) { return leaderName(info.param.leader); }
// GoogleTest finds this function by its name and argument type and prints the case with it in
// failure messages; otherwise a struct like this would appear as raw bytes.
void PrintTo(const LeaderCase& c, std::ostream* os) { *os << leaderName(c.leader) << " " << (c.key ? c.key : "no badge"); }

TEST_P(GymLeader, AwardsItsBadgeAfterTheBanner) {
  const LeaderCase& c = GetParam();
  // The banner needs an animator at its root and children named Line and Image, since the award
  // fills in their text and sprite and the test looks them up by these names.
  world.registerTemplate("Banner", {{"name", "Banner"},
                                    {"components", json::array({{{"class", "Animator"}}})},
                                    {"children", json::array({{{"name", "Line"}, {"components", json::array({{{"class", "Text"}}})}},
                                                              {{"name", "Image"}, {"components", json::array({{{"class", "Image"}}})}}})}});
  manager->BadgeWinnerPref = world.getTemplate("Banner");
  Animator* badgeAnim = ui->Badge1->object().addComponent<Animator>();
  ui->Badge2->object().addComponent<Animator>();
  ui->Badge4->object().addComponent<Animator>();
  makeTrainer(c.leader, true);
  battleAndWin();  // the defeat step has just run

  // Times from the defeat step: the banner is up at 1 s, at 6 s it plays BadgeDelete while the
  // badge widget still lacks the sprite, at 7 s the widget has the sprite and plays BigScale1, and
  // at 8 s the rate panel opens if the case asks for it. The checks before each change matter as
  // much as those after it, because they fix the order.
  seconds(1);
  Object* banner = manager->canvas->child("Banner");
  // This case ends here, after a wait longer than the whole sequence, so the lines below can rely
  // on a key and a banner text.
  if (!c.key) {
    EXPECT_EQ(banner, nullptr);
    seconds(10);
    EXPECT_EQ(Prefs::GetInt("Badge1") + Prefs::GetInt("Badge2") + Prefs::GetInt("Badge4"), 0);
    EXPECT_FALSE(ui->ratePanel->shown());
    return;
  }
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->child("Line")->getComponent<Text>()->text, c.banner);
  engine::Sprite* sprite = banner->child("Image")->getComponent<Image>()->sprite;
  EXPECT_NE(sprite, nullptr);
  EXPECT_EQ(Prefs::GetInt(c.key), 1);  // stored with the win, before the banner
  seconds(5);
  EXPECT_TRUE(banner->getComponent<Animator>()->isInState("BadgeDelete"));
  EXPECT_NE(ui->Badge1->sprite, sprite);
  seconds(1);
  Image* badge = c.leader == Trainer::Leader::Malvus ? ui->Badge1.get()
                 : c.leader == Trainer::Leader::Selvie ? ui->Badge2.get() : ui->Badge4.get();
  EXPECT_EQ(badge->sprite, sprite);
  EXPECT_TRUE(badge->object().getComponent<Animator>()->isInState("BigScale1"));
  EXPECT_EQ(badgeAnim->isInState("BigScale1"), c.leader == Trainer::Leader::Malvus);
  EXPECT_FALSE(ui->ratePanel->shown());
  seconds(1);
  EXPECT_EQ(ui->ratePanel->shown(), c.rate);
}

// Korvath's null key and banner send that case through the early return: a gym leader without a
// badge. Malvus is the one leader whose win also opens the rate panel.
INSTANTIATE_TEST_SUITE_P(Leaders, GymLeader,
                         ::testing::Values(LeaderCase{Trainer::Leader::Malvus, "Badge1", "You earned the Rock Badge!", true},
                                           LeaderCase{Trainer::Leader::Selvie, "Badge2", "You earned the Water Badge!", false},
                                           LeaderCase{Trainer::Leader::Pellora, "Badge4", "You earned the Grass Badge!", false},
                                           LeaderCase{Trainer::Leader::Korvath, nullptr, nullptr, false}),
                         leaderCaseName);

// Leaving the chapter soon after beating a leader keeps the badge: the
// reloaded chapter's manager shows it from the stored key.
TEST_F(TrainerHub, ABadgeSurvivesAReloadRightAfterTheWin) {
  makeTrainer(Trainer::Leader::Malvus, true);
  battleAndWin();
  // A leader's badge reaches its widget about 7 s after the defeat step, so leaving after 2 s cuts
  // the sequence short. The badge can survive just because its key is stored together with the win
  // and not at the end of the show.
  seconds(2);
  world.switchScene("Outside2");
  frames(1);
  EXPECT_EQ(world.find("Player"), nullptr);
  EXPECT_EQ(Prefs::GetInt("Badge1"), 1);
  EXPECT_EQ(Prefs::GetInt("Dastro1Beat"), 1);
}

TEST_F(Hub, LostFadesOutAndReloadsTheChapter) {
  party3("Zadeshish");
  makeHub();
  frames(1);
  // A Ref follows the life of its object: isSet() turns false once the object is destroyed, which
  // a plain pointer could not tell.
  Ref<Object> marker(world.find("Marker"));
  Ref<Object> playerRef(player);
  hub->start(hub->Lost());
  EXPECT_TRUE(ui->blk->color == Color::black());
  seconds(1);
  EXPECT_FALSE(ui->GuiderText->object().shown());
  EXPECT_TRUE(turns->bttleTxt->object().shown());
  // 49 frames of 0.02 s end one frame short of 2 s, where the old player still exists; the next
  // frame completes the 2 s and reloads the chapter.
  frames(49);
  EXPECT_TRUE(playerRef.isSet());
  frames(1);
  EXPECT_FALSE(playerRef.isSet());
  EXPECT_FALSE(marker.isSet());
  EXPECT_NE(world.find("Marker"), nullptr);
  EXPECT_EQ(world.activeSceneName(), "Outside2");
}

struct Throw : Hub {
  ScriptedRandom* draws = nullptr;
  CurrentHealth* enemy = nullptr;
  Throw() {
    // The scripted source is in place before the hub is created, so calls() covers every draw the
    // tests below care about. The enemy is set up at half health, 10 of 20, and level 8, the
    // values a catch has to store.
    draws = &testsupport::scriptedRandom(world);
    enemy = arena->e_hornex->addComponent<CurrentHealth>();
    enemy->maxHealth = 20;
    enemy->currentHealth = 10;
    exec->enemyCH = enemy;
    turns->CurrentEnemyQuorvet = "Hornex";
    turns->EnemyLevel = 8;
    party3("Zadeshish");
    makeHub();
    frames(1);
    panel->object().show();
  }
};

TEST_F(Throw, DefaultFactorsNeverCatch) {
  hub->start(hub->ThrowBall("Capsora"));
  EXPECT_FALSE(panel->object().shown());
  EXPECT_EQ(turns->bttleTxt->text, "Threw Capsora");
  frames(2);
  EXPECT_EQ(draws->calls(), 0);
  EXPECT_EQ(EncryptedPrefs::GetInt("HornexLevel"), 0);
  EXPECT_EQ(hub->Slot2, "");
}

TEST_F(Throw, CatchTestAndStoringTheCatch) {
  // a = (60 - 2 * 20) * 1 / 60 = 1/3: four draws below d = 12461 catch.
  enemy->currentHealth = 20;
  hub->CatchRate = 1;
  hub->BallBonus = 1;
  // Each draw has to be below 12461: 12460 just passes and 12461 just fails. The failing value
  // comes last so that all four draws are used up and none is left for the second throw, where 5
  // in its place catches. Two throws of four draws make the 8 calls.
  for (int v : {0, 12460, 100, 12461}) draws->pushInt(v);
  EXPECT_FALSE(hub->CatchTest());
  for (int v : {0, 12460, 100, 5}) draws->pushInt(v);
  EXPECT_TRUE(hub->CatchTest());
  EXPECT_EQ(draws->calls(), 8);

  // At a >= 255 the throw catches without a draw and leaves the battle.
  enemy->currentHealth = 10;
  // With 10 of 20 health left the value is (60 - 20) * 255 * 3 / 60 = 510, well above 255, so the
  // count of draws must stay at 8.
  hub->CatchRate = 255;
  hub->BallBonus = 3;
  hub->canEncounter = false;
  hub->start(hub->ThrowBall("Great"));
  frames(1);
  EXPECT_EQ(draws->calls(), 8);
  EXPECT_EQ(EncryptedPrefs::GetInt("HornexLevel"), 8);
  // The catch keeps the health it had when caught, 10 of 20, and takes the first empty slot, slot
  // 2 behind Zadeshish.
  EXPECT_EQ(EncryptedPrefs::GetFloat("HornexHealth"), 10);
  EXPECT_EQ(hub->Slot2, "Hornex");
  EXPECT_EQ(EncryptedPrefs::GetString("Slot2"), "Hornex");
  seconds(2.1f);
  EXPECT_TRUE(hub->canEncounter);

  // An owned species is not stored again; a full party stores but slots nothing.
  EncryptedPrefs::SetInt("HornexLevel", 30);
  hub->StoreCaught();
  EXPECT_EQ(EncryptedPrefs::GetInt("HornexLevel"), 30);
  EXPECT_EQ(hub->Slot3, "");
  // Slots 2 to 6 each get a different name, so a catch that pushed a creature out of the full
  // party would show which slot was overwritten.
  for (int n = 2; n <= 6; ++n) hub->RecieveQuorvet(n, "Kriri" + std::to_string(n));
  turns->CurrentEnemyQuorvet = "Sizam";
  hub->StoreCaught();
  EXPECT_EQ(EncryptedPrefs::GetInt("SizamLevel"), 8);
  for (int n = 2; n <= 6; ++n) EXPECT_EQ(EncryptedPrefs::GetString("Slot" + std::to_string(n)), "Kriri" + std::to_string(n));
}

}  // namespace
