// What a player sees in the prologue, the starter choice and the chapters'
// battles, drawn in a window under Xvfb and checked by its pixels: the water
// creature at its rise, the capture tutorial's screens over their white, the
// three named starters in their colours, and both battle bars with their
// lines clear of the move buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "OutsideWorld.h"
#include "WindowFixture.h"
#include "engine/platform/UiPass.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "world/UIHolder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Widgets.h"
#include "tests/episodes/PrologueStage.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace engine::platform;
using namespace windowtest;

namespace {

Picture shot(GameWindow& window, const std::string& name) {
  window.draw();
  return readPng(keep(window.picture(), name));
}

// A UI object's rectangle in window pixels, on a screen or a world-space canvas.
ScreenRect windowRect(World& world, const Object& o, const Vec2& window) {
  auto n = uiNodeOf(world, window, o);
  EXPECT_TRUE(n.has_value()) << o.path() << " is not drawn";
  return n ? n->rect : ScreenRect{};
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Pixels of a rectangle (shrunk by `inset`) far from `face`: drawn text.
int inkIn(const Picture& p, const ScreenRect& r, Rgb face, int inset = 2) {
  int ink = 0;
  for (int y = static_cast<int>(r.min.y) + inset; y < static_cast<int>(r.max.y) - inset; ++y)
    for (int x = static_cast<int>(r.min.x) + inset; x < static_cast<int>(r.max.x) - inset; ++x)
      if (x >= 0 && y >= 0 && x < p.width && y < p.height && !near(pixel(p, x, y), face, 60)) ++ink;
  return ink;
}

// A shown button is seen in its own colour, with its label's text on it.
void expectSeenButton(World& world, const Picture& p, const Object& button, const Vec2& window) {
  SCOPED_TRACE(button.path());
  ASSERT_TRUE(button.shownInHierarchy());
  const Image* image = button.getComponent<Image>();
  ASSERT_NE(image, nullptr);
  const ScreenRect r = windowRect(world, button, window);
  const Button* b = button.getComponent<Button>();
  const Color c = applyLook(image->visibleColor(), b && !b->interactable ? ButtonLook::Disabled : ButtonLook::Normal);
  // Its colour over what lies just beside it.
  const int y = static_cast<int>(r.center().y);
  const Rgb under = pixel(p, static_cast<int>(r.max.x) + 3, y);
  const Rgb face{static_cast<int>(std::lround(c.r * 255 * c.a + under.r * (1 - c.a))),
                 static_cast<int>(std::lround(c.g * 255 * c.a + under.g * (1 - c.a))),
                 static_cast<int>(std::lround(c.b * 255 * c.a + under.b * (1 - c.a)))};
  EXPECT_TRUE(near(pixel(p, static_cast<int>(r.max.x) - 4, y), face, 10))
      << str(pixel(p, static_cast<int>(r.max.x) - 4, y)) << " want " << str(face);
  EXPECT_TRUE(near(pixel(p, static_cast<int>(r.min.x) + 4, static_cast<int>(r.min.y) + 4), face, 10));
  const Object* label = button.child("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_GE(inkIn(p, windowRect(world, *label, window), face), 6);
}

// Pixels of a picture that differ between two pictures of the same view.
double changedShare(const Picture& a, const Picture& b) {
  int changed = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (!near(pixel(a, x, y), pixel(b, x, y), 12)) ++changed;
  return static_cast<double>(changed) / (a.width * a.height);
}

// A world point on the window in pixels, (0, 0) lower left, through the main
// camera; checked against the camera's own screen-point ray.
Vec2 onScreen(World& world, const Vec3& point) {
  Camera* camera = Camera::main(world);
  EXPECT_NE(camera, nullptr);
  if (!camera) return {};
  const Object& c = camera->object();
  const Vec3 d = point - c.position();
  const float z = glm::dot(d, c.forward());
  const float f = 0.5f * camera->pixelHeight() / std::tan(glm::radians(camera->fieldOfView()) * 0.5f);
  const Vec2 at(camera->pixelWidth() * 0.5f + f * glm::dot(d, c.right()) / z,
                camera->pixelHeight() * 0.5f + f * glm::dot(d, c.up()) / z);
  const Camera::Ray ray = camera->ScreenPointToRay(at);
  EXPECT_GT(glm::dot(ray.direction, glm::normalize(d)), 0.9999f) << "projection disagrees with the camera";
  return at;
}

// The nearest of the three starters' colours to a drawn pixel, by hue: the
// shading changes a colour's brightness, not which of them it is.
std::string starterSeenAs(Rgb c) {
  struct Known {
    const char* name;
    Color colour;
  };
  const Known known[] = {{"Sirroden", Color{0.611f, 0.36f, 0.9f, 1}},
                         {"Dreltal", Color{0.36f, 0.9f, 0.734f, 1}},
                         {"Zadeshish", Color{0.427f, 0.9f, 0.36f, 1}}};
  auto unit = [](float r, float g, float b) { return glm::normalize(Vec3(r, g, b)); };
  const Vec3 seen = unit(static_cast<float>(c.r) + 1, static_cast<float>(c.g) + 1, static_cast<float>(c.b) + 1);
  std::string best;
  float closest = -1;
  for (const Known& k : known) {
    const float d = glm::dot(seen, unit(k.colour.r, k.colour.g, k.colour.b));
    if (d > closest) closest = d, best = k.name;
  }
  return closest > 0.99f ? best : "";
}

// ---- the prologue --------------------------------------------------------

// The prologue over a memory store in a window of the settings' screen
// (1920 x 1080), with the stage's helpers to reach its acts.
struct PrologueInWindow {
  prologuetest::PrologueStage stage;
  GameWindow window{stage.world, false};
  Vec2 size() { return window.window().size(); }
};

TEST(StoryPictures, PrologueShowsTheWaterCreatureAtItsRiseAndNotBefore) {
  REQUIRE_DISPLAY();
  PrologueInWindow s;
  s.stage.throughPotions();
  Object& body = s.stage.at("Environment/Vasht/Body");
  EXPECT_FALSE(body.shownInHierarchy()) << "seen before it rises";
  s.stage.enter("WaterTrig");
  ASSERT_GT(s.stage.until([&] { return s.stage.environ().currentState() == "VashtComeOver"; }, 20), 0);
  // The player turns to it ("You : Hey look!"), then the look goes up to its head.
  ASSERT_GT(s.stage.until([&] { return s.stage.line() == "You : Hey look!"; }, 10), 0);
  s.stage.seconds(0.5);
  ASSERT_TRUE(body.shownInHierarchy());
  const Picture rise = shot(s.window, "prologue-rise");
  body.hide();
  const Picture without = shot(s.window, "prologue-rise-without");
  body.show();
  // Above the sea wall a good part of the view is the creature.
  EXPECT_GT(changedShare(rise, without), 0.03);
  ASSERT_GT(s.stage.until([&] { return s.stage.line() == "Mary : The Potion! It Worked!"; }, 10), 0);
  s.stage.seconds(5);  // the look at its head
  const Picture head = shot(s.window, "prologue-rise-head");
  body.hide();
  EXPECT_GT(changedShare(head, shot(s.window, "prologue-rise-head-without")), 0.05);
  body.show();
}

// The pen's three starters, seen from before its look volume, in their colours with their names over them.
TEST(StoryPictures, PrologueStartersStandInThePenWithTheirNames) {
  REQUIRE_DISPLAY();
  PrologueInWindow s;
  s.stage.throughOpening();
  s.stage.enter("Environment/StarterPen/LookTrig");
  Object& camera = s.stage.at("Player/Camera");
  s.stage.player().lookAt(s.stage.at("Environment/StarterPen/Dreltal").position() * Vec3(1, 0, 1) +
                          Vec3(0, s.stage.player().position().y, 0));
  camera.setLocalRotation(Quat(1, 0, 0, 0));
  s.stage.frames(2);
  const Picture p = shot(s.window, "prologue-pen");
  for (const char* species : {"Sirroden", "Dreltal", "Zadeshish"}) {
    SCOPED_TRACE(species);
    Object& model = s.stage.at(std::string("Environment/StarterPen/") + species);
    const Vec2 at = onScreen(s.stage.world, model.position());
    EXPECT_EQ(starterSeenAs(pixel(p, static_cast<int>(at.x), static_cast<int>(at.y))), species);
    Object* tag = model.child("Name/Text");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->getComponent<Text>()->text, species);
    const ScreenRect r = windowRect(s.stage.world, *tag, s.size());
    EXPECT_TRUE(r.min.x < at.x && at.x < r.max.x);
    EXPECT_GT(r.min.y, at.y);
    const Rgb around = pixel(p, static_cast<int>(r.min.x) + 2, static_cast<int>(r.min.y) + 2);
    EXPECT_GE(inkIn(p, r, around), 100) << "no name drawn";
  }
}

TEST(StoryPictures, PrologueMarkIsSeenFromThePlayersEyesAndTheCaptureTutorialReads) {
  REQUIRE_DISPLAY();
  PrologueInWindow s;
  NewAnim& d = *s.stage.director;
  s.stage.throughRise();
  // A few steps back from the shore, facing the water: the marker follows
  // the player there, and standing in it the player sees it.
  s.stage.player().setPosition(Vec3(3, 1, -4));
  s.stage.player().lookAt(Vec3(20, 1, -4));
  s.stage.seconds(2.5);
  ASSERT_TRUE(d.markTarget->shownInHierarchy());
  const Picture marked = shot(s.window, "prologue-mark");
  d.markTarget->hide();
  EXPECT_GT(changedShare(marked, shot(s.window, "prologue-mark-without")), 0.05);
  d.markTarget->show();

  // The first tutorial screen: its lines and the Continue button over the white.
  ASSERT_GT(s.stage.dodgingUntil([&] { return s.stage.at("Canvas/Tutorial").shown(); }), 0);
  s.stage.seconds(1.2);  // the white has faded in
  const Picture first = shot(s.window, "prologue-capture-tutorial-1");
  const Vec2 size = s.size();
  expectSeenButton(s.stage.world, first, s.stage.at("Canvas/Tutorial/Screen1/Continue"), size);
  for (const char* text : {"Canvas/Tutorial/Screen1/One", "Canvas/Tutorial/Screen1/Two"}) {
    const ScreenRect r = windowRect(s.stage.world, s.stage.at(text), size);
    const Rgb back = pixel(first, static_cast<int>(r.min.x) + 1, static_cast<int>(r.min.y) + 1);
    EXPECT_FALSE(near(back, {255, 255, 255}, 30)) << text << " on plain white";
    EXPECT_GE(inkIn(first, r, back), 200) << text;
  }
  // The take-out button the first screen points at is seen, and it is not labelled "Throw".
  expectSeenButton(s.stage.world, first, s.stage.at("Canvas/ThrowBttn"), size);
  EXPECT_NE(s.stage.on<Text>("Canvas/ThrowBttn/Label").text, "Throw");

  // The second screen: the throw button beside the take-out button, each with its label.
  s.stage.click("Canvas/Tutorial/Screen1/Continue");
  s.stage.seconds(1.1);
  s.stage.click("Canvas/ThrowBttn");
  ASSERT_GT(s.stage.until([&] { return s.stage.at("Canvas/Tutorial/Three").shown(); }, 10), 0);
  s.stage.seconds(0.5);
  const Picture second = shot(s.window, "prologue-capture-tutorial-2");
  const ScreenRect take = windowRect(s.stage.world, s.stage.at("Canvas/ThrowBttn"), size);
  const ScreenRect thr = windowRect(s.stage.world, s.stage.at("Canvas/CapsoraBttn"), size);
  EXPECT_FALSE(overlap(take, thr));
  expectSeenButton(s.stage.world, second, s.stage.at("Canvas/ThrowBttn"), size);
  expectSeenButton(s.stage.world, second, s.stage.at("Canvas/CapsoraBttn"), size);
  EXPECT_NE(s.stage.on<Text>("Canvas/ThrowBttn/Label").text, s.stage.on<Text>("Canvas/CapsoraBttn/Label").text);
  const ScreenRect three = windowRect(s.stage.world, s.stage.at("Canvas/Tutorial/Three"), size);
  const Rgb back = pixel(second, static_cast<int>(three.min.x) + 1, static_cast<int>(three.min.y) + 1);
  EXPECT_FALSE(near(back, {255, 255, 255}, 30));
  EXPECT_GE(inkIn(second, three, back), 200);
}

}  // namespace

namespace {

// ---- the first chapter's screens and battles ----------------------------

TEST(StoryPictures, StorageBoxNamesStandOutOnTheirBoxes) {
  REQUIRE_DISPLAY();
  Outside game(1920, 1080);
  GameWindow window(game.world, false);
  const Vec2 size = window.window().size();
  game.world.runFor(1.5);
  Object* box = game.world.find("Canvas")->child("ComputerScreen");
  ASSERT_NE(box, nullptr);
  box->show();
  game.world.runFor(1);
  const Picture p = shot(window, "storage-box");
  for (const char* name : {"One/Sirroden", "One/Quarox", "One/Dreltal"}) {
    SCOPED_TRACE(name);
    Object* button = box->child(name);
    ASSERT_NE(button, nullptr);
    const ScreenRect r = windowRect(game.world, *button, size);
    const Rgb face = pixel(p, static_cast<int>(r.min.x) + 6, static_cast<int>(r.center().y));
    // The name's pixels are far from the box behind them.
    EXPECT_GE(inkIn(p, windowRect(game.world, *button->child("Label"), size), face, 1), 20) << str(face);
  }
}

}  // namespace

namespace {

// ---- the starter choice ------------------------------------------------

TEST(StoryPictures, TutorialShowsThreeStartersInTheirColoursWithTheirNames) {
  REQUIRE_DISPLAY();
  World world(testsupport::memoryStore());
  world.loadScene("Tutorial");
  GameWindow window(world, false);
  const Vec2 size = window.window().size();
  Object* prompt = world.find("Canvas")->child("Txt2");
  ASSERT_TRUE(testsupport::runUntil(world, [&] { return prompt->shownInHierarchy(); }, 60));
  testsupport::seconds(world, 0.5);
  const Picture p = shot(window, "tutorial-choice");
  for (const char* species : {"Sirroden", "Dreltal", "Zadeshish"}) {
    SCOPED_TRACE(species);
    Object* model = world.find(species);
    ASSERT_NE(model, nullptr);
    const Vec2 at = onScreen(world, model->position());
    EXPECT_EQ(starterSeenAs(pixel(p, static_cast<int>(at.x), static_cast<int>(at.y))), species)
        << str(pixel(p, static_cast<int>(at.x), static_cast<int>(at.y)));
    // Its name is written on a board just over it.
    Object* tag = model->child("Name/Text");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->getComponent<Text>()->text, species);
    const ScreenRect r = windowRect(world, *tag, size);
    EXPECT_TRUE(r.min.x < at.x && at.x < r.max.x) << "name not over the model";
    EXPECT_GT(r.min.y, at.y);
    EXPECT_LT(r.min.y, at.y + 0.25f * size.y);
    const Rgb around = pixel(p, static_cast<int>(r.min.x) + 2, static_cast<int>(r.min.y) + 2);
    EXPECT_GE(inkIn(p, r, around), 150) << "no name drawn";
  }
}

}  // namespace

