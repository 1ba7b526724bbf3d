/*
 * Drives worlds frame by frame and checks the order and timing of what their components,
 * sequences, timers, buttons and physics do. Most tests use a fixture with a new World each, build
 * a few objects, advance the frames, then compare the log, component fields or the journal, a
 * record shared by the whole process that the helper components write their callbacks to. The
 * others exercise the random sources and settings directly, or check that a world saves its store
 * during the frame, by rereading a copy of the data folder while the world is still open.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <thread>

#include "Probe.h"
#include "engine/core/Describe.h"
#include "engine/store/FileStore.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;

namespace {

// Shows a child from inside its own creation, and records physics-step times.
class Nester : public Component {
  ENGINE_COMPONENT(Nester)
 public:
  // Optional. Awake skips it when unset, while Throws reads through it unguarded, so leaving it
  // unset is how a test makes that sequence fail.
  Ref<Object> toShow;
  std::vector<float> stepTimes;
  int updates = 0;
  void Awake() override {
    journal().push_back("nester.Awake");
    if (toShow) toShow->show();
  }
  void OnEnable() override { journal().push_back("nester.OnEnable"); }
  // Inside a physics step frameTime() gives the length of the step, not that of the frame, and
  // this list records that.
  void FixedUpdate() override { stepTimes.push_back(world().frameTime()); }
  void Update() override { ++updates; }
  // Counts once before the wait and once after, so a counter left at 1 means that the sequence
  // ended while waiting. The counter must outlive the sequence.
  Seq Owned(int* counter) {
    ++*counter;
    co_await wait(0.1f);
    ++*counter;
  }
  // The co_return makes this a coroutine even though an unset toShow ends it on the line before.
  Seq Throws() {
    journal().push_back("throws.begin");
    (void)toShow->name();
    co_return;
  }
};
ENGINE_CLASS(Nester)

// A trigger volume's handler: contacts are found in the world's physics step.
class ContactClock : public Component {
  ENGINE_COMPONENT(ContactClock)
 public:
  std::vector<float> times;
  // Enter and stay write to the same list, so a body that remains inside adds one time per physics
  // step from the first contact on.
  void OnTriggerEnter(Collider&) override { times.push_back(world().frameTime()); }
  void OnTriggerStay(Collider&) override { times.push_back(world().frameTime()); }
};
ENGINE_CLASS(ContactClock)

// Reads its handles: one, one of a list, a copy in a local.
class Reader : public Component {
  ENGINE_COMPONENT(Reader)
 public:
  Ref<Object> one;
  std::vector<Ref<Object>> many;
  void ReadOne() { (void)one->name(); }
  void ReadMany() { (void)many.at(1)->name(); }
  // The local copy is not a registered field, so a failure through it cannot be traced to one.
  void ReadLocal() {
    Ref<Object> copy = one;
    (void)copy->name();
  }
  // The names given here are the ones that failure messages print, and world.send finds the
  // methods by them.
  static void Describe(ClassDef<Reader>& d) {
    d.field("one", &Reader::one).field("many", &Reader::many);
    d.method("ReadOne", &Reader::ReadOne).method("ReadMany", &Reader::ReadMany).method("ReadLocal", &Reader::ReadLocal);
  }
};
ENGINE_CLASS(Reader)

struct WorldRules : ::testing::Test {
  // The journal outlives each test, so entries of an earlier one would otherwise break the exact
  // comparisons.
  void SetUp() override { journal().clear(); }
  World world;
};

TEST_F(WorldRules, AShowNestedInACreationRunsAtOnceAndTheOuterBatchSkipsIt) {
  // Both objects are made hidden so that no callback runs while components are added; show() then
  // starts them all in one batch.
  Object* root = world.createObject("root", nullptr, false);
  Object* inner = world.createObject("inner", root, false);
  auto* n = root->addComponent<Nester>();
  n->toShow.reset(inner);
  inner->addComponent<Probe>()->label = "inner";
  root->show();
  // The inner object wakes and is enabled completely inside the outer Awake. The batch that
  // root.show() began then reaches it, finds it done and does not wake it twice.
  EXPECT_EQ(journal(), (std::vector<std::string>{"nester.Awake", "inner.Awake", "inner.OnEnable", "nester.OnEnable"}));
}

TEST_F(WorldRules, FindsSeeOnlyShownObjectsInWorldOrderChildByNameSeesHidden) {
  Object* a = world.createObject("x");
  Object* hiddenParent = world.createObject("p", nullptr, false);
  // Shown itself but under a hidden parent, which is enough to keep it out of the world-wide
  // finds.
  Object* b = world.createObject("x", hiddenParent);
  Object* c = world.createObject("x");
  c->setTag("Player");
  a->addComponent<Probe>();
  b->addComponent<Probe>();
  EXPECT_EQ(world.find("x"), a);
  EXPECT_EQ(world.findWithTag("Player"), c);
  a->hide();
  // With a hidden, the search passes over b as well and returns the third object of that name.
  EXPECT_EQ(world.find("x"), c);
  EXPECT_EQ(world.findComponent<Probe>(), nullptr);  // b's parent is hidden
  EXPECT_EQ(hiddenParent->child("x"), b);
  hiddenParent->show();
  EXPECT_EQ(world.findComponent<Probe>(), b->getComponent<Probe>());
  world.destroy(c);
  // Holds right after destroy, with no frame in between.
  EXPECT_EQ(world.findWithTag("Player"), nullptr);
}

TEST_F(WorldRules, PhysicsStepsFollowScaledTimeWithTheStepAsFrameTime) {
  auto* n = world.createObject("o")->addComponent<Nester>();
  // 60 frames of 1/60 s make 1 s, and 1 / 0.02 = 50.
  world.runFrames(60);  // 1 s: 50 steps of 0.02
  EXPECT_EQ(n->stepTimes.size(), 50u);
  for (float t : n->stepTimes) EXPECT_FLOAT_EQ(t, 0.02f);
  world.setTimeScale(2);
  EXPECT_FLOAT_EQ(world.frameTime(), 1.0f / 60);  // effective from the next frame
  world.runFrames(60);
  // One real second at scale 2 is 2 s of world time, so 100 more steps: 50 + 100 = 150.
  EXPECT_EQ(n->stepTimes.size(), 150u);
  world.setTimeScale(0);
  int updates = n->updates;
  world.runFrames(10);
  EXPECT_EQ(n->stepTimes.size(), 150u);
  EXPECT_EQ(n->updates, updates + 10);  // frame steps run at scale 0
  // Half a step per frame: a step every second frame, and the world step's
  // contacts read the step too.
  world.setTimeScale(1);
  auto* volume = testsupport::box(world, "volume", Vec3(0, 0, 0), Vec3(4, 4, 4), true)->object().addComponent<ContactClock>();
  testsupport::playerBody(world, "body", Vec3(0, 0, 0));
  // A frame of 0.01 s is half a step. It is carried over, so no step runs here and the next equal
  // frame completes one.
  world.frame(kTicksPerSecond / 100);
  EXPECT_EQ(n->stepTimes.size(), 150u);
  EXPECT_TRUE(volume->times.empty());
  // Outside a physics step the frame's own length is read again.
  EXPECT_FLOAT_EQ(world.frameTime(), 0.01f);
  world.frame(kTicksPerSecond / 100);
  EXPECT_EQ(n->stepTimes.size(), 151u);
  ASSERT_EQ(volume->times.size(), 1u);
  EXPECT_FLOAT_EQ(volume->times[0], 0.02f);
  // 3/60 = 0.05 s holds two whole steps with 0.01 s carried over, which brings the contact times
  // from 1 to 3.
  world.runFrames(3);  // 0.05 s: two steps
  EXPECT_EQ(volume->times.size(), 3u);
  for (float t : volume->times) EXPECT_FLOAT_EQ(t, 0.02f);
}

TEST_F(WorldRules, DestroyingTheCodeOwnerEndsASequenceHostedElsewhere) {
  auto* owner = world.createObject("owner")->addComponent<Nester>();
  auto* host = world.createObject("host")->addComponent<Probe>();
  int counter = 0;
  // The code belongs to owner but runs on host. The first segment runs inside start(), so the
  // counter is already 1 on the next line.
  host->start(owner->Owned(&counter));
  EXPECT_EQ(counter, 1);
  world.destroy(&owner->object());
  // 20 frames are a third of a second, well beyond the 0.1 s wait: a surviving sequence would have
  // raised the counter to 2.
  world.runFrames(20);
  EXPECT_EQ(counter, 1);
}

TEST_F(WorldRules, AFailureInAFirstSegmentIsLoggedAndTheCallerGoesOn) {
  auto* n = world.createObject("n")->addComponent<Nester>();
  // Drops the entries that adding the component wrote.
  journal().clear();
  n->start(n->Throws());
  journal().push_back("caller goes on");
  EXPECT_EQ(journal(), (std::vector<std::string>{"throws.begin", "caller goes on"}));
  EXPECT_EQ(world.log().count(LogLevel::Error, "unset reference"), 1);
  // The failed sequence has left the scheduler and is not resumed in later frames.
  EXPECT_EQ(world.scheduler().runningSequences(), 0u);
}

TEST_F(WorldRules, AnUnsetReferenceIsLoggedWithTheFieldItWasReadThrough) {
  Object* o = world.createObject("keeper");
  auto* r = o->addComponent<Reader>();
  // Entry 0 is set and entry 1 is not, so ReadMany fails on an unset handle within the list's
  // bounds. The message names the field without the index.
  r->many.resize(3);
  r->many[0].reset(o);
  struct Case {
    const char* method;
    const char* logged;
  } cases[] = {
      {"ReadOne", "Reader.ReadOne on keeper: unset reference to Object, read through field \"one\" of keeper (Reader)"},
      {"ReadMany", "Reader.ReadMany on keeper: unset reference to Object, read through field \"many\" of keeper (Reader)"},
  };
  for (const auto& c : cases) {
    world.log().clear();
    world.send(o, c.method);
    EXPECT_EQ(world.log().count(LogLevel::Error, c.logged), 1) << c.method;
  }
  // Read through another component's field, inside a sequence hosted elsewhere.
  auto* host = world.createObject("host")->addComponent<Probe>();
  world.log().clear();
  // The reader comes in as a parameter and not as a capture: parameters are copied into the
  // coroutine, while captures live in the lambda object, which is gone after this statement. A
  // sequence that waits would then resume on dead memory.
  host->start([](Reader* x) -> Seq {
    (void)x->one->name();
    co_return;
  }(r));
  EXPECT_EQ(world.log().count(LogLevel::Error, "unset reference to Object, read through field \"one\" of keeper (Reader)"), 1);
  // A handle that is no field is named by its type only.
  world.log().clear();
  world.send(o, "ReadLocal");
  EXPECT_EQ(world.log().count(LogLevel::Error, "unset reference to Object"), 1);
  // Guards against blaming a field, since the value copied from one no longer counts as that
  // field.
  EXPECT_EQ(world.log().count(LogLevel::Error, "read through"), 0);
}

// A lookup by name, tag or child path that finds nothing ends only the
// handler that used it, logged with class, handler and what was looked for.
TEST_F(WorldRules, ALookupThatFindsNothingEndsItsHandlerAndNamesWhatWasMissing) {
  Object* spot = world.createObject("Spot", world.createObject("Girl"));
  auto* host = world.createObject("host")->addComponent<Probe>();
  struct Case {
    std::function<void()> look;
    const char* logged;
  } cases[] = {
      {[&] { (void)world.require("Diamonds").name(); }, "no shown object named \"Diamonds\""},
      {[&] { (void)world.requireWithTag("Player").name(); }, "no shown object tagged \"Player\""},
      {[&] { (void)world.require("Girl").requireChild("Arm/Spot").name(); }, "no child \"Arm/Spot\" under \"Girl\""},
  };
  for (const auto& c : cases) {
    world.log().clear();
    journal().clear();
    // Takes the lookup by value for the same lifetime reason. The entry "after" is missing from
    // the expected journal because the failed lookup ends the sequence there.
    host->start([](std::function<void()> look) -> Seq {
      journal().push_back("before");
      look();
      journal().push_back("after");
      co_return;
    }(c.look));
    journal().push_back("caller goes on");
    EXPECT_EQ(journal(), (std::vector<std::string>{"before", "caller goes on"})) << c.logged;
    // The message names the component that hosts the sequence, although the failing code is a free
    // lambda.
    EXPECT_EQ(world.log().count(LogLevel::Error, std::string("Probe.") ), 1) << c.logged;
    EXPECT_EQ(world.log().count(LogLevel::Error, c.logged), 1) << c.logged;
  }
  // What is there is found, and a name of any length is cut in the message.
  EXPECT_EQ(&world.require("Girl").requireChild("Spot"), spot);
  world.log().clear();
  host->start([](World* w) -> Seq {
    (void)w->require(std::string(1 << 20, 'x')).name();
    co_return;
  }(&world));
  // A guard for the two lines below, which read the last log entry.
  ASSERT_EQ(world.log().count(LogLevel::Error, "no shown object named"), 1);
  EXPECT_LT(world.log().lines().back().text.size(), 400u);
  // 1 << 20 is 1048576: the message keeps the length of the name but not its text.
  EXPECT_NE(world.log().lines().back().text.find("(1048576 bytes)"), std::string::npos);
}

TEST_F(WorldRules, TimedCallsRepeatInScaledTimeUntilTheirObjectIsHidden) {
  auto* p = world.createObject("o")->addComponent<Probe>();
  // The first call comes after 0.5 s and the rest follow every 0.25 s.
  p->callRepeating("Ping", 0.5f, 0.25f);
  world.runFrames(60);  // 0.5, 0.75, 1.0
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.Ping"), 3);
  p->object().hide();
  // Hiding cancelled the timer for good, so showing the object again does not revive it and the
  // count stays at 3.
  p->object().show();
  world.runFrames(60);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.Ping"), 3);
}

TEST_F(WorldRules, CrossFadesTakeTheirFirstStepInTheCallAndOpenFromBlack) {
  // Two frame rates, because the first step of a fade depends on the frame length. Each rate gets
  // a world of its own.
  for (int fps : {35, 60}) {
    World w;
    w.app().setTargetFrameRate(fps);
    auto* img = w.createObject("blk")->addComponent<Image>();
    img->color = Color::black();
    w.frame();
    img->crossFadeAlpha(1, 0.01f);
    EXPECT_FLOAT_EQ(img->fadeAlpha(), 1.0f) << fps;  // no longer than a frame: lands at once
    img->crossFadeAlpha(0, 1.0f);
    // One frame's worth has gone already: at 60 frames per second the alpha is 1 - 1/60, about
    // 0.983.
    EXPECT_NEAR(img->fadeAlpha(), 1.0f - 1.0f / fps, 1e-5) << fps;
    img->color = Color::white();  // colour writes leave the fade alone
    EXPECT_NEAR(img->visibleColor().a, 1.0f - 1.0f / fps, 1e-5);
    img->object().hide();  // fades go on while hidden
    // Integer division, so 35 gives 17. The extra 1 in the expected value is the step taken inside
    // the call: 1 - 18/35, about 0.486, and for 60 it is 1 - 31/60, about 0.483.
    int half = fps / 2;
    w.runFrames(half);
    EXPECT_NEAR(img->fadeAlpha(), 1.0f - static_cast<float>(half + 1) / fps, 1e-4) << fps;
    // Runs past the end of the fade, where the alpha must stop at exactly 0 and not go below.
    w.runFor(1.0);
    EXPECT_EQ(img->fadeAlpha(), 0.0f);
  }
}

TEST_F(WorldRules, ClicksArriveNextFrameOnlyOnShownInteractableButtons) {
  Object* target = world.createObject("target");
  target->addComponent<Probe>()->label = "t";
  auto* button = world.createObject("button")->addComponent<Button>();
  // With hasArg set, the binding passes arg to the named method, which the journal shows as
  // "t.Take 7".
  Binding b;
  b.target.reset(target);
  b.method = "Take";
  b.hasArg = true;
  b.arg = 7;
  button->onClick.push_back(b);
  // Queues the click; the handler runs in the next frame, so the journal is still without it on
  // the following line.
  button->click();
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "t.Take 7"), 0);
  world.frame();
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "t.Take 7"), 1);
  button->interactable = false;
  button->click();
  world.frame();
  // Restored before the object is hidden, so that being hidden is the sole reason for the second
  // click to be dropped.
  button->interactable = true;
  button->object().hide();
  button->click();
  world.frame();
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "t.Take 7"), 1);
}

TEST_F(WorldRules, ASceneStartsBeforeItsFirstPhysicsStepsAndClicks) {
  // Two objects: n holds a Probe labelled s, and b holds a Button whose click calls Ping on n,
  // found by name.
  world.registerScene("S", {{"objects", nlohmann::json::array({{{"name", "n"}, {"components", nlohmann::json::array({{{"class", "Probe"}, {"fields", {{"label", "s"}}}}})}},
                                                                 {{"name", "b"}, {"components", nlohmann::json::array({{{"class", "Button"}, {"fields", {{"onClick", nlohmann::json::array({{{"target", "n"}, {"method", "Ping"}}})}}}}})}}})}});
  world.loadScene("S");
  // Clicked before the scene has had a frame, so the click and the component's Start fall into the
  // same one.
  world.findComponent<Button>()->click();
  // Drops what loading wrote, so entry 0 is the first thing the frame does.
  journal().clear();
  world.frame();
  ASSERT_GE(journal().size(), 3u);
  EXPECT_EQ(journal()[0], "s.Start");
  EXPECT_EQ(journal()[1], "s.Ping");
}

TEST(Random, BoundsAndOneDrawPerCall) {
  GeneratorRandom r(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound is excluded for integers, so 3 never comes, whereas a float range may return
    // its upper bound.
    int v = r.rangeInt(1, 3);
    EXPECT_TRUE(v == 1 || v == 2);
    sawLow = sawLow || v == 1;
    float f = r.rangeFloat(0.85f, 1.0f);
    EXPECT_GE(f, 0.85f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow);
  // An empty range returns its lower bound and does not fail.
  EXPECT_EQ(r.rangeInt(5, 5), 5);
  EXPECT_EQ(r.rangeInt(1, 2), 1);
  // 2000 rounds of two draws plus the two above: a range with no choice counts as a call too,
  // which keeps the sequence of draws independent of the bounds.
  EXPECT_EQ(r.calls(), 4002);
  ScriptedRandom s;
  s.pushInt(2);
  // A scripted value outside the asked range throws and is not clamped, so a wrong script shows at
  // once.
  EXPECT_THROW(s.rangeInt(0, 2), std::logic_error);  // 2 is outside [0, 2)
  s.pushFloat(1.0f);
  EXPECT_EQ(s.rangeFloat(0.85f, 1.0f), 1.0f);
}

TEST(SettingsVersion, ChangesWithEveryChangeAndNeverMeetsOtherValues) {
  Settings a, b;
  EXPECT_EQ(a.version(), b.version());  // both the built-in defaults
  // Each object has had one change, yet their versions must differ, so a version cannot be a plain
  // count of changes.
  a.set("storePassword", std::string("one"));
  b.set("storePassword", std::string("two"));
  EXPECT_NE(a.version(), b.version());
  const uint64_t before = a.version();
  EXPECT_THROW(a.loadJson("{\"colour\": 1}", "f"), std::runtime_error);  // refused: nothing changed
  EXPECT_EQ(a.version(), before);
  a.loadJson("{\"bootScene\": \"Menu\"}", "f");
  EXPECT_NE(a.version(), before);
  // A copy holds the same values and therefore keeps the version.
  Settings copy = a;
  EXPECT_EQ(copy.version(), a.version());
}

TEST(SettingsFile, BadSettingsAreNamedAndChangeNothing) {
  Settings s;
  EXPECT_THROW(s.loadJson("{\"bootScene\": 3}", "settings file x.json"), std::runtime_error);
  try {
    // The scene name is valid by itself, but the unknown key rejects the whole file.
    s.loadJson("{\"bootScene\": \"Menu\", \"colour\": 1}", "settings file x.json");
    // Reached if nothing was thrown. FAIL() records the failure and returns, so the catch below
    // cannot swallow it.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("x.json: unknown setting \"colour\""), std::string::npos);
  }
  EXPECT_EQ(s.text("bootScene"), "Boot");  // all or nothing
  EXPECT_THROW(s.loadJson("not json", "f"), std::runtime_error);
  // This is 2^64 - 1, too large for a signed 64-bit integer; 1e400 below is too large for a
  // double. Both are refused and not cut to fit.
  EXPECT_THROW(s.loadJson("{\"screenWidth\": 18446744073709551615}", "f"), std::runtime_error);
  EXPECT_THROW(s.loadJson("{\"screenWidth\": 1e400}", "f"), std::runtime_error);
  s.loadJson("{\"bootScene\": \"Menu\", \"backgroundLoadFrames\": 3}", "f");
  EXPECT_EQ(s.text("bootScene"), "Menu");
  EXPECT_EQ(s.integer("backgroundLoadFrames"), 3);
  // A key that the file leaves out still counts as default after a successful load.
  EXPECT_TRUE(s.isDefault("storePassword"));
}

TEST(SettingsFile, ValuesOutsideTheirRulesAreRefusedNamingTheSetting) {
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"({"storeSalt": "short"})", "\"storeSalt\" must be at least 8 bytes"},
      {R"({"storeSalt": ""})", "\"storeSalt\" must be at least 8 bytes"},
      {R"({"probe": "ftp://example.org/"})", "\"probe\""},
      {R"({"remoteConfig": ""})", "\"remoteConfig\""},
      {R"({"bootScene": ""})", "\"bootScene\""},
      {R"({"bootScene": "../../etc/x"})", "\"bootScene\" must name a scene (no \"/\" or \"..\")"},
      {R"({"screenWidth": 0})", "\"screenWidth\" must be at least 1"},
      {R"({"screenHeight": -4})", "\"screenHeight\" must be at least 1"},
      {R"({"backgroundLoadFrames": 0})", "\"backgroundLoadFrames\" must be at least 1"},
  };
  for (const auto& c : cases) {
    Settings s;
    try {
      // Skips the opening brace of the case and joins the rest to a valid entry, giving
      // {"bootScene": "Menu", "storeSalt": "short"}. That entry shows whether part of a refused
      // file was taken. In the bootScene cases the key appears twice and the later value is the
      // one refused.
      s.loadJson(std::string(R"({"bootScene": "Menu", )") + (c.json + 1), "settings file x.json");
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("settings file x.json: setting " + std::string(c.mentions)), std::string::npos)
          << e.what();
    }
    EXPECT_EQ(s.text("bootScene"), "Boot") << c.json;  // nothing of the file is taken
  }
  Settings s;
  // The text is 7 bytes long, one short of the minimum. A value refused by set() throws
  // invalid_argument, whereas a refused file throws runtime_error.
  EXPECT_THROW(s.set("storeSalt", std::string("7 bytes")), std::invalid_argument);
  s.set("storeSalt", std::string("8 bytes!"));
  // The scheme is accepted in capitals too.
  s.set("probe", std::string("HTTPS://example.org/ping"));
  s.set("remoteConfig", std::string("remote.json"));
  EXPECT_EQ(s.text("storeSalt"), "8 bytes!");
}

TEST(WorldStore, EveryFrameWithChangesIsFlushedToTheDataFolder) {
  auto dir = std::filesystem::temp_directory_path() / ("quorvet-world-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    WorldOptions o;
    o.settings.set("dataFolder", dir.string());
    o.services = makeServices(o.settings);
    World w(std::move(o));
    w.prefs().setInt("Scene", 3);
    // The files are read while this world is still open, so the value must come from the flush of
    // this frame and not from the destructor.
    w.frame();
    // A second store on the folder is refused, so read the files through a copy.
    auto copy = dir.string() + "-copy";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(dir, copy);
    {
      // The inner scope closes the second store before its folder is removed.
      Log log;
      FileStore reread(copy, log);
      EXPECT_EQ(reread.getInt("Scene"), 3);
    }
    std::filesystem::remove_all(copy);
  }
  std::filesystem::remove_all(dir);
}

// A slow physics step: each sets the counter it has reached.
class SlowStep : public Component {
  ENGINE_COMPONENT(SlowStep)
 public:
  int done = 0;
  void FixedUpdate() override {
    // Stores the count before the sleep, so the saved number and done agree whichever step the
    // stop arrives in.
    world().prefs().setInt("StepsDone", ++done);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  static void Describe(ClassDef<SlowStep>&) {}
};
ENGINE_CLASS(SlowStep)

// A stop requested from another thread (as a signal handler does) ends even a
// frame of 1,500 slow physics steps within a second, and what was set is saved.
TEST(WorldStore, AStopRequestEndsALongFrameWithinASecondAndTheStoreIsFlushed) {
  auto dir = std::filesystem::temp_directory_path() / ("quorvet-world-stop-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  int done = 0;
  {
    WorldOptions o;
    o.settings.set("dataFolder", dir.string());
    o.services = makeServices(o.settings);
    World w(std::move(o));
    auto* slow = w.createObject("slow")->addComponent<SlowStep>();
    w.frame();  // started
    // Written by the other thread and read here only after join(), which orders the two accesses;
    // reading it earlier would be a data race.
    std::chrono::steady_clock::time_point asked;
    std::thread stopper([&] {
      // Time for some steps of 20 ms to run first, so that done is above 0 when the stop comes.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      asked = std::chrono::steady_clock::now();
      w.requestStop();
    });
    w.frame(30 * kTicksPerSecond);  // 1,500 steps of 20 ms: half a minute unless stopped
    // Taken before the join so that waiting for the thread is not counted as part of the frame.
    const auto returned = std::chrono::steady_clock::now();
    stopper.join();
    EXPECT_LT(returned - asked, std::chrono::seconds(1));
    done = slow->done;
    EXPECT_GT(done, 0);
    // Fewer than all the steps shows that the stop cut the frame short; the fast return alone
    // would not say how far it got.
    EXPECT_LT(done, 1500);
    auto copy = dir.string() + "-copy";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(dir, copy);
    {
      Log log;
      FileStore reread(copy, log);
      EXPECT_EQ(reread.getInt("StepsDone"), done);  // flushed by the stopped frame itself
    }
    std::filesystem::remove_all(copy);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

#include "engine/services/HttpProbe.h"
#include "engine/services/RemoteConfig.h"

namespace {

TEST(WorldServices, DefaultSettingsBootOfflinePastProbeAndRemoteWait) {
  World world;
  HttpResult r = world.httpProbe().get(world.probeAddress());
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.status, 200);
  // A value the callback is not expected to deliver, so -1 means that it has not run yet.
  int origin = -1;
  world.remoteConfig().subscribe([&](int o, int) { origin = o; });
  world.frame();
  world.remoteConfig().fetch({}, {});
  EXPECT_EQ(origin, -1);  // never inside the fetch
  world.frame();
  // The result arrives one frame after the fetch, through the subscription.
  EXPECT_EQ(origin, 2);
  // The fallback is 0, so reading 1 proves that the value came from the configuration.
  EXPECT_EQ(world.remoteConfig().getInt("Vursion", 0), 1);
}

}  // namespace
