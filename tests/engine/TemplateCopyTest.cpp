// Template copies placed by scene files: the part is written once, each copy
// gets its own name, transform and field overrides, and a faulty copy is
// refused with the whole file.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Probe.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Widgets.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;
using nlohmann::json;

namespace {

// A two-part creature: the root's probe points at its own label.
json creatureTemplate() {
  // The probe's reference starts with the template's own root name, "Creature/Label". In a copy
  // with another name it must still lead to that copy's label. XP starts hidden so that an
  // override can be seen to show it.
  return json::parse(R"({"name": "Creature", "position": [0, 0, 5],
    "components": [{"class": "Probe", "fields": {"label": "creature", "value": 1, "other": "Creature/Label"}}],
    "children": [{"name": "Label", "components": [{"class": "Probe", "fields": {"label": "label"}}],
                  "children": [{"name": "XP", "shown": false}]}]})");
}

// Empties the journal, which is shared between tests, so lines left by an earlier test cannot be
// counted. Returns the world it was given.
World& freshWorld(World& w) {
  journal().clear();
  w.registerTemplate("Creature", creatureTemplate());
  return w;
}

TEST(TemplateCopy, CopiesTakeTheirOwnNamesOverridesAndReferences) {
  World world;
  freshWorld(world);
  // Override keys are relative to the copy: "Label/XP" names an object below its root, "Probe" a
  // component on the root, and "Label:Probe" a component on a descendant. References inside the
  // overrides and added components are scene paths instead, such as "Arena/Zadeshish/Label/XP".
  // The second copy overrides only its name, so it shows what the template supplies.
  world.registerScene("Arena", json::parse(R"({"objects": [
    {"name": "Spot"},
    {"name": "Arena", "children": [
      {"template": "Creature", "name": "Zadeshish", "position": [1, 2, 3],
       "objects": {"Label/XP": {"shown": true}},
       "fields": {"Probe": {"label": "zade", "other": "Spot"}, "Label:Probe": {"value": 7}},
       "components": [{"class": "Probe", "fields": {"label": "extra", "other": "Arena/Zadeshish/Label/XP"}}],
       "children": [{"name": "Body"}]},
      {"template": "Creature", "name": "e_Quarox"}]},
    {"name": "Keeper", "components": [{"class": "Probe", "fields": {"label": "keeper", "other": "Arena/e_Quarox/Label"}}]}
  ]})"));
  world.loadScene("Arena");

  Object* zade = world.find("Zadeshish");
  Object* quarox = world.find("e_Quarox");
  ASSERT_NE(zade, nullptr);
  ASSERT_NE(quarox, nullptr);
  EXPECT_EQ(zade->path(), "Arena/Zadeshish");
  EXPECT_EQ(zade->localPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(quarox->localPosition(), Vec3(0, 0, 5));  // the template's own
  EXPECT_TRUE(zade->child("Label/XP")->shown());
  EXPECT_FALSE(quarox->child("Label/XP")->shown());
  ASSERT_NE(zade->child("Body"), nullptr);

  // The template's probe comes first and the one added by the copy second; the checks below rely
  // on that order.
  auto probes = zade->getComponents<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->label, "zade");
  EXPECT_EQ(probes[0]->value, 1);               // not overridden: the template's
  EXPECT_EQ(probes[0]->other.get(), world.find("Spot"));  // the override's reference wins
  EXPECT_EQ(probes[1]->label, "extra");
  // The added component finds the object through the copy's new name, not through "Creature".
  EXPECT_EQ(probes[1]->other.get(), zade->child("Label/XP"));
  EXPECT_EQ(zade->child("Label")->getComponent<Probe>()->value, 7);

  // The template's own reference goes to each copy's own label.
  EXPECT_EQ(quarox->getComponent<Probe>()->other.get(), quarox->child("Label"));
  // An object outside the copy can point into it, by the path the copy has in the scene.
  EXPECT_EQ(world.find("Keeper")->getComponent<Probe>()->other.get(), quarox->child("Label"));
}

