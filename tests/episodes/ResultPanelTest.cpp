// The menu's prologue result panel over the menu scene, after each ending,
// and the creature's material swap over a small creature built in code.
#include <gtest/gtest.h>

#include "PrologueStage.h"
#include "engine/render/Renderer.h"
#include "episodes/prologue/MaterialChange.h"
#include "episodes/prologue/NewAssets1.h"
#include "episodes/prologue/ResultPanel.h"
#include "frontend/MenuManager.h"

using namespace engine;
using namespace prologuetest;

namespace {

// Rebuilds by hand what an ending leaves behind, the results holder and the "Played" flag, then
// loads the menu and reads which marks the panel shows as world time runs. Both are put in place
// before the load, where the panel can find them. The second fixture registers a small scene of
// its own and checks the material swap by comparing material pointers, so a restored material must
// be the very one taken away. The last test repeats the swap with keys in the prologue scene.
struct MenuAfterPrologue {
  World world{memoryStore()};
  Ref<ResultPanel> panel;

  // The results holder as the prologue left it, then the menu with "Played" 1.
  MenuAfterPrologue(bool potions, bool caught, bool escaped, bool holder = true) {
    Prefs::SetString("gdpr", "1");
    if (holder) {
      // The holder goes in before the menu is loaded and is expected to survive the scene change,
      // carrying the flags across.
      world.spawn(world.getTemplate("Assets"));
      NewAssets1& na = *world.findComponent<NewAssets1>();
      na.collectPotions = potions;
      na.caughtVasht = caught;
      na.escapeScene = escaped;
    }
    Prefs::SetInt("Played", 1);
    world.loadScene("Menu");
    world.frame();
    panel = world.findComponent<ResultPanel>();
  }
  Object& mark(const std::string& path) { return *panel->object().child(path); }
};

TEST(ResultPanelReveal, TicksAndCrossesByEnding) {
  struct Row {
    const char* ending;
    bool potions, caught, escaped;
  };
  const Row rows[] = {{"capture", true, true, true},
                      {"escape", true, false, true},
                      {"death", true, false, false},
                      {"no potions", false, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ending);
    MenuAfterPrologue m(r.potions, r.caught, r.escaped);
    ASSERT_TRUE(m.panel.isSet());
    const bool results[] = {r.potions, r.caught, r.escaped};
    const char* names[] = {"Potions", "Caught", "Escaped"};
    // One result every 1.3 s from 1 s on.
    const double begun = m.world.time();
    // The marks fall due at 1, 2.3 and 3.6 s. Each pass first checks that neither mark is up
    // before its time, then that exactly one of the two is.
    for (int i = 0; i < 3; ++i) {
      Object& tick = m.mark(std::string(names[i]) + "/Tick");
      Object& cross = m.mark(std::string(names[i]) + "/Cross");
      EXPECT_FALSE(tick.shown() || cross.shown()) << names[i];
      m.world.runFor(i == 0 ? 1.0 : 1.3);
      EXPECT_EQ(tick.shown(), results[i]) << names[i];
      EXPECT_EQ(cross.shown(), !results[i]) << names[i];
    }
    EXPECT_FALSE(m.mark("Done").shown());
    // "Done" is due at 4.9 s and the button 2 s later, at 6.9.
    m.world.runFor(1.3);
    EXPECT_TRUE(m.mark("Done").shown());
    Object& go = m.mark("GoButton");
    EXPECT_FALSE(go.shown());
    m.world.runFor(2);
    EXPECT_TRUE(go.shown());
    // This bounds the drift over the five runs above to two frames.
    EXPECT_NEAR(m.world.time() - begun, 6.9, 2 * kFrame);
    EXPECT_EQ(m.world.log().count(LogLevel::Warning), 0);
  }
}

TEST(ResultPanelReveal, TheGoButtonFadesInAndClosesThePanel) {
  MenuAfterPrologue m(true, true, true);
  Object& go = m.mark("GoButton");
  Image& image = *go.getComponent<Image>();
  // Clearing the alpha at once gives the fade-in a start at 0; half a second in it must be near
  // 0.5 and after 1.1 s it must be 1, as an even fade of one second gives.
  image.crossFadeAlpha(0, 0);
  m.world.runFor(6.9);
  ASSERT_TRUE(go.shown());
  EXPECT_LT(image.fadeAlpha(), 0.1f);
  m.world.runFor(0.5);
  EXPECT_NEAR(image.fadeAlpha(), 0.5f, 0.05f);
  m.world.runFor(0.6);
  EXPECT_FLOAT_EQ(image.fadeAlpha(), 1);
  go.getComponent<Button>()->click();
  m.world.frame();
  EXPECT_FALSE(m.panel->object().shown());
}

TEST(ResultPanelReveal, WithoutTheResultsHolderEveryResultIsACross) {
  // The three true flags are never stored, since the last argument leaves the holder out; the
  // crosses therefore come from its absence.
  MenuAfterPrologue m(true, true, true, false);
  m.world.runFor(7);
  for (const char* row : {"Potions", "Caught", "Escaped"}) {
    EXPECT_TRUE(m.mark(std::string(row) + "/Cross").shown()) << row;
    EXPECT_FALSE(m.mark(std::string(row) + "/Tick").shown()) << row;
  }
  EXPECT_EQ(m.world.log().count(LogLevel::Warning, "no NewAssets1"), 1);
  EXPECT_EQ(m.world.log().count(LogLevel::Error), 0);
}

TEST(MenuAfterAnEnding, ComesUpAtTimeScaleOne) {
  // Zero is a stopped clock and 2 is the fast-forward; neither may carry over into the menu.
  for (float scale : {0.0f, 2.0f}) {
    World world{memoryStore()};
    world.setTimeScale(scale);
    world.loadScene("Menu");
    world.frame();
    EXPECT_FLOAT_EQ(world.timeScale(), 1) << scale;
  }
}

// A creature with nested meshes, one named "Charge", one tagged, one
// without a renderer, and two wearing the same material.
struct Creature : ::testing::Test {
  World world{memoryStore()};
  MaterialChange* swap = nullptr;
  void SetUp() override {
    auto mesh = [](const char* name, const char* material, nlohmann::json children = nlohmann::json::array()) {
      return nlohmann::json{{"name", name},
                            {"components", {{{"class", "MeshRenderer"}, {"fields", {{"sharedMaterial", material}}}}}},
                            {"children", children}};
    };
    // Horn shares its material with Fin, and Charge shares Body's, so what leaves them out of the
    // swap can only be the tag and the name.
    nlohmann::json tagged = mesh("Horn", "VashtFin");
    tagged["tag"] = "Finish";
    nlohmann::json root = {
        {"name", "Creature"},
        {"components", {{{"class", "MaterialChange"}, {"fields", {{"goalMat", "CaptureGlow"}}}}}},
        {"children",
         {mesh("Body", "VashtSkin", {mesh("Fin", "VashtFin", {mesh("Tip", "VashtFin")})}), mesh("Charge", "VashtSkin"),
          tagged, {{"name", "Bone"}}, mesh("Twin", "VashtSkin")}}};
    world.registerScene("Creature", {{"objects", {root}}});
    world.loadScene("Creature");
    // One frame runs first because the tests read the component's target lists right away.
    world.frame();
    swap = world.findComponent<MaterialChange>();
  }
  Renderer& renderer(const std::string& path) { return *world.find("Creature")->child(path)->getComponent<Renderer>(); }
};

TEST_F(Creature, SwapsTheUntaggedMeshesAndRestoresEachOwnMaterial) {
  // The lists are in depth-first order, a parent before its children, which the comparison index
  // by index relies on.
  const char* targets[] = {"Body", "Body/Fin", "Body/Fin/Tip", "Twin"};
  ASSERT_EQ(swap->tag_targets.size(), 4u);
  ASSERT_EQ(swap->mat_targets.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(swap->tag_targets[i].get(), world.find("Creature")->child(targets[i]));
  std::vector<Material*> own;
  for (const char* t : targets) own.push_back(renderer(t).sharedMaterial());
  Material* charge = renderer("Charge").sharedMaterial();
  Material* horn = renderer("Horn").sharedMaterial();
  Material* glow = world.assets().findMaterial("CaptureGlow");

  // The second round would fail if the first had left the glow saved as a mesh's own material.
  for (int round = 0; round < 2; ++round) {
    swap->ChangeMaterials();
    for (const char* t : targets) EXPECT_EQ(renderer(t).sharedMaterial(), glow) << t;
    EXPECT_EQ(renderer("Charge").sharedMaterial(), charge);
    EXPECT_EQ(renderer("Horn").sharedMaterial(), horn);
    swap->RevertMaterials();
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(renderer(targets[i]).sharedMaterial(), own[i]) << targets[i];
  }
  EXPECT_NE(own[0], own[3]);  // Body and Twin each keep their own copy
}

TEST_F(Creature, ASavedListShorterThanTheTargetsRevertsWhatItHolds) {
  swap->ChangeMaterials();
  // This drops Twin's saved material, the last of four. The revert must stop after three and leave
  // Twin glowing.
  swap->mat_targets.pop_back();
  swap->RevertMaterials();
  EXPECT_EQ(renderer("Body").sharedMaterial(), swap->mat_targets[0]);
  EXPECT_EQ(renderer("Twin").sharedMaterial(), world.assets().findMaterial("CaptureGlow"));
}

TEST(CreatureKeys, BAndVSwapTheMaterialsInThePrologue) {
  PrologueStage s;
  s.throughOpening();
  Renderer& body = *s.at("Environment/Vasht/Body").getComponent<Renderer>();
  // Keeping the pointer lets the last check tell the original from another copy with the same
  // name.
  Material* own = body.sharedMaterial();
  s.press(Key::B);
  EXPECT_EQ(body.sharedMaterial()->name, "CaptureGlow");
  s.press(Key::V);
  EXPECT_EQ(body.sharedMaterial(), own);
}

}  // namespace