namespace {

// ---- both bars in a battle and the move buttons clear ------------------

bool isBelow(const Object& o, const Object& root) {
  for (const Object* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// Nothing that shows is drawn over a move button but its own parts.
void expectNothingOver(World& world, const Vec2& window, const Object& button) {
  SCOPED_TRACE(button.path());
  const ScreenRect r = windowRect(world, button, window);
  bool after = false;
  forEachUiObject(world, window, [&](const UiNode& n) {
    if (n.object == &button) after = true;
    if (!after || isBelow(*n.object, button) || !overlap(n.rect, r)) return;
    const Image* image = n.object->getComponent<Image>();
    const Text* text = n.object->getComponent<Text>();
    if ((image && image->visibleColor().a > 0.02f) || (text && !text->text.empty()))
      ADD_FAILURE() << n.object->path() << " is drawn over it";
  });
}

// A label's three lines: the species, "Lvl : " and the level, and the
// health as current/maximum, each written out where the label stands.
void expectLabelLines(World& world, const Picture& p, const Object& model, const Vec2& window) {
  SCOPED_TRACE(model.name());
  const Object* label = model.child("Label");
  ASSERT_NE(label, nullptr);
  std::string species = model.name();
  if (species.rfind("e_", 0) == 0) species = species.substr(2);
  const Object* back = label->child("Back");
  ASSERT_NE(back, nullptr);
  const ScreenRect b = windowRect(world, *back, window);
  const Rgb face = pixel(p, static_cast<int>(b.max.x) - 3, static_cast<int>(b.max.y) - 3);
  auto line = [&](const char* name) -> std::string {
    const Object* o = label->child(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return "";
    EXPECT_GE(inkIn(p, windowRect(world, *o, window), face), 30) << name << " not drawn";
    return o->getComponent<Text>()->text;
  };
  EXPECT_EQ(line("Name"), species);
  const std::string level = line("Level");
  EXPECT_EQ(level.rfind("Lvl : ", 0), 0u) << level;
  EXPECT_GT(level.size(), 6u);
  const std::string health = line("Health");
  const auto slash = health.find('/');
  ASSERT_NE(slash, std::string::npos) << health;
  EXPECT_GT(std::stof(health.substr(slash + 1)), 0) << health;
}

void expectBattleSeen(Outside& game, GameWindow& window, const std::string& name) {
  const Vec2 size = window.window().size();
  const Picture p = shot(window, name);
  const Object* mine = game.hub->currentQuorvetGO.get();
  ASSERT_NE(mine, nullptr);
  expectLabelLines(game.world, p, *mine, size);
  ASSERT_NE(game.enemy(), nullptr);
  expectLabelLines(game.world, p, game.enemy()->object(), size);
  for (const char* m : {"Move1", "Move2", "Move3", "Move4"}) {
    Object* o = game.world.find(m);
    ASSERT_NE(o, nullptr) << m;
    expectSeenButton(game.world, p, *o, size);
    expectNothingOver(game.world, size, *o);
  }
}

TEST(StoryPictures, WildBattleShowsBothBarsWithNameLevelAndHealth) {
  REQUIRE_DISPLAY();
  Outside game(1920, 1080);
  GameWindow window(game.world, false);
  game.walkIntoBattle();
  expectBattleSeen(game, window, "battle-wild");
}

// A trainer's line stays on the guide line when the battle opens; the
// battle panel's tray hides it, and the bars and buttons are as in any battle.
TEST(StoryPictures, TrainerBattleShowsBothBarsAndHidesTheTrainersLine) {
  REQUIRE_DISPLAY();
  Outside game(1920, 1080);
  GameWindow window(game.world, false);
  game.world.runFor(1.5);
  auto& input = game.world.module<InputModule>();
  game.hub->object().setPosition(Vec3(0, 1, 84));
  input.setJoystick("Movement", {0, 1});
  ASSERT_TRUE(game.runUntil([&] { return game.hub->trainerBattle; }, 30)) << "no trainer came";
  input.setJoystick("Movement", {0, 0});
  ASSERT_TRUE(game.runUntil([&] { return game.panelShown() && game.faded(); }, 20)) << "no battle";
  const Vec2 size = window.window().size();
  expectBattleSeen(game, window, "battle-trainer");
  const Picture p = readPng(keep(window.picture(), "battle-trainer-again"));
  Text* guide = game.hub->ui->GuiderText.get();
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->object().shownInHierarchy() && !guide->text.empty()) << "no trainer's line to hide";
  // No ink of the line shows between the buttons.
  const ScreenRect g = windowRect(game.world, guide->object(), size);
  std::vector<ScreenRect> buttons;
  forEachUiObject(game.world, size, [&](const UiNode& n) {
    if (n.object->getComponent<Button>()) buttons.push_back(n.rect);
  });
  const Object* tray = game.world.find("Canvas")->child("BattlePanel/Tray");
  ASSERT_NE(tray, nullptr);
  const Rgb trayFace = pixel(p, static_cast<int>(windowRect(game.world, *tray, size).min.x) + 3,
                             static_cast<int>(windowRect(game.world, *tray, size).min.y) + 3);
  int ink = 0;
  for (int y = static_cast<int>(g.min.y); y < static_cast<int>(g.max.y); ++y)
    for (int x = static_cast<int>(g.min.x); x < static_cast<int>(g.max.x); ++x) {
      bool onButton = false;
      for (const ScreenRect& b : buttons)  // with a margin for their edges' smoothing
        onButton |= ScreenRect{b.min - Vec2(3, 3), b.max + Vec2(3, 3)}.contains(Vec2(x, y));
      if (!onButton && !near(pixel(p, x, y), trayFace, 40)) ++ink;
    }
  EXPECT_LT(ink, 20) << "the trainer's line shows across the buttons";
}

}  // namespace

namespace {

// The Party button moves the party panel: it starts closed, the first press
// opens it, the second closes it (its slots go half a second later).
TEST(StoryPictures, PartyButtonOpensAndClosesThePartyPanel) {
  REQUIRE_DISPLAY();
  Outside game(1920, 1080);
  GameWindow window(game.world, false);
  game.world.runFor(1.5);
  Object* panel = game.world.find("Canvas")->child("RegScreen/PartyPanel");
  Object* button = game.world.find("Canvas")->child("RegScreen/PartyButton");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(button, nullptr);
  auto slotsShown = [&] {
    int n = 0;
    for (int i = 1; i <= 6; ++i) n += panel->child("Slot" + std::to_string(i))->shownInHierarchy();
    return n;
  };
  ASSERT_EQ(slotsShown(), 0);
  const Picture closed = shot(window, "party-closed");
  auto press = [&] {
    button->getComponent<Button>()->click();
    game.world.runFor(0.7);
  };
  press();
  EXPECT_EQ(slotsShown(), 6);
  EXPECT_GT(changedShare(closed, shot(window, "party-open")), 0.01);
  press();
  EXPECT_EQ(slotsShown(), 0);
  press();
  EXPECT_EQ(slotsShown(), 6);
}

}  // namespace
