// The promotional trailer over its scene file: every shot at its time, the
// mock battle's bar, the badge pop-up and the end card.
#include <gtest/gtest.h>

#include <functional>

#include "PrologueStage.h"
#include "episodes/Movie1.h"

using namespace engine;
using namespace prologuetest;

namespace {

// Steps the world frame by frame through the trailer and checks what is on screen at given offsets
// from its start. SetUp loads the scene, runs one frame and takes that moment as zero in `begun`;
// `to` then runs frames until an offset is reached, so time only moves forward. The long test
// walks a table of moments in rising order on one world, while the second test drives the bar's
// value directly and runs no further frames.
struct Trailer : ::testing::Test {
  World world{memoryStore()};
  Movie1* movie = nullptr;
  double begun = 0;
  void SetUp() override {
    world.loadScene("Trailer");
    movie = world.findComponent<Movie1>();
    ASSERT_NE(movie, nullptr);
    world.frame();
    begun = world.time();
  }
  // Runs to `t` seconds after the start, plus half a frame.
  void to(double t) {
    while (world.time() < begun + t + 0.5 / 60) world.frame();
  }
  bool shown(const Ref<Object>& o) { return o->shown(); }
  bool shown(Graphic& g) { return g.object().shown(); }
  // Looked up by name at each call instead of being kept from start-up; the badge beat is the
  // first to use it and checks it for null before reading its children.
  Object* popup() {
    Object* p = movie->canvas->child("BadgeWinner");
    return p;
  }
};

TEST_F(Trailer, RunsItsShotsAtTheirTimes) {
  Movie1& m = *movie;
  EXPECT_FALSE(shown(*m.txt));
  EXPECT_FALSE(shown(*m.bttleTxt));
  for (auto* o : {&m.regScreen, &m.four, &m.end}) EXPECT_FALSE(shown(*o));
  EXPECT_TRUE(m.PlisigoxAnim->GetBool("Fly"));
  EXPECT_FALSE(m.PlisigoxAnim->GetBool("Idle"));
  EXPECT_TRUE(m.blk->fading());

  struct Beat {
    double at;
    const char* what;
    std::function<void()> check;
  };
  // Offsets must rise from row to row, because `to` returns at once for a moment already passed.
  // The lambdas capture by reference and run only inside this test, while `m` still exists.
  const Beat beats[] = {
      {1, "caption", [&] { EXPECT_TRUE(shown(*m.txt)); EXPECT_FLOAT_EQ(m.blk->fadeAlpha(), 0); }},
      {7, "fade out", [&] { EXPECT_TRUE(m.blk->fading()); }},
      {8, "battle", [&] {
         EXPECT_TRUE(m.blk->color == Color::white());
         EXPECT_FALSE(shown(*m.txt));
         EXPECT_EQ(m.txt2->text, "Battle other zandrels!");
         for (auto* o : {&m.gb, &m.myhb, &m.enemyhb}) EXPECT_TRUE(shown(*o));
         EXPECT_FALSE(shown(m.cam1));
         EXPECT_FLOAT_EQ(m.CurrentVal(), 100);
         EXPECT_FLOAT_EQ(m.bar->fillAmount, 1);
       }},
      {9.5, "hit", [&] {
         // The hit halves the current value and leaves the maximum alone, so the fill is 50 / 100
         // = 0.5.
         EXPECT_FLOAT_EQ(m.CurrentVal(), 50);
         EXPECT_FLOAT_EQ(m.MaxVal(), 100);
         EXPECT_FLOAT_EQ(m.bar->fillAmount, 0.5f);
       }},
      {9.75, "blink", [&] { EXPECT_FALSE(m.GribakHealth->body->shown()); }},
      {11.5, "caption fades", [&] { EXPECT_TRUE(m.txt2->fading()); }},
      {14, "chat", [&] {
         for (auto* o : {&m.gb, &m.myhb, &m.enemyhb}) EXPECT_FALSE(shown(*o));
         EXPECT_FALSE(shown(*m.txt2));
         EXPECT_TRUE(shown(m.c));
       }},
      {14.6, "chat caption", [&] {
         EXPECT_EQ(m.getComponent<Animator>()->currentState(), "testcam");
         EXPECT_EQ(m.txt->text, "Chat with other zandrels!");
         EXPECT_TRUE(shown(*m.txt));
       }},
      {19.6, "second creature", [&] { EXPECT_TRUE(shown(m.duzul)); }},
      {23.6, "caption back", [&] {
         // Hidden and transparent are separate states: the caption's object is off here although
         // its alpha is already back at 1.
         EXPECT_FALSE(shown(*m.txt));
         EXPECT_FLOAT_EQ(m.txt->fadeAlpha(), 1);
       }},
      {24.6, "badge", [&] {
         EXPECT_TRUE(shown(m.regScreen));
         EXPECT_TRUE(shown(m.four));
         EXPECT_EQ(m.bttleTxt->text, "... and earn badges!");
         ASSERT_NE(popup(), nullptr);
         EXPECT_EQ(popup()->child("Label")->getComponent<Text>()->text, "You earned the Rock Badge!");
         EXPECT_EQ(popup()->child("Image")->getComponent<Image>()->sprite, m.RockBadge);
       }},
      {29.6, "pop-up leaves", [&] { EXPECT_EQ(popup()->getComponent<Animator>()->currentState(), "BadgeDelete"); }},
      {30.6, "badge slot", [&] {
         EXPECT_EQ(m.Badge1->sprite, m.RockBadge);
         EXPECT_EQ(m.Badge1->object().parent()->getComponent<Animator>()->currentState(), "BigScale1");
         EXPECT_FALSE(popup()->shown());  // hidden by its own animation, never removed
       }},
      {34.6, "end card", [&] {
         for (auto* o : {&m.c, &m.regScreen, &m.four}) EXPECT_FALSE(shown(*o));
         EXPECT_TRUE(shown(m.end));
         EXPECT_FALSE(shown(m.endTxt));
       }},
      {35.6, "end texts", [&] {
         EXPECT_TRUE(shown(m.endTxt));
         EXPECT_TRUE(shown(m.endTxt2));
       }},
  };
  for (const Beat& b : beats) {
    SCOPED_TRACE(b.what);
    // A first stop just before the beat. With frames of 1/60 s, the beat at 1 s stops at frame 59
    // here and at frame 61 below, because `to` adds half a frame, so a change due at frame 60
    // falls between the two.
    to(b.at - 2.0 / 60);
    // Matched by the label in the table; a renamed row would silently lose this early check.
    if (std::string(b.what) == "caption") {
      EXPECT_FALSE(shown(*m.txt));
    }
    if (std::string(b.what) == "end texts") {
      EXPECT_FALSE(shown(m.endTxt));
    }
    to(b.at);
    b.check();
  }
  // Taken after the last beat: running on to 60 s may end sequences but must not add to them.
  const size_t running = world.scheduler().runningSequences();
  to(60);
  EXPECT_LE(world.scheduler().runningSequences(), running);
  EXPECT_TRUE(shown(m.end));
  EXPECT_EQ(world.log().count(LogLevel::Warning), 0);
  EXPECT_EQ(world.log().count(LogLevel::Error), 0);
}

TEST_F(Trailer, TheMockBarStaysWithinItsRange) {
  movie->CH(100);
  // Values outside the range are held at its ends: -10 reads back as 0 and 150 as 100, and the
  // fill follows the value read, not the one set.
  const std::pair<float, float> rows[] = {{50, 50}, {-10, 0}, {150, 100}, {100, 100}, {0, 0}};
  for (auto [set, read] : rows) {
    movie->CurrentVal(set);
    EXPECT_FLOAT_EQ(movie->CurrentVal(), read) << set;
    EXPECT_FLOAT_EQ(movie->bar->fillAmount, read / 100) << set;
  }
}

}  // namespace
