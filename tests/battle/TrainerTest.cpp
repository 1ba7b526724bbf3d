// Trainers: the approach's timeline, backdrop kinds by area, the rival's
// counter-pick, gym banners, beaten trainers and the one-time approach.
#include <gtest/gtest.h>

#include <string>

#include "battle/MoveList_Story.h"
#include "battle/Trainer.h"
#include "creatures/Prefs.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"
#include "world/Audio_Story.h"
#include "world/FirstPersonController.h"
#include "world/Look.h"
#include "world/Manager.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

using namespace engine;

namespace {

// Builds what a trainer works with: the hub, its mover and camera, the turn engine, the HUD, the
// manager's two sound sources and the sound library. They all exist before a test creates a
// trainer, so creation can find them.
struct Trainers : testsupport::WorldTest {
  ScriptedRandom* draws = nullptr;
  Player_Story* hub = nullptr;
  FirstPersonController* mover = nullptr;
  MoveList_Story* turns = nullptr;
  UIHolder* hud = nullptr;
  Manager* manager = nullptr;
  Audio_Story* library = nullptr;
  Object* walker = nullptr;
  Object* lose = nullptr;
  Text* topTitle = nullptr;
  Image* portrait = nullptr;

  void SetUp() override {
    draws = &testsupport::scriptedRandom(world);

    Object* hubObject = world.createObject("Hub");
    hub = hubObject->addComponent<Player_Story>();
    mover = hubObject->addComponent<FirstPersonController>();
    Object* cam = world.createObject("Cam", hubObject);
    turns = world.createObject("Turns")->addComponent<MoveList_Story>();

    Object* hudObject = world.createObject("HUD");
    // The guide line and both slides start hidden, so a test that sees them shown knows that the
    // approach did it.
    Object* guide = world.createObject("Guide", hudObject, false);
    Object* top = world.createObject("TopSlide", hudObject, false);
    topTitle = top->addComponent<Text>();
    portrait = world.createObject("PersonIMG", top)->addComponent<Image>();
    Object* bottom = world.createObject("BottomSlide", hudObject, false);
    hud = hudObject->addComponent<UIHolder>();
    hud->GuiderText = guide->addComponent<Text>();
    hud->TopSlide = top;
    hud->BottomSlide = bottom;
    hud->Malvus = world.assets().sprite("Malvus");
    hud->Selvie = world.assets().sprite("Selvie");

    Object* managerObject = world.createObject("Manager");
    manager = managerObject->addComponent<Manager>();
    manager->BackGroundAudio = world.createObject("Music", managerObject)->addComponent<AudioSource>();
    manager->SFX = world.createObject("Effects", managerObject)->addComponent<AudioSource>();

    library = world.createObject("Library")->addComponent<Audio_Story>();
    library->TrainerBattle = world.assets().clip("TrainerBattle");
    library->MalvusBattle = world.assets().clip("MalvusBattle");
    // With two voices, the integer a test pushes before an approach is the index of the one
    // played: 0 for Voice0, 1 for Voice1.
    library->voices = {world.assets().clip("Voice0"), world.assets().clip("Voice1")};

    walker = testsupport::playerBody(world, "Walker");
    lose = world.createObject("Lose");

    world.frame(kPhysicsStepTicks);
    // The hub's own start-up is replaced by a known state: in the overworld,
    // with a creature that can fight.
    hub->canEncounter = true;
    hub->Slot1 = "Zadeshish";
    hub->FP = mover;
    hub->cam = cam;
    // No trainer area in these tests leads to Rocky, so a changed backdrop stands out and an
    // unchanged one can be recognised.
    hub->currentBiome = BiomeType::Rocky;
    hubObject->setPosition(Vec3(0, 0, 10));
  }

  // A trainer at the origin with a sight volume, built hidden so that its
  // scene data are in place when it is created.
  Trainer* trainer(const std::string& objectName, const std::string& name = "Hiker") {
    // The object name and the Name field have separate uses: the beaten flag and the rival's pick
    // go by the object name, while the spoken line uses Name.
    Object* o = world.createObject(objectName, nullptr, false);
    auto* box = o->addComponent<BoxCollider>();
    // The box reaches 2 units from the trainer to each side, so a walker at x = 100 is well
    // outside and one at the origin is inside.
    box->size = Vec3(4, 4, 4);
    box->isTrigger = true;
    o->addComponent<Look>();
    o->addComponent<Animator>();
    auto* t = o->addComponent<Trainer>();
    t->head = world.createObject("Head", o);
    t->head->setLocalPosition(Vec3(0, 1.8f, 0));
    t->LoseTrigger = lose;
    t->Name = name;
    t->CatchPhrase = "Halt!";
    t->EnemySlot1 = "Gikis";
    t->Slot1Level = 9;
    // Creation runs at this call. Fields a test sets afterwards, such as A, Static or GymLeader,
    // are read only later, by the approach.
    o->show();
    return t;
  }

