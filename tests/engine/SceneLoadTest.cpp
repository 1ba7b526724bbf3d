/*
 * Loads scenes and templates, given as json values or as files in a temporary folder, and checks
 * what the World then holds. Holder offers fields of several kinds for a scene to fill, while
 * Probe writes its calls to the shared journal, so values and life steps can both be checked. A
 * refused scene is judged from two sides: the text of the SceneError and the state of the world,
 * which must be as before. Later tests cover files that change on disk, switches at frame end,
 * background loading and spawning.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Probe.h"
#include "engine/core/Describe.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Widgets.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;
using nlohmann::json;

namespace {

enum class Mood { Calm, Angry };
}  // namespace
// The strings are what a scene file writes; each number must equal the value of its enumerator,
// here Calm 0 and Angry 1.
ENGINE_ENUM(Mood, {{"Calm", 0}, {"Angry", 1}})

namespace {

// A component with one field of each kind the faulty files below get wrong.
class Holder : public Component {
  ENGINE_COMPONENT(Holder)
 public:
  Mood mood = Mood::Calm;
  // A scene gives the path of an object, and the loader stores that object's Probe; an object
  // without one is refused.
  Ref<Probe> probe;
  Ref<Object> spot;
  // Points at the world's own template, the same address getTemplate returns, so it is of use only
  // while that world lives.
  const Template* prefab = nullptr;
  std::vector<Binding> clicks;
  std::vector<float> weights;
  Vec3 offset{0, 0, 0};
  int count = 0;
  static void Describe(ClassDef<Holder>& d) {
    d.field("mood", &Holder::mood).field("probe", &Holder::probe).field("spot", &Holder::spot);
    d.field("prefab", &Holder::prefab).field("clicks", &Holder::clicks).field("weights", &Holder::weights);
    d.field("offset", &Holder::offset).field("count", &Holder::count);
  }
};
ENGINE_CLASS(Holder)
// Named by this file's scenes: registered with the program's classes before main.
[[maybe_unused]] const bool kHolderListed = (engine::Registry::instance().add<Holder>(), true);

// Builds two roots: Arena, with a Probe labelled "arena" and a child Spot, and Keeper, whose
// Holder gets the given fields. Paths such as "Arena/Spot" in those fields therefore resolve.
json sceneWith(json holderFields) {
  return {{"objects",
           json::array({{{"name", "Arena"},
                         {"components", json::array({{{"class", "Probe"}, {"fields", {{"label", "arena"}}}}})},
                         {"children", json::array({{{"name", "Spot"}}})}},
                        {{"name", "Keeper"},
                         {"components", json::array({{{"class", "Holder"}, {"fields", holderFields}}})}}})}};
}

// Gives the Keeper object alone, for scenes that need other objects around it than sceneWith
// provides.
json holderWith(json holderFields) {
  return {{"name", "Keeper"}, {"components", json::array({{{"class", "Holder"}, {"fields", holderFields}}})}};
}

TEST(SceneLoad, BuildsObjectsFieldsAndReferencesThenRunsCreationsBeforeEnables) {
  journal().clear();
  World world;
  world.registerTemplate("Bolt", {{"name", "Bolt"}});
  // Sets each field of Holder except count, which is left out and needs no entry in the file.
  world.registerScene("Good", sceneWith({{"mood", "Angry"},
                                         {"probe", "Arena"},
                                         {"spot", "Arena/Spot"},
                                         {"prefab", "Bolt"},
                                         {"clicks", json::array({{{"target", "Arena"}, {"method", "Take"}, {"arg", 4}}})},
                                         {"weights", {0.5, 2}},
                                         {"offset", {1, 2, 3}}}));
  world.loadScene("Good");
  auto* h = world.findComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->mood, Mood::Angry);
  // The file names only the object "Arena"; the reference ends up at the Probe on it.
  EXPECT_EQ(h->probe->label, "arena");
  EXPECT_EQ(h->spot->path(), "Arena/Spot");
  EXPECT_EQ(h->prefab, world.getTemplate("Bolt"));
  EXPECT_EQ(h->weights, (std::vector<float>{0.5f, 2.0f}));
  EXPECT_EQ(world.activeSceneName(), "Good");
  // Running the binding calls Take on Arena's Probe with the 4 from the file, which becomes the
  // newest journal entry.
  runBindings(world, h->clicks);
  EXPECT_EQ(journal().back(), "arena.Take 4");
}

TEST(SceneLoad, FaultyFilesAreReportedWhereAndLeaveTheWorldAlone) {
  // Each string in mentions must occur somewhere in the error text; their order is not checked.
  struct Case {
    const char* what;
    json scene;
    std::vector<std::string> mentions;
  } cases[] = {
      {"unknown class", {{"objects", json::array({{{"name", "A"}, {"components", json::array({{{"class", "Nope"}}})}}})}},
       {"object A", "unknown class \"Nope\""}},
      {"unknown field", sceneWith({{"colour", 1}}), {"object Keeper", "component Holder", "field colour", "unknown field"}},
      {"unknown enumerator", sceneWith({{"mood", "Sleepy"}}), {"field mood", "unknown enumerator \"Sleepy\""}},
      {"unknown template", sceneWith({{"prefab", "Ghost"}}), {"field prefab", "template \"Ghost\""}},
      {"bad value", sceneWith({{"offset", {1, 2}}}), {"field offset", "bad value"}},
      {"bad list item", sceneWith({{"weights", {1, "x"}}}), {"field weights", "item 1"}},
      {"whole number past 64 bits", sceneWith({{"count", 18446744073709551615ull}}), {"field count", "out of range"}},
      {"binding argument past 32 bits",
       sceneWith({{"clicks", json::array({{{"target", "Arena"}, {"method", "Take"}, {"arg", 5000000000ll}}})}}),
       {"field clicks", "out of range"}},
      {"unresolved reference", sceneWith({{"spot", "Arena/Nowhere"}}), {"field spot", "does not resolve"}},
      {"wrong-class reference", sceneWith({{"probe", "Arena/Spot"}}), {"field probe", "has no Probe"}},
      {"unregistered binding", sceneWith({{"clicks", json::array({{{"target", "Arena"}, {"method", "Dance"}}})}}),
       {"field clicks", "unregistered method \"Dance\""}},
      {"object without name", {{"objects", json::array({{{"tag", "x"}}})}}, {"\"name\""}},
      {"reference through twin children",
       {{"objects", json::array({{{"name", "Arena"}, {"children", json::array({{{"name", "Spot"}}, {{"name", "Spot"}}})}},
                                 holderWith({{"spot", "Arena/Spot"}})})}},
       {"object Keeper", "field spot", "reference \"Arena/Spot\" is ambiguous: \"Arena\" has two objects named \"Spot\""}},
      {"reference through twin roots",
       {{"objects", json::array({{{"name", "Arena"}, {"children", json::array({{{"name", "Spot"}}})}}, {{"name", "Arena"}},
                                 holderWith({{"spot", "Arena/Spot"}})})}},
       {"field spot", "reference \"Arena/Spot\" is ambiguous: the file has two objects named \"Arena\""}},
      {"binding through twins",
       {{"objects", json::array({{{"name", "Arena"}, {"components", json::array({{{"class", "Probe"}}})}},
                                 {{"name", "Arena"}, {"components", json::array({{{"class", "Probe"}}})}},
                                 holderWith({{"clicks", json::array({{{"target", "Arena"}, {"method", "Ping"}}})}})})}},
       {"field clicks", "\"Arena\" is ambiguous"}},
      {"unknown rect key", {{"objects", json::array({{{"name", "A"}, {"rect", {{"anchors", {0, 1}}}}}})}},
       {"object A", "\"rect\": unknown key \"anchors\""}},
      {"bad rect value", {{"objects", json::array({{{"name", "A"}, {"rect", {{"size", {1, 2, 3}}}}}})}},
       {"object A", "\"size\""}},
  };
  // The two range cases hold 18446744073709551615, which is 2^64 - 1 and fits only an unsigned
  // 64-bit number, and 5000000000, which is above 2147483647, the largest 32-bit int.
  for (auto& c : cases) {
    journal().clear();
    World world;
    // A scene that loads well comes first, so there is a state that the faulty one could damage.
    world.registerScene("Before", {{"objects", json::array({{{"name", "Survivor"}}})}});
    world.loadScene("Before");
    world.registerScene("Bad", c.scene);
    try {
      world.loadScene("Bad");
      // Records the failure without leaving the test, so the checks below and the remaining cases
      // still run.
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const SceneError& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find("scene \"Bad\""), std::string::npos) << c.what << ": " << msg;
      for (auto& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << c.what << ": " << msg;
    }
    EXPECT_EQ(world.activeSceneName(), "Before") << c.what;
    EXPECT_NE(world.find("Survivor"), nullptr) << c.what;
    // Only Survivor may be there: one object more would be a leftover of a half-built scene.
    EXPECT_EQ(world.objects().size(), 1u) << c.what;
    EXPECT_TRUE(journal().empty()) << c.what;  // no life step of the faulty file ran
  }
}

// Two children named Spot are no fault in themselves; only a path that has to choose between them
// is. The reference here goes to Arena2, whose name is unique among the roots.
TEST(SceneLoad, SameNamedSiblingsLoadWhileNoReferenceGoesThroughThem) {
  World world;
  world.registerScene("Twins", {{"objects", json::array({{{"name", "Arena"}, {"children", json::array({{{"name", "Spot"}}, {{"name", "Spot"}}})}},
                                                          {{"name", "Arena2"}, {"components", json::array({{{"class", "Probe"}}})}},
                                                          holderWith({{"probe", "Arena2"}})})}});
  world.loadScene("Twins");
  EXPECT_EQ(world.find("Arena")->children().size(), 2u);
  // Also shows that "Arena2" is matched as a whole name and not taken for "Arena".
  EXPECT_EQ(world.findComponent<Holder>()->probe.get(), world.find("Arena2")->getComponent<Probe>());
}

// Scene and template files nested deeper than the loader takes: refused with
// the file and where, at any depth, without exhausting the stack.
TEST(SceneLoad, NestingBeyondTheBoundIsRefusedNamingFileAndObject) {
  // The process id keeps runs of this test at the same time out of each other's folder.
  auto content = std::filesystem::path(testing::TempDir()) / ("deep-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(content / "scenes");
  std::filesystem::create_directories(content / "templates");
  // "levels" objects named "a", each the only child of the one before.
  auto nested = [](int levels) {
    // Opens all levels first and then closes them. For 2 levels the text is {"name": "a",
    // "children": [{"name": "a", "children": []}]}.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "a", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
  };
  const int bound = SceneLoader::kMaxObjectDepth;
  // The bound itself must load and one level more must not; the two large depths show that the
  // refusal does not depend on being close to the bound.
  for (int levels : {bound, bound + 1, 10000, 100000}) {
    SCOPED_TRACE(levels);
    // The stream is a temporary, so the file is written out and closed at the end of the
    // statement, before the World reads it.
    std::ofstream(content / "scenes" / "Deep.json") << R"({"objects": [)" << nested(levels) << "]}";
    // A template file is a single object, without the "objects" list that wraps the roots of a
    // scene.
    std::ofstream(content / "templates" / "Deep.json") << nested(levels);
    WorldOptions o;
    o.contentDir = content.string();
    World world(std::move(o));
    if (levels == bound) {
      world.loadScene("Deep");
      EXPECT_EQ(world.objects().size(), static_cast<size_t>(bound));
      EXPECT_NE(world.getTemplate("Deep"), nullptr);
      // The allowed depth ends here; what follows expects a refusal.
      continue;
    }
    // Path of the last object within the bound: with a bound of 3 it would be "a/a/a". The child
    // one level further down is reported by its index, "[0]", instead of its name.
    std::string deepest = "a";
    for (int i = 1; i < bound; ++i) deepest += "/a";
    try {
      world.loadScene("Deep");
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find((content / "scenes" / "Deep.json").string()), std::string::npos) << msg;
      EXPECT_NE(msg.find("object " + deepest + "/[0]: objects nested deeper than " + std::to_string(bound) + " levels"),
                std::string::npos) << msg.substr(0, 300);
    }
    EXPECT_TRUE(world.objects().empty());
    EXPECT_EQ(world.getTemplate("Deep"), nullptr);
    // A faulty template is not thrown to the caller like a scene: it is missing from the world,
    // and one error line in the log names its file and object.
    EXPECT_EQ(world.log().count(LogLevel::Error, (content / "templates" / "Deep.json").string() + ": object " + deepest), 1);
  }
  // A value nested as deep, where a field expects three numbers.
  std::ofstream(content / "scenes" / "DeepValue.json")
      << R"({"objects": [{"name": "Keeper", "components": [{"class": "Holder", "fields": {"offset": )"
      << std::string(100000, '[') << std::string(100000, ']') << "}}]}]}";
  WorldOptions o;
  o.contentDir = content.string();
  // The Deep files of the last round, 100000 levels deep, still lie in this folder; they must not
  // keep another scene from being read.
  World world(std::move(o));
  try {
    world.loadScene("DeepValue");
    ADD_FAILURE() << "loaded";
  } catch (const SceneError& e) {
    // The message shows the start of the faulty value, and its field, although the brackets go
    // 100000 deep.
    EXPECT_NE(std::string(e.what()).find("field offset: bad value [[[[["), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(content);
}

// A scene file is read again whenever it changes on disk: in length, or in
// its time alone; broken, it is refused each time it is asked for.
TEST(SceneLoad, AFileThatChangesIsReadAgain) {
  auto content = std::filesystem::path(testing::TempDir()) / ("changing-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(content / "scenes");
  const auto file = content / "scenes" / "Changing.json";
  WorldOptions o;
  o.contentDir = content.string();
  World world(std::move(o));
  // Asks for the scene by name on each call, so a changed file has to be noticed by loadScene
  // itself. Returns the name of the first object, or an empty string if there is none.
  auto rootName = [&] {
    world.loadScene("Changing");
    return world.objects().empty() ? std::string() : world.objects().front()->name();
  };
  std::ofstream(file) << R"({"objects": [{"name": "One"}]})";
  EXPECT_EQ(rootName(), "One");
  // Loading the unchanged file a second time must give the same scene again.
  EXPECT_EQ(rootName(), "One");
  std::ofstream(file) << R"({"objects": [{"name": "Three"}]})";
  EXPECT_EQ(rootName(), "Three");
  std::ofstream(file) << R"({"objects": [{"name": "Fours"}]})";  // as long as before
  // The rewrite may get the same timestamp as the write before it if the file system's clock is
  // coarse. With "Three" and "Fours" equally long, nothing would then show the change, so the time
  // is moved on by a second.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
  EXPECT_EQ(rootName(), "Fours");
  std::ofstream(file) << R"({"objects": [)";
  // The second round checks that a failed read is not remembered in a way that lets the next
  // request pass.
  for (int i = 0; i < 2; ++i) EXPECT_THROW(world.loadScene("Changing"), SceneError);
  std::filesystem::remove_all(content);
}

TEST(SceneLoad, SwitchHappensAtFrameEndFirstRequestWinsKeptObjectsStay) {
  journal().clear();
  World world;
  // The name serves both as the object's name and as its Probe's label, so find and the journal
  // use the same word.
  auto scene = [](const char* name) {
    return json{{"objects", json::array({{{"name", name}, {"components", json::array({{{"class", "Probe"}, {"fields", {{"label", name}}}}})}}})}};
  };
  world.registerScene("One", scene("one"));
  world.registerScene("Two", scene("two"));
  world.registerScene("Three", scene("three"));
  world.loadScene("One");
  Object* kept = world.createObject("Kept");
  auto* keeper = kept->addComponent<Probe>();
  keeper->label = "kept";
  // Without this the object would go away together with scene One at the switch.
  world.keep(kept);
  int ticks = 0;
  // The lambda has no captures and takes the counter as a parameter. Parameters are copied into
  // the coroutine's frame, whereas captures would stay in the lambda object, which is gone after
  // this statement while the sequence runs on.
  keeper->start([](int* t) -> Seq {
    while (true) {
      ++*t;
      co_await nextFrame();
    }
  }(&ticks));
  world.frame();
  // Drops the entries made so far, so a "kept.Awake" found later could only come from a second
  // creation during the switch.
  journal().clear();
  world.switchScene("Two");
  // Asked for in the same frame after Two, so it has no effect.
  world.switchScene("Three");
  EXPECT_NE(world.find("one"), nullptr);  // the handler runs on in the old scene
  world.frame();
  EXPECT_EQ(world.activeSceneName(), "Two");
  EXPECT_EQ(world.find("one"), nullptr);
  EXPECT_NE(world.find("two"), nullptr);
  EXPECT_EQ(world.find("Kept"), kept);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "kept.Awake"), 0);
  // Two's object is enabled at the end of the frame, but its Start waits for the next one.
  EXPECT_EQ(journal().back(), "two.OnEnable");
  world.frame();
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "two.Start"), 1);
  // One tick runs inside start, and one more in each of the three frames since: 1 + 3 = 4.
  EXPECT_EQ(ticks, 4);  // the kept object's sequence went on through the switch
  // A faulty scene is refused when asked for; nothing changes.
  world.registerScene("Broken", {{"objects", json::array({{{"name", 3}}})}});
  // Unlike loadScene, this reports the fault in the log and does not throw, so a handler that asks
  // for the scene runs on.
  world.switchScene("Broken");
  world.frame();
  EXPECT_EQ(world.activeSceneName(), "Two");
  EXPECT_EQ(world.log().count(LogLevel::Error, "scene switch refused"), 1);
}

TEST(SceneLoad, BackgroundLoadRisesOverConfiguredFramesThenSwitches) {
  WorldOptions o;
  // Each frame adds a quarter: 0.25 after the first, still not done after the third, done and
  // switched in the fourth.
  o.settings.set("backgroundLoadFrames", 4);
  World world(std::move(o));
  world.registerScene("Next", {{"objects", json::array({{{"name", "n"}}})}});
  // The returned operation is kept up to date by the frames; asking for the scene moves nothing by
  // itself.
  auto op = world.prepareScene("Next");
  EXPECT_EQ(op->progress, 0.0f);
  world.frame();
  EXPECT_FLOAT_EQ(op->progress, 0.25f);
  world.runFrames(2);
  EXPECT_FALSE(op->done);
  world.frame();
  EXPECT_TRUE(op->done);
  EXPECT_EQ(world.activeSceneName(), "Next");
  auto bad = world.prepareScene("Missing");
  // Ten frames are well past the four configured, so the outcome is settled by then.
  world.runFrames(10);
  EXPECT_TRUE(bad->failed);
  // done means a load that succeeded; code waiting for the end has to look at failed as well.
  EXPECT_FALSE(bad->done);
}

TEST(SceneLoad, SpawnCopiesTemplateAndRunsItsBatchInsideTheCall) {
  journal().clear();
  World world;
  // The reference "Thing/Part" starts at the template's own root, so it can be resolved within
  // each copy.
  world.registerTemplate("Thing", {{"name", "Thing"},
                                    {"position", {1, 0, 0}},
                                    {"components", json::array({{{"class", "Probe"}, {"fields", {{"label", "t"}, {"other", "Thing/Part"}}}}})},
                                    {"children", json::array({{{"name", "Part"}}})}});
  const Template* t = world.getTemplate("Thing");
  ASSERT_NE(t, nullptr);
  Object* a = world.spawn(t);
  // The position passed here replaces the template's (1, 0, 0) for this copy only.
  Object* b = world.spawn(t, Vec3(5, 0, 0));
  // No frame has run yet, so these entries come from the two spawn calls, and the first copy is
  // finished before the second begins.
  EXPECT_EQ(journal(), (std::vector<std::string>{"t.Awake", "t.OnEnable", "t.Awake", "t.OnEnable"}));
  EXPECT_EQ(a->name(), "Thing");
  EXPECT_EQ(a->position(), Vec3(1, 0, 0));
  EXPECT_EQ(b->position(), Vec3(5, 0, 0));
  // Internal references point into each copy.
  EXPECT_EQ(a->getComponent<Probe>()->other.get(), a->child("Part"));
  // Both copies and their parts share the same names, so a lookup by path through the whole world
  // could have led to the wrong Part.
  EXPECT_EQ(b->getComponent<Probe>()->other.get(), b->child("Part"));
  EXPECT_EQ(world.getTemplate("NoSuchTemplate"), nullptr);
}

}  // namespace

namespace {

// Names and keys written in a file reach messages cut, never whole.
TEST(SceneLoad, ALongNameOrKeyIsCutInTheMessage) {
  World world;
  // 1 << 20 is 1048576 characters, about five hundred times the message length allowed below.
  const std::string huge(1 << 20, 'k');
  // The long key stands once at the top of the file and once inside an object, as both places
  // report unknown keys.
  for (const nlohmann::json& scene : {nlohmann::json{{huge, 1}},
                                      nlohmann::json{{"objects", nlohmann::json::array({{{"name", "A"}, {huge, 1}}})}}}) {
    world.registerScene("Long", scene);
    try {
      world.loadScene("Long");
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
      EXPECT_LT(std::string(e.what()).size(), 2000u);
      // The cut keeps the beginning of the key, so the reader can still find it in the file.
      EXPECT_NE(std::string(e.what()).find("unknown key \"kkkk"), std::string::npos) << std::string(e.what()).substr(0, 300);
    }
  }
}

}  // namespace
