/*
 * Checks when component callbacks run and how messages reach their receivers, by comparing the
 * journal that labelled Probe components write with the expected order. Tests clear the journal
 * once their setup is done, so that only the step under test is compared. Faults in sending are
 * read from the world's log instead.
 */
#include <gtest/gtest.h>

#include "Probe.h"

using namespace engine;
using enginetest::journal;
using enginetest::Probe;

namespace {

// The journal outlives each test, so SetUp empties it; the world is new for each. probe() sets the
// label after addComponent returns, so anything journaled during that call does not carry it.
struct Lifecycle : ::testing::Test {
  void SetUp() override { journal().clear(); }
  World world;
  Probe* probe(Object* o, const std::string& label) {
    auto* p = o->addComponent<Probe>();
    p->label = label;
    return p;
  }
};

// Attached as a, b, c, yet run as a, c, b: an object's own components come before its child's.
// Every Awake precedes the first OnEnable, and Start waits for the next frame.
TEST_F(Lifecycle, ShowingRunsCreationsThenEnablesInsideTheCallNeverStart) {
  Object* root = world.createObject("root", nullptr, false);
  Object* child = world.createObject("child", root);
  probe(root, "a");
  probe(child, "b");
  probe(root, "c");
  EXPECT_TRUE(journal().empty());
  root->show();
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.Awake", "c.Awake", "b.Awake", "a.OnEnable", "c.OnEnable",
                                                 "b.OnEnable"}));
  journal().clear();
  root->show();  // re-showing runs nothing
  EXPECT_TRUE(journal().empty());
  world.frame();
  EXPECT_EQ(journal()[0], "a.Start");
}

// The journal is not cleared after enabling, so OnEnable stays at index 0 and the Start of the
// following frame lands at 1.
TEST_F(Lifecycle, DisabledBeforeStartStartsWhenFirstEnabled) {
  Object* o = world.createObject("o");
  Probe* p = probe(o, "p");
  p->setEnabled(false);
  world.frame();
  journal().clear();
  world.frame();
  EXPECT_TRUE(journal().empty());
  p->setEnabled(true);
  p->setEnabled(true);  // same value: nothing
  EXPECT_EQ(journal(), (std::vector<std::string>{"p.OnEnable"}));
  world.frame();
  EXPECT_EQ(journal()[1], "p.Start");
}

// send returns how many receivers it reached. A text passed to Take logs one mismatch for each of
// the two probes.
TEST_F(Lifecycle, MessagesReachEveryReceiverInAttachOrder) {
  Object* o = world.createObject("o");
  probe(o, "a");
  probe(o, "b");
  journal().clear();
  EXPECT_EQ(world.send(o, "Take", 3), 2);
  EXPECT_EQ(world.send(o, "TakeFloat", 3), 2);  // int converts to float
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.Take 3", "b.Take 3", "a.TakeFloat 3", "b.TakeFloat 3"}));
  EXPECT_EQ(world.send(o, "Nobody"), 0);
  EXPECT_EQ(world.log().count(LogLevel::Warning, "missing receiver"), 1);
  world.send(o, "Take", std::string("x"));
  EXPECT_EQ(world.log().count(LogLevel::Warning, "argument mismatch"), 2);
}

// The option silences the warning for an unknown method only; a null target is still logged.
TEST_F(Lifecycle, AnOptionalReceiverIsNotMissedButAnUnsetTargetIs) {
  Object* o = world.createObject("o");
  probe(o, "a");
  journal().clear();
  constexpr auto optional = World::SendOptions::DontRequireReceiver;
  EXPECT_EQ(world.send(o, "Nobody", 1, optional), 0);
  EXPECT_EQ(world.log().count(LogLevel::Warning, "missing receiver"), 0);
  EXPECT_EQ(world.send(o, "Take", 4, optional), 1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.Take 4"}));
  EXPECT_EQ(world.send(nullptr, "Take", 4, optional), 0);
  EXPECT_EQ(world.log().count(LogLevel::Warning, "missing receiver"), 1);
}

// The failure in a's handler is logged and does not keep b's from running, hence two errors.
TEST_F(Lifecycle, MissingReferenceEndsOnlyItsHandler) {
  Object* o = world.createObject("o");
  probe(o, "a");
  probe(o, "b");
  journal().clear();
  world.send(o, "Fail");
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.Fail", "b.Fail"}));
  EXPECT_EQ(world.log().count(LogLevel::Error, "Probe.Fail on o"), 2);
}

}  // namespace
