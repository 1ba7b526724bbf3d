#pragma once
// The prologue scene from content over a memory store, with helpers to reach
// its acts: the player is moved into a volume (the contact follows at the
// next physics step), buttons are clicked as a tap would, and time runs in
// frames of the target frame rate.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "creatures/Prefs.h"
#include "engine/store/MemoryStore.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/services/AdvertisingSecondNetwork.h"
#include "engine/ui/Widgets.h"
#include "episodes/prologue/NewAnim.h"
#include "tests/support/TestWorld.h"

namespace prologuetest {

using testsupport::memoryStore;

// One frame at 60 frames a second, in seconds.
inline constexpr double kFrame = 1.0 / 60;

// Answers queued float draws and records each range asked for; a draw with
// nothing queued fails the handler that asked.
class RecordingRandom : public engine::Random {
 public:
  std::vector<std::pair<float, float>> ranges;
  std::deque<float> answers;
  float rangeFloat(float a, float b) override {
    ++calls_;
    ranges.emplace_back(a, b);
    if (answers.empty()) throw std::logic_error("no draw expected");
    float v = answers.front();
    answers.pop_front();
    return v;
  }
  int rangeInt(int a, int) override {
    ++calls_;
    return a;
  }
};

struct PrologueStage {
  engine::World world{memoryStore()};
  engine::Ref<NewAnim> director;

  // With `consent`, the store holds the advertising answer that the boot gate asks for.
  explicit PrologueStage(bool load = true, bool consent = true) {
    if (consent) Prefs::SetString("gdpr", "1");
    if (load) open();
  }

  void open() {
    world.loadScene("New");
    director = world.findComponent<NewAnim>();
    if (!director) throw std::runtime_error("no NewAnim in the scene");
  }

  // Objects by path from a root, hidden ones included.
  engine::Object& at(const std::string& path) {
    const auto slash = path.find('/');
    engine::Object* root = nullptr;
    for (engine::Object* o : world.objects())
      if (!o->parent() && o->name() == path.substr(0, slash)) root = o;
    engine::Object* o = root && slash != std::string::npos ? root->child(path.substr(slash + 1)) : root;
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T>
  T& on(const std::string& path) {
    T* c = at(path).getComponent<T>();
    if (!c) throw std::runtime_error("no component on " + path);
    return *c;
  }

  void seconds(double s) { world.runFor(s); }
  void frames(int n) { world.runFrames(n); }
  // Runs frames until `done` holds; the scaled time then, or -1 past `limit` seconds.
  double until(const std::function<bool()>& done, double limit = 120) {
    const double end = world.time() + limit;
    while (!done()) {
      if (world.time() > end) return -1;
      world.frame();
    }
    return world.time();
  }

  std::string line() { return director->ui->script->text; }
  engine::Object& player() { return *director->player; }
  engine::Animator& environ() { return *director->_environ->getComponent<engine::Animator>(); }
  engine::Animator& arm() { return *director->fp->anim; }
  int interstitials() { return world.adsFirst().calls().count("requestInterstitial"); }

  // Stands the player in the volume, on the floor (its top at height 0), and
  // just south of a solid box on the volume's own object (the girl's body)
  // so that the body is not pushed out of it; `aside` moves the spot along
  // the floor. The contact follows at the next physics step.
  void enter(const std::string& volume, const engine::Vec3& aside = {0, 0, 0}) {
    engine::Object& v = at(volume);
    engine::Vec3 p = v.position() + aside;
    p.y = 1;
    for (engine::BoxCollider* box : v.getComponents<engine::BoxCollider>())
      if (!box->isTrigger) p.z -= box->size.z * 0.5f + 0.7f;
    player().setPosition(p);
    frames(2);
  }
  void leave() {
    player().setPosition(engine::Vec3(-20, 1, -25));
    frames(2);
  }
  void click(const std::string& button) {
    on<engine::Button>(button).click();
    world.frame();
  }
  void press(engine::Key key) {
    world.module<engine::InputModule>().pressKey(key);
    world.frame();
  }

  // The opening and the walk's start, up to the pause button (about 36 s).
  void throughOpening() {
    ASSERT_GT(until([&] { return director->pauseBttn && director->pauseBttn->shown(); }, 60), 0);
  }
  // Three potions and the hand-over, up to the water volume.
  void throughPotions() {
    throughOpening();
    for (const char* p : {"Environment/Potion1", "Environment/Potion2", "Environment/Potion3"}) enter(p);
    seconds(4.5);
    enter("Environment/MaryRoot/Mary");
    ASSERT_GT(until([&] { return director->arr->shown(); }, 60), 0);
  }
  // The brewing and the rise, up to the first attack's marker following the player.
  void throughRise() {
    throughPotions();
    enter("WaterTrig");
    ASSERT_GT(until([&] { return director->vashtAttacking; }, 60), 0);
  }
  // Both tutorial screens, the ball taken out, up to the free player with the throw button.
  void throughTutorial() {
    throughRise();
    ASSERT_GT(dodgingUntil([&] { return at("Canvas/Tutorial").shown(); }), 0);
    click("Canvas/Tutorial/Screen1/Continue");
    seconds(1.1);
    click("Canvas/ThrowBttn");
    engine::Object& white = director->ui->white->object();
    ASSERT_GT(until([&] { return white.shown(); }, 20), 0);
    ASSERT_GT(until([&] { return !white.shown(); }, 20), 0);
  }
  // The newest ball in flight.
  engine::Object* newestBall() {
    engine::Object* found = nullptr;
    for (engine::Object* o : world.objects())
      if (o->name() == "Ball" && !o->destroying()) found = o;
    return found;
  }
  // A ball made at a point, as if thrown there.
  engine::Object* ballAt(const engine::Vec3& p) {
    return world.spawn(director->na->ball, p, engine::Quat(1, 0, 0, 0));
  }
  engine::Vec3 captureTarget() { return at("Environment/Vasht/CaptureTarget").position(); }
  // Presses the throw button; once the ball is out, puts it on the capture
  // target or into the water.
  engine::Object* throwBall(bool onTarget) {
    click("Canvas/CapsoraBttn");
    seconds(0.8);
    engine::Object* ball = newestBall();
    if (ball) ball->setPosition(onTarget ? captureTarget() : engine::Vec3(25, 1, 20));
    return ball;
  }
  // Steps the player 6 units aside along z, away from the marker.
  void dodge() {
    engine::Vec3 p = player().position();
    p.z += p.z > -1 ? -6.0f : 6.0f;
    player().setPosition(p);
  }
  // Runs until `done`, stepping aside whenever a blast is launched, so that no blast catches the player.
  double dodgingUntil(const std::function<bool()>& done, double limit = 120) {
    bool aiming = director->vashtAttacking;
    return until(
        [&] {
          if (aiming && !director->vashtAttacking) dodge();
          aiming = director->vashtAttacking;
          return done();
        },
        limit);
  }
};

}  // namespace prologuetest
