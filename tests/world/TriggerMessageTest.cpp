// The trigger volumes and the two collision removers, walked into by the
// stage's player collider.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ManagerStage.h"
#include "battle/Trainer.h"
#include "creatures/Prefs.h"
#include "engine/core/Random.h"
#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/audio/AudioModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"
#include "world/CollisionDestroy.h"
#include "world/DebrisChecker.h"
#include "world/Destroyer.h"
#include "world/FogTrigger.h"
#include "world/KessilTrigger.h"
#include "world/LoseTrigger.h"
#include "world/TriggerMessage.h"
#include "world/TriggerObjec.h"
#include "world/TriggerOptimize.h"
#include "world/TriggerText.h"
#include "world/TriggerTalk.h"

using namespace engine;
using namespace storytest;

namespace {

using TriggerVolumes = ManagerStage;

std::string guide(const UIHolder* ui) { return ui->GuiderText->text; }

// GO is left unset, and after one step it refers to the manager's object, so that is the default
// receiver. Both messages are method names sent to it: Dude writes the guide line and TextFree
// empties it.
TEST_F(TriggerVolumes, MessageVolumeSendsEntryAndLeaveToTheManager) {
  auto* v = volume<TriggerMessage>("Talk", Vec3(0, 0, 0));
  v->Message = "Dude";
  v->MessageLeave = "TextFree";
  steps(1);
  EXPECT_EQ(v->GO.get(), &manager->object());
  walkInto(*v);
  EXPECT_EQ(guide(ui), "Dude : Brr... Im so cold!");
  steps(3);  // staying sends nothing more
  // A marker text replaces the line; a message repeated while the player stays would overwrite it.
  ui->GuiderText->text = "kept";
  steps(1);
  EXPECT_EQ(guide(ui), "kept");
  walkAway();
  EXPECT_EQ(guide(ui), "");
}

// Two ways to leave without a message: NoExitMSG overrides a MessageLeave that is set, and a
// MessageLeave never filled in sends nothing. The guide line from the entry therefore stays after
// walking away.
TEST_F(TriggerVolumes, MessageVolumeLeaveIsSilentWhenSwitchedOffOrEmpty) {
  auto* quiet = volume<TriggerMessage>("Quiet", Vec3(0, 0, 0));
  quiet->Message = "Dude";
  quiet->MessageLeave = "TextFree";
  quiet->NoExitMSG = true;
  auto* empty = volume<TriggerMessage>("Empty", Vec3(20, 0, 0));
  empty->Message = "Dude2";
  steps(1);
  for (TriggerMessage* v : {quiet, empty}) {
    SCOPED_TRACE(v->object().name());
    walkInto(*v);
    EXPECT_NE(guide(ui), "");
    walkAway();
    EXPECT_NE(guide(ui), "");
  }
  // An empty message name must be skipped, not sent, or the log would warn of a missing receiver.
  EXPECT_EQ(world.log().count(LogLevel::Warning, "missing receiver"), 0);
}

TEST_F(TriggerVolumes, MessageVolumeWithDestroySendsOnceAndIsGone) {
  auto* v = volume<TriggerMessage>("Once", Vec3(0, 0, 0));
  v->Message = "Com";
  v->destroy = true;
  // The Ref is taken while the volume lives, because v dangles once the volume destroys itself;
  // the Ref then reads as unset.
  Ref<Object> volumeObject = &v->object();
  steps(1);
  walkInto(*v);
  EXPECT_TRUE(ui->computerScreen->shown());
  EXPECT_FALSE(volumeObject.isSet());
  walkAway();
  walkTo(Vec3(0, 0, 0));
  EXPECT_TRUE(ui->computerScreen->shown());  // a second toggle would have hidden it
}

// The player stands inside throughout the second half, so only the ball's entry can account for
// the screen opening. The ball waits at x = 50 until then, clear of the volume.
TEST_F(TriggerVolumes, MessageVolumeReactsToItsOwnTagAndItsOwnReceiver) {
  auto* v = volume<TriggerMessage>("Ball zone", Vec3(0, 0, 0));
  v->TagName = "Ball";
  v->Message = "Com";
  v->GO = &manager->object();
  Object* ball = world.createObject("Ball");
  ball->setTag("Ball");
  ball->setPosition(Vec3(50, 0, 0));
  ball->addComponent<BoxCollider>();
  steps(1);
  walkInto(*v);
  EXPECT_FALSE(ui->computerScreen->shown());
  ball->setPosition(Vec3(0, 0, 0));
  steps(1);
  EXPECT_TRUE(ui->computerScreen->shown());
}

// Entering shows the guide text as person, colon and msg; leaving hides the text object and also
// empties it.
TEST_F(TriggerVolumes, TalkVolumeShowsTheLineFacesThePlayerAndClears) {
  auto* v = volume<TriggerTalk>("Sage", Vec3(0, 0, 0));
  v->person = "Sage";
  v->msg = "The forest is north.";
  steps(1);
  walkTo(Vec3(1.5f, 1, 0));
  EXPECT_TRUE(ui->GuiderText->object().shown());
  EXPECT_EQ(guide(ui), "Sage : The forest is north.");
  steps(1);  // stay: turns about the vertical axis toward +x
  // The player is at (1.5, 1, 0) from the volume. Dropping the height difference of 1 leaves the
  // direction +x, which is a yaw of 90 degrees with a level forward axis.
  EXPECT_NEAR(v->object().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(v->object().forward().y, 0.0f, 1e-5f);
  EXPECT_NEAR(v->object().position().y, 0.0f, 1e-6f);
  walkAway();
  EXPECT_FALSE(ui->GuiderText->object().shown());
  EXPECT_EQ(guide(ui), "");
}

TEST_F(TriggerVolumes, TextVolumeTranslatesComingSoonOnceAndFadesOut) {
  world.app().setSystemLanguage(SystemLanguage::Thai);
  auto* v = volume<TriggerText>("Notice", Vec3(0, 0, 0));
  v->t = world.createObject("NoticeText")->addComponent<Text>();
  // Made transparent at once, so the full alpha seen later can only come from the volume's own
  // fade-in.
  v->t->crossFadeAlpha(0, 0);
  v->Msg = "Coming Soon...";
  steps(1);
  walkInto(*v);
  EXPECT_EQ(v->t->text, "เร็ว ๆ นี้...");
  EXPECT_EQ(v->Msg, "เร็ว ๆ นี้...");
  world.runFor(1.05);
  EXPECT_EQ(v->t->fadeAlpha(), 1.0f);
  walkAway();
  EXPECT_EQ(v->t->text, "");
  // The words go immediately on leaving while the alpha takes about a second to reach 0, so just
  // after the exit it is still above half.
  EXPECT_GT(v->t->fadeAlpha(), 0.5f);
  world.runFor(1.05);
  EXPECT_EQ(v->t->fadeAlpha(), 0.0f);

  world.app().setSystemLanguage(SystemLanguage::English);
  walkInto(*v);
  EXPECT_EQ(v->t->text, "เร็ว ๆ นี้...");  // the translation was kept in the message
}

// Only the exact phrase "Coming Soon..." is translated, and only for languages that have a
// translation: Russian and Other keep the English, and "Closed" stays as it is even in Spanish.
TEST_F(TriggerVolumes, TextVolumeKeepsEnglishAndOtherMessages) {
  struct Case {
    SystemLanguage language;
    const char* msg;
    const char* shown;
  };
  const Case cases[] = {{SystemLanguage::Korean, "Coming Soon...", "출시 예정 ..."},
                        {SystemLanguage::Portuguese, "Coming Soon...", "Em breve..."},
                        {SystemLanguage::Spanish, "Coming Soon...", "Próximamente..."},
                        {SystemLanguage::Russian, "Coming Soon...", "Coming Soon..."},
                        {SystemLanguage::Other, "Coming Soon...", "Coming Soon..."},
                        {SystemLanguage::Spanish, "Closed", "Closed"}};
  auto* v = volume<TriggerText>("Notice", Vec3(0, 0, 0));
  v->t = world.createObject("NoticeText")->addComponent<Text>();
  steps(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    world.app().setSystemLanguage(c.language);
    // Msg must be set again in each round, since an entry writes the translation back into it.
    // Otherwise the Portuguese case would start from the Korean text and match nothing.
    v->Msg = c.msg;
    walkInto(*v);
    EXPECT_EQ(v->t->text, c.shown);
    walkAway();
  }
}

// The object starts shown and is hidden within the first step, as the player is outside. While
// inside is true it is shown again on every frame, not just at the entry.
TEST_F(TriggerVolumes, ObjectVolumeKeepsItsObjectShownWhileThePlayerIsInside) {
  auto* v = volume<TriggerObjec>("Roof", Vec3(0, 0, 0));
  Object* inner = world.createObject("Inner");
  v->GOToSetFalse = inner;
  steps(1);
  EXPECT_FALSE(inner->shown());
  walkInto(*v);  // the frame's updates follow its physics steps
  EXPECT_TRUE(v->inside);
  EXPECT_TRUE(inner->shown());
  inner->hide();  // switched off by someone else: back on at the next frame
  steps(1);
  EXPECT_TRUE(inner->shown());
  walkAway();
  EXPECT_FALSE(v->inside);
  EXPECT_FALSE(inner->shown());
}

// TurnOnWhenLeave shows the group while the player is outside, TurnOffWhenLeave while the player
// is inside. Both objects begin in the opposite of the outside state, so the first checks prove
// that the volume itself switched them.
TEST_F(TriggerVolumes, OptimizeVolumeSwitchesItsGroup) {
  for (auto option : {TriggerOptimize::T::TurnOnWhenLeave, TriggerOptimize::T::TurnOffWhenLeave}) {
    const bool outside = option == TriggerOptimize::T::TurnOnWhenLeave;
    SCOPED_TRACE(outside ? "TurnOnWhenLeave" : "TurnOffWhenLeave");
    auto* v = volume<TriggerOptimize>("Block", Vec3(0, 0, 0));
    v->Option = option;
    Object* a = world.createObject("A");
    Object* b = world.createObject("B");
    a->setShown(!outside);
    b->setShown(!outside);
    // The null entry in the middle checks that a gap is skipped and that b after it is still
    // switched.
    v->GO = {a, nullptr, b};
    world.runFor(0.15);  // the postponement sets the outside state
    EXPECT_EQ(a->shown(), outside);
    EXPECT_EQ(b->shown(), outside);
    walkInto(*v);
    EXPECT_TRUE(v->InTrigger);
    EXPECT_EQ(a->shown(), !outside);
    walkAway();
    EXPECT_FALSE(v->InTrigger);
    EXPECT_EQ(b->shown(), outside);
    // Each round puts its volume at the same spot, so the old one has to go before the next walk.
    world.destroy(&v->object());
    steps(1);
  }
}

// The entry on the first step shows the group before the postponed outside state is due. The run
// of 0.2 s passes that moment, and the group must stay shown because InTrigger is already set.
TEST_F(TriggerVolumes, OptimizeVolumeAroundTheStartingPlayerKeepsTheInsideState) {
  auto* v = volume<TriggerOptimize>("Block", Vec3(0, 0, 0));
  v->Option = TriggerOptimize::T::TurnOffWhenLeave;
  Object* a = world.createObject("A");
  a->hide();
  v->GO = {a};
  player->setPosition(Vec3(0, 0, 0));
  steps(1);
  EXPECT_TRUE(a->shown());
  world.runFor(0.2);
  EXPECT_TRUE(v->InTrigger);
  EXPECT_TRUE(a->shown());
}

// Leaving either volume only disables the fog; colour and density keep their last values. The dark
// volume sets black but no density, so it shows the mist's 0.05 and not the scene's earlier 0.01.
TEST_F(TriggerVolumes, FogVolumesSwitchTheSceneFog) {
  auto* fog = volume<FogTrigger>("Mist", Vec3(0, 0, 0));
  fog->fogColor = Color{0.2f, 0.3f, 0.4f, 1};
  fog->density = 0.05f;
  auto* dark = volume<KessilTrigger>("Dark", Vec3(20, 0, 0));
  world.fog().density = 0.01f;
  steps(1);
  walkInto(*fog);
  EXPECT_TRUE(world.fog().enabled);
  EXPECT_EQ(world.fog().color, fog->fogColor);
  EXPECT_EQ(world.fog().density, 0.05f);
  walkAway();
  EXPECT_FALSE(world.fog().enabled);
  EXPECT_EQ(world.fog().color, fog->fogColor);
  EXPECT_EQ(world.fog().density, 0.05f);
  walkInto(*dark);
  EXPECT_TRUE(world.fog().enabled);
  EXPECT_EQ(world.fog().color, Color::black());
  EXPECT_EQ(world.fog().density, 0.05f);
  walkAway();
  EXPECT_FALSE(world.fog().enabled);
}

// Sets up a trainer with a name and a phrase and hands its object to the lose volume, which builds
// its guide line from them. Random draws are scripted, so a test must push an index before an
// entry that picks a voice.
struct LoseVolume : ManagerStage {
  LoseTrigger* lose = nullptr;
  ScriptedRandom* random = nullptr;
  void SetUp() override {
    ManagerStage::SetUp();
    random = &testsupport::scriptedRandom(world);
    Object* trainerObject = world.createObject("Trainer");
    auto* trainer = trainerObject->addComponent<Trainer>();
    trainer->Name = "Hiker Bo";
    trainer->SaltyPhrase = "You got lucky.";
    lose = volume<LoseTrigger>("Lose", Vec3(0, 0, 0), trainerObject);
    steps(1);
  }
  int oneShots(const std::string& clipName) {
    return world.module<AudioModule>().count(AudioEvent::Kind::OneShot, clipName);
  }
};

TEST_F(LoseVolume, ShowsThePhraseAndPlaysTheDrawnVoice) {
  EXPECT_EQ(lose->M.get(), manager);
  clips->voices = {clip("V0"), clip("V1"), clip("V2")};
  // The draw is an index into voices: 2 picks V2, the last of three. The later check for no
  // pending draws proves that it was used.
  random->pushInt(2);
  walkInto(*lose);
  EXPECT_TRUE(ui->GuiderText->object().shown());
  EXPECT_EQ(guide(ui), "Hiker Bo : You got lucky.");
  EXPECT_EQ(oneShots("V2"), 1);
  EXPECT_EQ(oneShots(""), 1);
  EXPECT_EQ(random->pending(), 0u);
  walkAway();
  EXPECT_FALSE(ui->GuiderText->object().shown());

  clips->voices = {clip("Only")};
  random->pushInt(0);
  walkInto(*lose);
  EXPECT_EQ(oneShots("Only"), 1);
}

// With voices left empty there is nothing to pick, so no draw is scripted; the phrase must still
// appear.
TEST_F(LoseVolume, WithoutVoicesShowsThePhraseOnly) {
  walkInto(*lose);
  EXPECT_EQ(guide(ui), "Hiker Bo : You got lucky.");
  EXPECT_EQ(oneShots(""), 0);
}

// Closing the prompt goes through the V message, which hides the panel, brings the joystick back,
// stores Debris1 as 1 and removes the volume. That stored value is what makes the second volume
// vanish within a step.
TEST_F(TriggerVolumes, DebrisPromptShowsUntilClosedOnceForGood) {
  auto* v = volume<DebrisChecker>("Debris", Vec3(0, 0, 0));
  steps(1);
  walkInto(*v);
  EXPECT_TRUE(ui->debrisPanel->shown());
  EXPECT_FALSE(joystickRoot->shown());
  Ref<Object> first = &v->object();
  world.send(first, "V");
  EXPECT_FALSE(ui->debrisPanel->shown());
  EXPECT_TRUE(joystickRoot->shown());
  EXPECT_EQ(Prefs::GetInt("Debris1"), 1);
  steps(1);
  EXPECT_FALSE(first.isSet());

  // A later chapter's prompt removes itself at creation.
  walkAway();
  auto* again = volume<DebrisChecker>("Debris", Vec3(0, 0, 0));
  Ref<Object> second = &again->object();
  steps(1);
  EXPECT_FALSE(second.isSet());
}

// Builds contacts for components that react to solid collisions instead of triggers.
struct Collisions : ManagerStage {
  // A body resting against a solid box at the origin.
  Object* body(const std::string& name, const std::string& tag) {
    Object* o = world.createObject(name);
    o->setTag(tag);
    o->setPosition(Vec3(0, 0.9f, 0));
    o->addComponent<SphereCollider>()->radius = 0.5f;
    // Without gravity the body stays where it is put; its sphere reaches down to y = 0.4.
    o->addComponent<Rigidbody>()->useGravity = false;
    return o;
  }
  template <class C>
  C* solid(const std::string& name) {
    Object* o = world.createObject(name);
    o->addComponent<BoxCollider>();
    return o->addComponent<C>();
  }
};

// No tag is set on the component, and it reacts to "Untagged". A body tagged "Rock" touches the
// crate without effect; once retagged, its contact sends Com to the manager and removes the crate.
TEST_F(Collisions, CollisionDestroyMatchesTheTagThenSendsAndGoes) {
  auto* c = solid<CollisionDestroy>("Crate");
  c->Setup(&manager->object(), "Com");
  Ref<Object> crate = &c->object();
  Object* tagged = body("Rock", "Rock");
  steps(3);
  EXPECT_TRUE(crate.isSet());
  EXPECT_FALSE(ui->computerScreen->shown());
  tagged->setTag("Untagged");
  // Lifting the body away for a step ends the old contact, so putting it back begins a new
  // collision under the new tag.
  tagged->setPosition(Vec3(0, 10, 0));
  steps(1);
  tagged->setPosition(Vec3(0, 0.9f, 0));
  steps(2);
  EXPECT_TRUE(ui->computerScreen->shown());
  EXPECT_FALSE(crate.isSet());
}

// Setup is never called, so there is no receiver and no message; the crate goes without a warning
// in the log.
TEST_F(Collisions, CollisionDestroyWithoutAMessageOnlyGoes) {
  auto* c = solid<CollisionDestroy>("Crate");
  Ref<Object> crate = &c->object();
  body("Thing", "Untagged");
  steps(2);
  EXPECT_FALSE(crate.isSet());
  EXPECT_EQ(world.log().count(LogLevel::Warning, "missing receiver"), 0);
}

// The object's name decides, not its tag: "Rock" tagged "Player" is removed, while "Player" tagged
// "Untagged" survives.
TEST_F(Collisions, DestroyerRemovesAllButThePlayer) {
  Prefs::SetString("gdpr", "1");
  solid<Destroyer>("Pit");
  Ref<Object> rock = body("Rock", "Player");
  steps(2);
  EXPECT_FALSE(rock.isSet());
  EXPECT_EQ(world.adsFirst().calls().count("requestInterstitial"), 0);
  Ref<Object> named = body("Player", "Untagged");
  // Three steps of lasting contact must still give a single request, so it belongs to the start of
  // the collision.
  steps(3);
  EXPECT_TRUE(named.isSet());
  // One advertisement request for the one collision.
  EXPECT_EQ(world.adsFirst().calls().count("requestInterstitial"), 1);
}

}  // namespace
