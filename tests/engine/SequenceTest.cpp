/*
 * Runs coroutine sequences hosted by a Probe and checks when the World resumes or ends them, and
 * when destroyed objects really go. A sequence advances only as frames pass, so tests step the
 * world by a known number of frames, at 60 to the second, and then read counters and the shared
 * journal. The fixture gives each test a new world and an empty journal.
 */
#include <gtest/gtest.h>

#include "Probe.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;

namespace {

// The name is taken by value so that the coroutine's frame owns it across the waits, while count
// must outlive the sequence. The counter reads 1 after the start, 2 after the first wait and 3
// after the second.
Seq steps(std::string name, float w, int* count) {
  journal().push_back(name + " begin");
  ++*count;
  co_await wait(w);
  journal().push_back(name + " resumed");
  ++*count;
  co_await wait(w);
  ++*count;
}

struct Sequences : ::testing::Test {
  void SetUp() override { journal().clear(); }
  World world;
};

TEST_F(Sequences, RunsToFirstWaitInsideStartAndOneSecondIsSixtyFrames) {
  Object* o = world.createObject("o");
  auto* p = o->addComponent<Probe>();
  int count = 0;
  p->start(steps("s", 1.0f, &count));
  EXPECT_EQ(count, 1);
  // Runs 59 frames, one short of the second, so the wait must still hold.
  for (int i = 1; i < 60; ++i) world.frame();
  EXPECT_EQ(count, 1);
  world.frame();  // frame 60: time 1.0 exactly
  EXPECT_EQ(count, 2);
}

TEST_F(Sequences, WaitZeroLastsOneFrameAndScaleZeroFreezesOnlyTimedWaits) {
  Object* o = world.createObject("o");
  auto* p = o->addComponent<Probe>();
  world.setTimeScale(0);
  world.frame();
  int zero = 0, timed = 0;
  p->start(steps("z", 0.0f, &zero));
  p->start(steps("t", 0.5f, &timed));
  world.frame();
  // Counted once in start and once after a single frame, although game time stands still.
  EXPECT_EQ(zero, 2);
  world.runFrames(100);
  // The second zero wait has ended as well, while the half-second wait is held for as long as the
  // scale is 0.
  EXPECT_EQ(zero, 3);
  EXPECT_EQ(timed, 1);
}

TEST_F(Sequences, DueItemsResumeOldestFirst) {
  Object* o = world.createObject("o");
  auto* p = o->addComponent<Probe>();
  int a = 0, b = 0;
  p->start(steps("late", 0.5f, &a));
  world.frame();
  // Starts one frame, 1/60 s, later and waits 1/60 s less: 1/60 + 0.5 - 1/60 = 0.5, the due time
  // of "late".
  p->start(steps("early", 0.5f - 1.0f / 60, &b));  // due in the same frame as "late"
  world.runFrames(40);
  std::vector<std::string> resumed;
  for (auto& l : journal())
    if (l.find("resumed") != std::string::npos) resumed.push_back(l);
  EXPECT_EQ(resumed, (std::vector<std::string>{"late resumed", "early resumed"}));
}

TEST_F(Sequences, HidingEndsHostedSequencesAndCallsDisablingDoesNot) {
  Object* parent = world.createObject("parent");
  Object* o = world.createObject("o", parent);
  auto* p = o->addComponent<Probe>();
  int hidden = 0, disabled = 0;
  p->start(steps("h", 0.1f, &hidden));
  p->callLater("Ping", 0.1f);
  // Hiding the parent is enough to end what runs on its child, and showing it again does not bring
  // the sequence or the delayed call back.
  parent->hide();
  parent->show();
  auto* q = world.createObject("q")->addComponent<Probe>();
  q->start(steps("d", 0.1f, &disabled));
  q->setEnabled(false);
  // Half a second covers both 0.1 s waits, so the sequence on the disabled component reaches 3
  // while the hidden one stays at 1.
  world.runFrames(30);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(disabled, 3);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "p.Ping"), 0);
}

TEST_F(Sequences, DestroyWaitsForFrameEndAndHandlesThenTestUnset) {
  Object* o = world.createObject("o");
  auto* p = o->addComponent<Probe>();
  Ref<Object> ref(o);
  Ref<Probe> pref(p);
  int n = 0;
  p->start(steps("x", 0.0f, &n));
  world.destroy(o);
  // Until the frame ends the handle still works, but find already passes the object over.
  EXPECT_TRUE(ref.isSet());
  EXPECT_EQ(world.find("o"), nullptr);
  world.frame();
  EXPECT_FALSE(ref.isSet());
  EXPECT_FALSE(pref.isSet());
  // The zero wait would have ended in this frame; the count of 1 shows that a destroyed object's
  // sequence is not resumed.
  EXPECT_EQ(n, 1);
  EXPECT_THROW((void)pref->label, UnsetReference);
  world.destroy(ref);  // unset: nothing
}

// Many timed removals falling due in one frame, beside removals of this frame:
// each is carried out once, and the list of pending removals stays sound
// while it grows (the sanitizer build checks the memory).
TEST_F(Sequences, TimedDestructionsDueTogetherAreAllCarriedOut) {
  std::vector<Ref<Object>> timed, now;
  for (int i = 0; i < 40; ++i) {
    timed.emplace_back(world.createObject("t" + std::to_string(i)));
    world.destroy(timed.back(), 0.5f);
  }
  // Stops short of the 0.5 s delay, so each object must still be there.
  world.runFor(0.45);
  for (auto& o : timed) EXPECT_TRUE(o.isSet());
  for (int i = 0; i < 5; ++i) {
    now.emplace_back(world.createObject("n" + std::to_string(i)));
    world.destroy(now.back());
  }
  // Brings the total to 0.51 s, just past the delay, so the 40 timed removals meet the 5 immediate
  // ones.
  world.runFor(0.06);
  for (auto& o : timed) EXPECT_FALSE(o.isSet());
  for (auto& o : now) EXPECT_FALSE(o.isSet());
  EXPECT_TRUE(world.objects().empty());
}

}  // namespace

namespace {

// Timed destructions falling due in one frame: each one destroys at once,
// which adds to the list being walked.
TEST_F(Sequences, ManyTimedDestructionsFallingDueTogetherAllHappen) {
  std::vector<Ref<Object>> refs;
  for (int i = 0; i < 8; ++i) {
    Object* o = world.createObject("t" + std::to_string(i));
    refs.emplace_back(o);
    world.destroy(o, 0.05f);
  }
  // Twice the 0.05 s delay, so all eight fall due well inside the run.
  world.runFor(0.1);
  for (const auto& r : refs) EXPECT_FALSE(r.isSet());
  EXPECT_TRUE(world.objects().empty());
}

}  // namespace