// Copies two levels deep: a scene places pens, and each pen places creatures. "Pen/B" is written
// with the template's root name, yet it must mean North's B in North and South's B in South.
TEST(TemplateCopy, TemplatesPlaceCopiesOfOtherTemplates) {
  World world;
  freshWorld(world);
  // A pen of two creatures; the pen's button calls the second one's label.
  world.registerTemplate("Pen", json::parse(R"({"name": "Pen", "children": [
    {"template": "Creature", "name": "A", "fields": {"Probe": {"other": "Pen/B"}}},
    {"template": "Creature", "name": "B"},
    {"name": "Call", "components": [{"class": "Button",
      "fields": {"onClick": [{"target": "Pen/B/Label", "method": "Take", "arg": 3}]}}]}]})"));
  // Two pens, because with a single one a reference that always led to the first pen would go
  // unnoticed.
  world.registerScene("Farm", json::parse(R"({"objects": [
    {"template": "Pen", "name": "North"}, {"template": "Pen", "name": "South"}]})"));
  world.loadScene("Farm");

  for (const char* pen : {"North", "South"}) {
    Object* p = world.find(pen);
    ASSERT_NE(p, nullptr) << pen;
    // A's reference is overridden by the pen and leads to its sibling, while B keeps the
    // creature's own reference to its label.
    EXPECT_EQ(p->child("A")->getComponent<Probe>()->other.get(), p->child("B")) << pen;
    EXPECT_EQ(p->child("B")->getComponent<Probe>()->other.get(), p->child("B/Label")) << pen;
  }
  // Drops what loading wrote, so the count below covers the click alone.
  journal().clear();
  world.find("South")->child("Call")->getComponent<Button>()->click();
  world.frame();
  // All the labels write the same text, so a count of 1 shows that the click reached one label and
  // not those of several copies.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "label.Take 3"), 1);

  // A spawned template copies its copies with their references alike.
  Object* spawned = world.spawn(world.getTemplate("Pen"));
  // Spawning starts from the registered template and not from a placed pen, so references have to
  // be resolved anew for this copy.
  EXPECT_EQ(spawned->child("A")->getComponent<Probe>()->other.get(), spawned->child("B"));
}

TEST(TemplateCopy, FaultyCopiesAreRefusedWithTheFile) {
  struct Case {
    const char* what;
    json copy;
    // Every fragment has to appear in the one error message, so a case checks the place named as
    // well as the reason.
    std::vector<std::string> mentions;
  } cases[] = {
      {"unknown template", {{"template", "Ghost"}}, {"object 1", "unknown template \"Ghost\""}},
      {"unknown key", {{"template", "Creature"}, {"colour", 1}}, {"template \"Creature\"", "unknown key \"colour\""}},
      {"bad override value", {{"template", "Creature"}, {"name", "Z"}, {"fields", {{"Probe", {{"value", "x"}}}}}},
       {"object Z", "component Probe", "field value", "bad value"}},
      {"unknown override field", {{"template", "Creature"}, {"fields", {{"Label:Probe", {{"colour", 1}}}}}},
       {"object Creature/Label", "component Probe", "field colour", "unknown field"}},
      {"override reference outside the file", {{"template", "Creature"}, {"fields", {{"Probe", {{"other", "Nowhere"}}}}}},
       {"field other", "\"Nowhere\" does not resolve"}},
      {"no such object", {{"template", "Creature"}, {"fields", {{"Tail:Probe", {{"value", 1}}}}}},
       {"no object \"Tail\""}},
      {"no such component", {{"template", "Creature"}, {"fields", {{"Label/XP:Probe", {{"value", 1}}}}}},
       {"object Creature/Label/XP", "no component Probe"}},
      {"ambiguous override", {{"template", "Twins"}, {"fields", {{"Probe", {{"value", 1}}}}}},
       {"object Twins", "2 components Probe", "ambiguous"}},
      {"bad descendant property", {{"template", "Creature"}, {"objects", {{"Label", {{"shown", 3}}}}}},
       {"object Creature/Label", "\"shown\""}},
      {"faulty template", {{"template", "Broken"}}, {"faulty template \"Broken\"", "field other", "does not resolve"}},
      {"template placing itself", {{"template", "Loop"}}, {"faulty template \"Loop\"", "places a copy of itself"}},
  };
  // Each case gets its own world, so a refused file cannot affect the next case.
  for (auto& c : cases) {
    World world;
    freshWorld(world);
    world.registerTemplate("Twins", json::parse(
        R"({"name": "Twins", "components": [{"class": "Probe"}, {"class": "Probe"}]})"));
    // A template reaches only its own objects.
    world.registerTemplate("Broken", json::parse(
        R"({"name": "Broken", "components": [{"class": "Probe", "fields": {"other": "Spot"}}]})"));
    // The cycle takes two steps, Loop to Ring and back to Loop, so comparing a template only with
    // its direct children would miss it.
    world.registerTemplate("Loop", json::parse(R"({"name": "Loop", "children": [{"template": "Ring"}]})"));
    world.registerTemplate("Ring", json::parse(R"({"name": "Ring", "children": [{"template": "Loop"}]})"));
    // A good scene is active first, to show that a refused file leaves it in place.
    world.registerScene("Before", {{"objects", json::array({{{"name", "Survivor"}}})}});
    world.loadScene("Before");
    // The copy follows Spot, so its index counted from 0 is 1. That is why a copy without a name
    // is reported as "object 1".
    world.registerScene("Bad", {{"objects", json::array({{{"name", "Spot"}}, c.copy})}});
    journal().clear();
    try {
      world.loadScene("Bad");
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const SceneError& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find("scene \"Bad\""), std::string::npos) << c.what << ": " << msg;
      for (auto& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << c.what << ": " << msg;
    }
    EXPECT_EQ(world.activeSceneName(), "Before") << c.what;
    EXPECT_NE(world.find("Survivor"), nullptr) << c.what;
    // Nothing was written since the clear, so no probe left a trace: neither one from the refused
    // scene nor one from a scene being torn down.
    EXPECT_TRUE(journal().empty()) << c.what;
  }
}

}  // namespace

