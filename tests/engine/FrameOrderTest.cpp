// One frame in which every step from the starts to the store flush leaves a
// mark, so any two steps run out of order show in the journal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Probe.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Describe.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/store/PlainStore.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using enginetest::journal;

namespace {

// What the marks see besides their own steps: a fade's step shows as a
// changed fade alpha, an audio step as a moved playback clock, a destruction
// as an unset handle, each noted at the first mark after it.
struct Watched {
  Ref<Image> faded;
  float alpha = 0;
  Ref<AudioSource> sound;
  float soundTime = 0;
  Ref<Object> doomed;
  bool gone = false;
};
Watched* watched = nullptr;

void mark(const std::string& what) {
  if (watched) {
    if (watched->faded.isSet() && watched->faded->fadeAlpha() != watched->alpha) {
      watched->alpha = watched->faded->fadeAlpha();
      journal().push_back("fade step");
    }
    if (watched->sound.isSet() && watched->sound->time() != watched->soundTime) {
      watched->soundTime = watched->sound->time();
      journal().push_back("audio step");
    }
    if (!watched->gone && !watched->doomed.isSet()) {
      watched->gone = true;
      journal().push_back("destruction");
    }
  }
  journal().push_back(what);
}

class StepMarks : public Component {
  ENGINE_COMPONENT(StepMarks)
 public:
  std::string created;  // marked at creation when set
  void Awake() override {
    if (!created.empty()) mark(created);
  }
  void Start() override { mark("start"); }
  void FixedUpdate() override { mark("physics step"); }
  void Update() override { mark("frame step"); }
  void Clicked() { mark("click"); }
  void Act() { mark("animator action"); }
  Seq Resume() {
    co_await nextFrame();
    mark("sequence resumed");
  }
  static void Describe(ClassDef<StepMarks>& d) {
    d.field("created", &StepMarks::created);
    d.method("Clicked", &StepMarks::Clicked).method("Act", &StepMarks::Act);
  }
};

}  // namespace

ENGINE_CLASS(StepMarks)
// Named by the scene switched to.
[[maybe_unused]] const bool kStepMarksListed = (engine::Registry::instance().add<StepMarks>(), true);

namespace {

class MarkingStore : public PlainStore {
 public:
  bool flush() override {
    mark("store flush");
    return true;
  }
};

// What a start step and a click handler see of their frame.
class FrameView : public Component {
  ENGINE_COMPONENT(FrameView)
 public:
  int64_t startedIn = -1;
  bool spaceAtClick = false;
  void Start() override { startedIn = world().frameCount(); }
  void Clicked() { spaceAtClick = world().module<InputModule>().keyDown(Key::Space); }
  static void Describe(ClassDef<FrameView>& d) { d.method("Clicked", &FrameView::Clicked); }
};

}  // namespace

ENGINE_CLASS(FrameView)

namespace {

TEST(FrameOrder, StartsSeeTheirFramesClockAndClicksThisFramesInput) {
  World world(testsupport::memoryStore());
  testsupport::frames(world, 1);
  auto* view = world.createObject("view")->addComponent<FrameView>();
  auto* button = world.createObject("button")->addComponent<Button>();
  Binding click;
  click.target.reset(&view->object());
  click.method = "Clicked";
  button->onClick.push_back(click);
  testsupport::frames(world, 1);  // the button starts
  button->click();
  world.module<InputModule>().pressKey(Key::Space);
  testsupport::frames(world, 1);
  EXPECT_EQ(view->startedIn, 2);
  EXPECT_TRUE(view->spaceAtClick);
}

TEST(FrameOrder, EveryStepFromStartsToTheStoreFlushRunsInItsPlace) {
  WorldOptions o;
  o.store = std::make_unique<MarkingStore>();
  World world(std::move(o));
  const nlohmann::json marksOnCreation = {{"class", "StepMarks"}, {"fields", {{"created", "scene switch"}}}};
  world.registerScene("Next", {{"objects", {{{"name", "next"}, {"components", {marksOnCreation}}}}}});
  world.module<AnimationModule>().registerDefinition(
      "Marks", {{"states", {{"Go", {{"length", 1.0}, {"actions", {{{"time", 0.0}, {"call", "Act"}}}}}}}}});
  Object* doomed = world.createObject("doomed");
  world.keep(doomed);  // so only the destruction takes it
  auto* image = world.createObject("image")->addComponent<Image>();
  Object* speaker = world.createObject("speaker");
  world.keep(speaker);  // heard after the scene switch
  auto* sound = speaker->addComponent<AudioSource>();
  sound->setClip(world.assets().clip("tone"));
  auto* button = world.createObject("button")->addComponent<Button>();
  testsupport::frames(world, 2);

  // All set up between frames, for the next one.
  auto* marks = world.createObject("marks")->addComponent<StepMarks>();
  auto* anim = marks->object().addComponent<Animator>();
  anim->controller.definition = world.module<AnimationModule>().definition("Marks");
  anim->PlayFromStart("Go");
  marks->start(marks->Resume());
  Binding click;
  click.target.reset(&marks->object());
  click.method = "Clicked";
  button->onClick.push_back(click);
  button->click();
  image->crossFadeAlpha(0, 1.0f);
  sound->play();
  Watched w;
  w.faded.reset(image);
  w.alpha = image->fadeAlpha();
  w.sound.reset(sound);
  w.doomed.reset(doomed);
  world.destroy(doomed);
  world.switchScene("Next");

  journal().clear();
  watched = &w;
  world.frame(testsupport::kFrame50);  // one physics step
  watched = nullptr;
  EXPECT_EQ(journal(), (std::vector<std::string>{"start", "click", "physics step", "frame step",
                                                 "sequence resumed", "fade step", "animator action", "audio step",
                                                 "destruction", "scene switch", "store flush"}));
}

}  // namespace
