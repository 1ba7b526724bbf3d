// Chapter exits, instant moves and the stored spot seed.
#include <nlohmann/json.hpp>

#include "WarpWorld.h"
#include "creatures/Prefs.h"
#include "frontend/LoadingScreen.h"
#include "world/EndScene.h"
#include "world/InstantTransport.h"
#include "world/PositionReset.h"
#include "world/Transport.h"

using namespace engine;
using namespace warptest;

namespace {

// Moves players into exits and transport volumes and checks the stored chapter, the loading
// objects and the arrival positions. exit() builds an EndScene with its loading object, and
// walker() a player with a story hub of its own. An exit keeps its box off for the first three
// seconds, so the tests wait that long before an entry counts. About a second after the entry the
// chapter is stored and the loading object shown, and its LoadingScreen then loads the scene.
struct Exits : WarpWorld {
  Object* loading = nullptr;
  LoadingScreen* screen = nullptr;
  // An exit whose loading object carries a loading screen (or none).
  EndScene* exit(int level, bool withScreen = true) {
    loading = world.createObject("Loading", nullptr, false);
    // Without the screen the member stays null, so a test that passes false must not read it.
    if (withScreen) {
      screen = loading->addComponent<LoadingScreen>();
      screen->blk = world.createObject("LoadBlk", loading)->addComponent<Image>();
      screen->LoadPanel = world.createObject("LoadPanel", loading);
      screen->txt = world.createObject("Label", screen->LoadPanel.get())->addComponent<Text>();
      screen->circleBar = world.createObject("Bar", screen->LoadPanel.get())->addComponent<Image>();
      screen->cam = world.createObject("LoadCam", loading);
    }
    // Created hidden, so LevelToLoad and LoadGO are set before the exit starts.
    auto* e = volume<EndScene>("Exit", false);
    e->LevelToLoad = level;
    e->LoadGO = loading;
    e->object().show();
    return e;
  }
  // A player with its own story hub, standing at `at`.
  Player_Story* walker(Vec3 at) {
    Object* o = world.createObject("Walker", nullptr, false);
    o->setTag("Player");
    o->addComponent<BoxCollider>();
    auto* h = o->addComponent<Player_Story>();
    o->show();
    o->setPosition(at);
    return h;
  }
};

TEST_F(Exits, APlayerStartingInsideIsNotSentOnForThreeSeconds) {
  Prefs::SetInt("Scene", 1);
  EndScene* e = exit(3);
  Player_Story* p = walker(Vec3(0, 0, 0));
  p->canEncounter = true;
  seconds(2.9);
  EXPECT_FALSE(e->bxc->enabled());
  EXPECT_FLOAT_EQ(ui->blk->fadeAlpha(), 1.0f);
  // Clears the cover at once, so an alpha above 0 further down can only come from the exit's own
  // fade.
  ui->blk->crossFadeAlpha(0, 0);
  seconds(0.2);
  // The box is back on around the player: the exit starts.
  EXPECT_TRUE(e->bxc->enabled());
  EXPECT_GT(ui->blk->fadeAlpha(), 0.0f);
  EXPECT_FALSE(p->canEncounter);
  // Encounters stop as soon as the exit begins, but the chapter is written only after the fade:
  // still 1 here, 3 one second later.
  EXPECT_EQ(Prefs::GetInt("Scene"), 1);
  EXPECT_FALSE(loading->shown());
  seconds(1.0);
  EXPECT_EQ(Prefs::GetInt("Scene"), 3);
  EXPECT_TRUE(loading->shown());
  EXPECT_EQ(screen->sceneName, "Outside3");
  EXPECT_EQ(errors(""), 0);
}

TEST_F(Exits, TheExitLoadsTheNextChapterThroughTheLoadingScreen) {
  // The scene is registered because this test lets the load finish, while the others stop at the
  // chosen name.
  world.registerScene("Outside2", {{"objects", nlohmann::json::array({{{"name", "Chapter2"}}})}});
  exit(2);
  body();
  seconds(3.1);
  world.find("Body")->setPosition(Vec3(0, 0, 0));
  seconds(1.1);
  EXPECT_EQ(screen->sceneName, "Outside2");
  seconds(4);
  EXPECT_EQ(world.activeSceneName(), "Outside2");
  EXPECT_NE(world.find("Chapter2"), nullptr);
}

TEST_F(Exits, ALoadingObjectWithoutItsScreenIsReported) {
  exit(2, false);
  body();
  seconds(3.1);
  world.find("Body")->setPosition(Vec3(0, 0, 0));
  seconds(1.1);
  // The chapter is stored and the loading object shown even though there is no screen to carry on;
  // the gap is reported once.
  EXPECT_EQ(Prefs::GetInt("Scene"), 2);
  EXPECT_TRUE(loading->shown());
  EXPECT_EQ(errors("carries no LoadingScreen"), 1);
}

TEST_F(Exits, ChapterScenes) {
  const std::pair<int, const char*> rows[] = {{1, "Outside"}, {2, "Outside2"}, {3, "Outside3"},
                                              {4, "Outside4"}, {0, ""},        {5, ""}};
  // 0 and 5 lie just outside the valid range of 1 to 4 and give an empty name.
  for (auto& [level, name] : rows) EXPECT_EQ(EndScene::SceneFor(level), name) << level;
}

TEST_F(Exits, ABadChapterNumberIsReportedAndChangesNothing) {
  Prefs::SetInt("Scene", 2);
  exit(7);
  Player_Story* p = walker(Vec3(50, 0, 0));
  p->canEncounter = true;
  // The walker waits far outside until the box is on, so the move below is a real entry.
  seconds(3.1);
  p->object().setPosition(Vec3(0, 0, 0));
  seconds(1.5);
  EXPECT_EQ(errors("LevelToLoad 7"), 1);
  EXPECT_EQ(Prefs::GetInt("Scene"), 2);
  EXPECT_FALSE(loading->shown());
  // The bad number stops the exit before its first effect: encounters stay on, the chapter stays 2
  // and the loading object stays hidden.
  EXPECT_TRUE(p->canEncounter);
}

TEST_F(Exits, InstantMovesKeepTheRotation) {
  auto* reset = volume<PositionReset>("Reset");
  reset->ResetVector = Vec3(1, 2, 3);
  auto* toCentre = volume<PositionReset>("ToCentre");
  toCentre->option = PositionReset::Option::ReturnSpot;
  toCentre->object().setPosition(Vec3(0, 0, 20));
  manager->CenterReturnSpot = spot("Centre", Vec3(-8, 0, -8), 90);
  auto* instant = volume<InstantTransport>("Instant");
  instant->spot = Vec3(4, 5, 6);
  // The three volumes stand 20 apart along z, so an entry position reaches one of them at a time.
  instant->object().setPosition(Vec3(0, 0, 40));

  Object* player = body();
  player->setEulerAngles(Vec3(0, 30, 0));
  Object* other = body("Untagged", Vec3(100, 0, 50));
  steps(1);
  struct Case {
    Vec3 entry;
    Vec3 arrival;
  };
  const Case cases[] = {{Vec3(0, 0, 0), Vec3(1, 2, 3)},
                        {Vec3(0, 0, 20), Vec3(-8, 0, -8)},
                        {Vec3(0, 0, 40), Vec3(4, 5, 6)}};
  for (const Case& c : cases) {
    player->setPosition(c.entry);
    // The untagged body enters at the same point in the same step and must stay there, which shows
    // that the tag decides who is moved.
    other->setPosition(c.entry);
    steps(1);
    EXPECT_EQ(player->position(), c.arrival);
    EXPECT_NEAR(player->eulerAngles().y, 30, 1e-3f);
    EXPECT_EQ(other->position(), c.entry);
    // Taken out again so that it does not linger in a volume during the next case.
    other->setPosition(Vec3(100, 0, 50));
  }
}

TEST_F(Exits, TransportSeedsTheSpotOnlyWhenEmpty) {
  volume<Transport>("Transport");
  // No one has entered the volume: its start alone stores the spot. The second volume then finds a
  // value and leaves it.
  EXPECT_EQ(Prefs::GetString("Spot"), "OrlaneMart");
  Prefs::SetString("Spot", "Elsewhere");
  volume<Transport>("Transport2");
  EXPECT_EQ(Prefs::GetString("Spot"), "Elsewhere");
}

}  // namespace