namespace {

// Templates that each place two copies of the next double the objects at
// every step: a chain whose expansion passes the bound is refused, naming
// the file, before anything is built (30 steps would be a billion objects),
// while one below it loads.
TEST(TemplateCopy, ExpansionPastTheObjectBoundIsRefusedBeforeBuilding) {
  // T0 is one object and each later template is one object plus two copies of the one before,
  // giving 1, 3, 7 and so on: template k expands to 2^(k+1) - 1 objects. The JSON itself grows by
  // only a few entries per step.
  auto chain = [](World& w, int steps) {
    w.registerTemplate("T0", json::parse(R"({"name": "Leaf"})"));
    for (int k = 1; k <= steps; ++k) {
      const std::string next = "T" + std::to_string(k - 1);
      w.registerTemplate("T" + std::to_string(k),
                         {{"name", "N"}, {"children", json::array({{{"template", next}}, {{"template", next}}})}});
    }
  };
  {
    World world;
    chain(world, 10);  // 2^11 - 1 objects
    world.registerScene("Fine", {{"objects", json::array({{{"template", "T10"}}})}});
    world.loadScene("Fine");
    EXPECT_EQ(world.objects().size(), 2047u);
  }
  World world;
  // T30 would expand to 2^31 - 1 objects, so this ends quickly only if the size is worked out
  // without building them.
  chain(world, 30);
  world.registerScene("Before", {{"objects", json::array({{{"name", "Survivor"}}})}});
  world.loadScene("Before");
  const std::string bound = "would number more than " + std::to_string(SceneLoader::kMaxObjects);
  // Registering a template that is too large does not throw. It logs an error, and the template
  // then cannot be fetched.
  EXPECT_EQ(world.getTemplate("T30"), nullptr);
  EXPECT_EQ(world.log().count(LogLevel::Error, "template \"T30\": its objects, template copies expanded, " + bound), 1);
  // A scene of many small copies is counted whole.
  json many = json::array();
  // Each T11 is accepted on its own with 2^12 - 1 = 4095 objects; only the sum of 245700 passes
  // the bound. The error therefore names the scene and not a template.
  for (int i = 0; i < 60; ++i) many.push_back({{"template", "T11"}});  // 60 * 4095 objects
  world.registerScene("Many", {{"objects", many}});
  try {
    world.loadScene("Many");
    FAIL() << "a scene past the bound loaded";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("scene \"Many\": its objects"), std::string::npos) << e.what();
  }
  EXPECT_EQ(world.activeSceneName(), "Before");
  // Only Survivor is left, so no part of the refused scene was added.
  EXPECT_EQ(world.objects().size(), 1u);
}

}  // namespace