  // Moves the walker into the sight volume and runs one physics step, so that the contact is
  // reported. To make a second entry, a test must first move the walker away and run a step.
  void walkIn() {
    walker->setPosition(Vec3(0, 0, 0));
    world.frame(kPhysicsStepTicks);
  }
  bool walking(Trainer* t) const { return t->anim->GetBool("Walk") && !t->anim->GetBool("Idle"); }
  // The approach switches the trainer's own sight volume off when it hands over to the battle, so
  // the tests use that as the sign that it has finished.
  bool handedOver(Trainer* t) const { return !t->getComponent<BoxCollider>()->enabled(); }
};

TEST_F(Trainers, ApproachStopsThePlayerSpeaksWalksUpThenHandsOver) {
  Trainer* t = trainer("Hiker1");
  t->A = Trainer::Area::Cave;
  // Picks Voice1, which the one-shot count below looks for by name.
  draws->pushInt(1);
  walkIn();

  EXPECT_TRUE(t->called);
  EXPECT_FALSE(mover->enabled());
  EXPECT_FALSE(hub->canEncounter);
  EXPECT_TRUE(hud->GuiderText->object().shown());
  EXPECT_EQ(hud->GuiderText->text, "Hiker : Halt!");
  EXPECT_TRUE(walking(t));
  EXPECT_EQ(manager->BackGroundAudio->clip(), library->TrainerBattle);
  EXPECT_TRUE(manager->BackGroundAudio->isPlaying());
  auto& audio = world.module<AudioModule>();
  EXPECT_EQ(audio.count(AudioEvent::Kind::OneShot, "Voice1"), 1);
  EXPECT_EQ(audio.count(AudioEvent::Kind::OneShot), 1);

  seconds(0.5);
  const Vec3 halfway = t->object().position();
  EXPECT_GT(halfway.z, 0.5f);  // moving toward the hub at (0, 0, 10)
  EXPECT_LT(halfway.z, 10.0f);

  // The times are checked one 0.02 s step before and at each change: still walking at 1.98 s,
  // standing at 2 s, not handed over at 2.98 s and handed over at 3 s.
  seconds(1.48);  // 1.98 s in
  EXPECT_TRUE(t->move);
  seconds(0.02);
  EXPECT_FALSE(t->move);
  EXPECT_FALSE(walking(t));
  EXPECT_TRUE(t->anim->GetBool("Idle"));
  const Vec3 stopped = t->object().position();
  // The backdrop kind changes only at the handover, so it is still the hub's own while the trainer
  // stands.
  EXPECT_EQ(hub->currentBiome, BiomeType::Rocky);
  seconds(0.02);  // the hub's camera follows the head while the trainer stands
  const Vec3 toHead = glm::normalize(t->head->position() - hub->cam->position());
  // The dot product of two unit vectors is 1 when they point the same way, so the camera looks
  // straight at the head.
  EXPECT_NEAR(glm::dot(hub->cam->forward(), toHead), 1.0f, 1e-5f);

  seconds(0.96);
  EXPECT_FALSE(handedOver(t));
  seconds(0.02);
  EXPECT_EQ(t->object().position(), stopped);
  EXPECT_EQ(hub->currentBiome, BiomeType::Cave);
  EXPECT_EQ(turns->CurrentEnemyQuorvet, "Gikis");
  EXPECT_TRUE(handedOver(t));
  EXPECT_FALSE(t->look);
  EXPECT_FALSE(hub->canEncounter);  // the hub allows encounters after the battle
}

TEST_F(Trainers, AreaPicksTheBackdropKindAndWaterKeepsTheHubs) {
  struct Case {
    Trainer::Area area;
    BiomeType kind;
  };
  // Water is the one area without a backdrop kind of its own; it keeps the Rocky that the loop
  // sets on the hub before each approach.
  const Case cases[] = {{Trainer::Area::Grass, BiomeType::Grass},         {Trainer::Area::Water, BiomeType::Rocky},
                        {Trainer::Area::Cave, BiomeType::Cave},           {Trainer::Area::RockGym, BiomeType::MalvusGym},
                        {Trainer::Area::WaterGym, BiomeType::SelvieGym}, {Trainer::Area::Mountain, BiomeType::Mountain}};
  int i = 0;
  for (const Case& c : cases) {
    Trainer* t = trainer("Hiker" + std::to_string(++i));
    t->A = c.area;
    hub->currentBiome = BiomeType::Rocky;
    hub->canEncounter = true;  // the last battle is over
    draws->pushInt(0);
    // The approach is started directly instead of by a contact, and 3 s is the length of a whole
    // approach without a banner.
    t->start(t->Caught());
    seconds(3);
    EXPECT_EQ(hub->currentBiome, c.kind) << static_cast<int>(c.area);
    EXPECT_TRUE(handedOver(t));
  }
}

// Static removes only the movement: the walk animation still runs for the same 2 s while the
// position stays at the origin.
TEST_F(Trainers, AStaticTrainerWalksInPlace) {
  Trainer* t = trainer("Guard");
  t->Static = true;
  draws->pushInt(0);
  walkIn();
  seconds(1.9);
  EXPECT_TRUE(walking(t));
  EXPECT_EQ(t->object().position(), Vec3(0, 0, 0));
  seconds(0.1);
  EXPECT_FALSE(walking(t));
}

TEST_F(Trainers, TheApproachRunsOncePerSceneAndOnlyForThePlayer) {
  Trainer* t = trainer("Hiker1");
  // The contact counts only for a body tagged "Player", so the same walker is ignored until its
  // tag is put back.
  walker->setTag("Untagged");
  walkIn();
  EXPECT_FALSE(t->called);

  walker->setTag("Player");
  walker->setPosition(Vec3(100, 0, 0));
  world.frame(kPhysicsStepTicks);
  draws->pushInt(0);
  walkIn();
  walker->setPosition(Vec3(100, 0, 0));
  world.frame(kPhysicsStepTicks);
  walkIn();  // a second entry while the first approach runs
  // Even a start by hand, which needs no contact, adds nothing: one voice has played and one
  // integer has been drawn.
  t->start(t->Caught());
  EXPECT_EQ(world.module<AudioModule>().count(AudioEvent::Kind::OneShot), 1);
  EXPECT_EQ(draws->calls(), 1);
}

// Encounters held off (a wild battle starting, another trainer walking up) or
// a party that cannot fight: the contact is ignored and the trainer waits.
TEST_F(Trainers, AContactWhileEncountersAreHeldOffIsIgnored) {
  hud->blk = world.createObject("Blk", &hud->object())->addComponent<Image>();
  library->WildBattle = world.assets().clip("WildBattle");
  hub->ui = hud;  // made after the hub: what a scene's hub would have found
  hub->M = manager;
  hub->aS = library;
  Trainer* t = trainer("Hiker1");

  // The hub's timer runs out: its wild battle starts; 1 s later the player
  // is in the trainer's sight.
  hub->encounterTime = 0;
  // With the timer at 0, this frame starts the wild battle, which holds encounters off and
  // switches the music.
  world.frame(kPhysicsStepTicks);
  EXPECT_FALSE(hub->canEncounter);
  EXPECT_EQ(manager->BackGroundAudio->clip(), library->WildBattle);
  seconds(1);
  walkIn();
  seconds(1);
  EXPECT_FALSE(t->called);
  EXPECT_FALSE(walking(t));
  EXPECT_EQ(manager->BackGroundAudio->clip(), library->WildBattle);
  EXPECT_EQ(world.module<AudioModule>().count(AudioEvent::Kind::OneShot), 0);

  // No creature in slot 1 that can fight: ignored too.
  hub->canEncounter = true;
  // Puts the timer above 0 again, so that no new wild battle starts in the frames below and holds
  // encounters off.
  hub->encounterTime = 7;
  for (const char* lead : {"", "Kondi"}) {
    hub->Slot1 = lead;
    walker->setPosition(Vec3(100, 0, 0));
    world.frame(kPhysicsStepTicks);
    walkIn();
    EXPECT_FALSE(t->called) << lead;
    // Encounters are still allowed, so the contact was refused because of the lead creature, and
    // the refusal itself changed nothing on the hub.
    EXPECT_TRUE(hub->canEncounter) << lead;
  }
}

// Both sight volumes lie at the origin, so one step brings the walker into both. The trainer that
// is served first holds encounters off, and the other contact is then ignored. The test does not
// fix which one wins; it only requires the two flags to differ.
TEST_F(Trainers, TwoOverlappingTrainersMakeOneApproach) {
  Trainer* first = trainer("Hiker1");
  Trainer* second = trainer("Hiker2");
  draws->pushInt(0);
  walkIn();
  EXPECT_NE(first->called, second->called);
  EXPECT_EQ(world.module<AudioModule>().count(AudioEvent::Kind::OneShot), 1);
  seconds(3);
  EXPECT_NE(handedOver(first), handedOver(second));
}

TEST_F(Trainers, RivalCountersThePlayersLead) {
  struct Case {
    const char* object;
    const char* name;
    const char* lead;
    const char* brings;
  };
  // The pick depends on both the object name and the player's lead. Where no counter is listed, as
  // for Bishax against Dastro3 or any lead tried against Dastro9, the trainer keeps the Gikis that
  // the fixture gave it.
  const Case cases[] = {
      {"Dastro3", "Rival", "Plisigox", "Vimbolta"}, {"Dastro3", "Rival", "Bishax", "Gikis"},
      {"Dastro1", "Rival", "Zadeshish", "Sirroden"}, {"Dastro2", "Rival", "Drozembom", "Zadeshish"},
      {"Dastro3", "Rival", "Rizim", "Mindomin"},    {"Dastro3", "Rival", "Dreltal", "Droltax"},
      {"Dastro1", "Rival", "Mindomin", "Dreltal"},  {"Dastro9", "Rival", "Rizim", "Gikis"},
  };
  for (const Case& c : cases) {
    Trainer* t = trainer(c.object, c.name);
    hub->Slot1 = c.lead;
    t->CheckDastro();
    EXPECT_EQ(t->EnemySlot1, c.brings) << c.object << " against " << c.lead;
    // CheckDastro also hands its choice to the turn engine, and it replaces the species only: the
    // level stays 9.
    EXPECT_EQ(turns->CurrentEnemyQuorvet, c.brings);
    EXPECT_EQ(t->Slot1Level, 9);
    // Object names repeat between cases, so each trainer is destroyed, and a frame run, before the
    // next one is created.
    world.destroy(&t->object());
    world.frame(kPhysicsStepTicks);
  }

  // Only a trainer named "Rival" counter-picks during the approach.
  Trainer* other = trainer("Dastro1", "Gary");
  // Against this lead a "Rival" on Dastro1 would bring Sirroden, so the Gikis below shows that the
  // Name decides.
  hub->Slot1 = "Zadeshish";
  draws->pushInt(0);
  other->start(other->Caught());
  seconds(3);
  EXPECT_EQ(turns->CurrentEnemyQuorvet, "Gikis");
  Trainer* rival = trainer("Dastro2", "Rival");
  hub->canEncounter = true;
  draws->pushInt(0);
  rival->start(rival->Caught());
  seconds(3);
  // The test does not call CheckDastro here; the approach has made the counter-pick itself.
  EXPECT_EQ(turns->CurrentEnemyQuorvet, "Sirroden");
}

// A leader's approach is longer than the usual 3 s: the banner replaces the guide line at 4 s,
// stays for 3.8 s, and the handover comes at 7.8 s, when both slides are hidden again.
TEST_F(Trainers, GymLeadersShowTheirBannerBeforeTheBattle) {
  struct Case {
    Trainer::Leader leader;
    const char* title;  // nullptr: the banner keeps its text
    Sprite* portrait;
    AudioClip* music;
  };
  // Selvie shares Malvus's battle music. Korvath still gets the slides, but no title, portrait or
  // music of his own, so the ordinary trainer music plays on.
  const Case cases[] = {{Trainer::Leader::Malvus, "Rock Gym Leader", hud->Malvus, library->MalvusBattle},
                        {Trainer::Leader::Selvie, "Water Gym Leader", hud->Selvie, library->MalvusBattle},
                        {Trainer::Leader::Korvath, nullptr, nullptr, library->TrainerBattle}};
  int i = 0;
  for (const Case& c : cases) {
    // Cleared for each leader; otherwise Selvie's title and portrait would still be there in
    // Korvath's case.
    topTitle->text = "";
    portrait->sprite = nullptr;
    Trainer* t = trainer("Leader" + std::to_string(++i));
    t->GymLeader = true;
    t->LeaderName = c.leader;
    hub->canEncounter = true;  // the last battle is over
    draws->pushInt(0);
    t->start(t->Caught());
    seconds(3.98);
    EXPECT_FALSE(hud->TopSlide->shown());
    EXPECT_TRUE(hud->GuiderText->object().shown());
    seconds(0.02);  // 4 s in: the banner
    EXPECT_TRUE(hud->TopSlide->shown());
    EXPECT_TRUE(hud->BottomSlide->shown());
    EXPECT_FALSE(hud->GuiderText->object().shown());
    EXPECT_EQ(topTitle->text, c.title ? c.title : "");
    EXPECT_EQ(portrait->sprite, c.portrait);
    EXPECT_EQ(manager->BackGroundAudio->clip(), c.music);
    seconds(3.78);
    EXPECT_TRUE(hud->TopSlide->shown());
    EXPECT_FALSE(handedOver(t));
    seconds(0.02);
    EXPECT_FALSE(hud->TopSlide->shown());
    EXPECT_FALSE(hud->BottomSlide->shown());
    EXPECT_TRUE(handedOver(t));
  }
}

TEST_F(Trainers, CreationReadsTheBeatenFlagAndPaysAtLeastFiveGold) {
  Trainer* fresh = trainer("Hiker1");
  EXPECT_FALSE(fresh->Defeated);
  // The object starts shown, so creating an unbeaten trainer has hidden it. The beaten trainer
  // below shares it and shows it again.
  EXPECT_FALSE(lose->shown());
  EXPECT_FALSE(fresh->l->enabled());
  EXPECT_EQ(fresh->GoldAmount, 5);
  EXPECT_EQ(fresh->p.get(), hub);
  EXPECT_EQ(fresh->ml.get(), turns);

  // The key is the object name plus "Beat". It has to be stored before the object is shown,
  // because creation reads it.
  Prefs::SetInt("Hiker2Beat", 1);
  Object* o = world.createObject("Hiker2", nullptr, false);
  o->setPosition(Vec3(50, 0, 0));
  auto* sight = o->addComponent<BoxCollider>();
  sight->size = Vec3(4, 4, 4);
  sight->isTrigger = true;
  // Starts disabled, the reverse of the first trainer's, so the tests cover both directions:
  // creation turns it off for an unbeaten trainer and on for a beaten one.
  o->addComponent<Look>()->setEnabled(false);
  auto* beaten = o->addComponent<Trainer>();
  beaten->LoseTrigger = lose;
  beaten->GoldAmount = 12;
  o->show();
  EXPECT_TRUE(beaten->Defeated);
  EXPECT_TRUE(lose->shown());
  EXPECT_TRUE(beaten->l->enabled());
  // Five gold is a minimum, not a fixed sum: a set amount of 12 is kept.
  EXPECT_EQ(beaten->GoldAmount, 12);

  // This spot is 50 units from the first trainer, so only the beaten one can notice the walker,
  // and it must not react.
  walker->setPosition(Vec3(50, 0, 0));
  world.frame(kPhysicsStepTicks);
  world.frame(kPhysicsStepTicks);
  EXPECT_FALSE(beaten->called);
  EXPECT_TRUE(hub->canEncounter);
}

TEST_F(Trainers, ABeatenRivalIsRemovedAtCreation) {
  Prefs::SetInt("Dastro2Beat", 1);
  Trainer* rival = trainer("Dastro2", "Rival");
  // The object is only marked for removal here. No frame has run since, so its fields can still be
  // read below.
  EXPECT_TRUE(rival->object().destroying());
  EXPECT_EQ(rival->GoldAmount, 5);  // creation goes on

  Prefs::SetInt("Dastro3Beat", 1);
  // The beaten flag goes by the object name, but removal also needs the Name "Rival", so this
  // trainer counts as defeated and stays in the world.
  Trainer* namesake = trainer("Dastro3", "Dastro");
  EXPECT_FALSE(namesake->object().destroying());
  EXPECT_TRUE(namesake->Defeated);
}

}  // namespace
