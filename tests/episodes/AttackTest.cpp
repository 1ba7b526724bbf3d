// The water creature's attacks over the scene file: the marker that follows
// the player, the wind-up and the blast, death in the blast, the order of
// attacks up to the capture-ball tutorial, and the escape with no balls left.
#include <gtest/gtest.h>

#include "PrologueStage.h"
#include "engine/audio/AudioModule.h"
#include "engine/render/RenderModule.h"
#include "episodes/prologue/NewAssets1.h"

using namespace engine;
using namespace prologuetest;

namespace {

Object* newest(World& world, const std::string& name) {
  Object* found = nullptr;
  for (Object* o : world.objects())
    if (o->name() == name && !o->destroying()) found = o;
  return found;
}

// The menu's result marks after an ending: tick or cross per result.
void expectResults(PrologueStage& s, bool potions, bool caught, bool escaped) {
  ASSERT_EQ(s.world.activeSceneName(), "Menu");
  s.seconds(8);
  Object& panel = *s.world.find("Canvas")->child("ResultPanel");
  ASSERT_TRUE(panel.shown());
  const std::pair<const char*, bool> rows[] = {{"Potions", potions}, {"Caught", caught}, {"Escaped", escaped}};
  for (auto [row, tick] : rows) {
    EXPECT_EQ(panel.child(std::string(row) + "/Tick")->shown(), tick) << row;
    EXPECT_EQ(panel.child(std::string(row) + "/Cross")->shown(), !tick) << row;
  }
  EXPECT_EQ(Prefs::GetInt("Played"), 0);
}

TEST(Attack, AStillPlayerIsFollowedByTheMarkerAndDiesInTheBlast) {
  PrologueStage s;
  s.throughRise();
  NewAnim& d = *s.director;
  EXPECT_EQ(d.vashtAttacks, 0);  // the first attack is not counted
  EXPECT_EQ(d.objText->text, "Leave the marked area");
  EXPECT_EQ(d.na->themeA_->clip(), nullptr);
  EXPECT_EQ(d.mainAudio->clip()->name, "PrologueTheme");
  // The player steps aside once and then stands still.
  s.player().setPosition(Vec3(4, 1, -4));  // standing on the floor
  Object& marker = *d.markTarget;
  const Vec3 spot = s.player().position() - Vec3(0, 0.5f, 0);
  float last = glm::length(marker.position() - spot);
  const double followed = s.until([&] {
    const float now = glm::length(marker.position() - spot);
    EXPECT_LE(now, last + 1e-6f);
    last = now;
    // The wind-up begins when the creature plays its charge.
    const AnimatorPlay& play = s.environ().plays().back();
    return play.state == "VashtCharge" && play.frame == s.world.frameCount();
  });
  ASSERT_GT(followed, 0);
  EXPECT_LT(last, 0.7f);
  EXPECT_NEAR(marker.position().y, spot.y, 0.01f);
  // The creature has turned to the marker about the vertical axis.
  const Vec3 toMarker = marker.position() - d.vashtTrans->position();
  EXPECT_NEAR(glm::dot(d.vashtTrans->forward(), glm::normalize(Vec3(toMarker.x, 0, toMarker.z))), 1.0f, 1e-3f);
  s.press(Key::Space);  // fast-forward through the end: it must not reach the menu

  // The wind-up: the marker stays; then the blast flies to it.
  const Vec3 landing = marker.position();
  const double launched = s.until([&] { return !d.vashtAttacking; });
  EXPECT_NEAR(launched - followed, 5, 2 * kFrame);
  EXPECT_EQ(marker.position(), landing);
  Object* blast = newest(s.world, "Charge");
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->localScale(), Vec3(2, 2, 2));
  Ref<Object> flying(blast);
  Vec3 reached = blast->position();
  s.until([&] {
    if (!flying || flying->destroying()) return true;
    reached = flying->position();
    return false;
  });
  EXPECT_TRUE(nearlyEqual(reached, landing));
  EXPECT_FALSE(marker.shown());
  Object* explosion = newest(s.world, "Explosion");
  ASSERT_NE(explosion, nullptr);
  EXPECT_TRUE(nearlyEqual(explosion->position(), landing + Vec3(0, 1, 0)));

  // Its volume catches the player.
  const double died = s.until([&] { return s.arm().currentState() == "SelfDie"; }, 1);
  ASSERT_GT(died, 0);
  EXPECT_FALSE(d.fp->enabled());
  EXPECT_FALSE(d.ui->tpad->shown());
  EXPECT_EQ(d.na->themeA_->clip()->name, "PrologueDeath");
  EXPECT_FALSE(d.na->themeA_->loop);
  const auto& shakes = s.world.module<RenderModule>().shakes();
  ASSERT_FALSE(shakes.empty());
  EXPECT_EQ(shakes.back().magnitude, 2);
  EXPECT_EQ(shakes.back().roughness, 10);
  EXPECT_EQ(shakes.back().fadeIn, 0);
  EXPECT_EQ(shakes.back().fadeOut, 5);
  const int ads = s.interstitials();
  const double dark = s.until([&] { return d.ui->blk->fading(); });
  EXPECT_NEAR(dark - died, 1, 2 * kFrame);
  EXPECT_EQ(s.interstitials() - ads, 1);
  const double menu = s.until([&] { return s.world.activeSceneName() == "Menu"; });
  EXPECT_NEAR(menu - died, 3, 2 * kFrame);
  EXPECT_FLOAT_EQ(s.world.timeScale(), 1);
  EXPECT_EQ(s.world.log().count(LogLevel::Error), 0);
  expectResults(s, true, false, false);
}

TEST(Attack, TheSecondBlastBringsTheTutorialThreeSecondsLater) {
  PrologueStage s;
  s.throughRise();
  NewAnim& d = *s.director;
  // After the first blast a throwing window opens, without the take-out button yet.
  ASSERT_GT(s.dodgingUntil([&] { return !d.markTarget->shown(); }), 0);
  s.frames(1);
  EXPECT_FALSE(d.ui->shotBlocker->object().shown());
  EXPECT_FALSE(d.ui->throwBttn->object().shown());
  s.seconds(6);
  EXPECT_TRUE(d.ui->shotBlocker->object().shown());
  EXPECT_EQ(d.vashtAttacks, 1);
  EXPECT_TRUE(d.markTarget->shown());
  const double second = s.dodgingUntil([&] { return !d.markTarget->shown(); });
  const double tutorial = s.until([&] { return s.line() == "Mary : Hey! Try to catch that zandrel!"; });
  EXPECT_NEAR(tutorial - second, 3, 2 * kFrame);
  EXPECT_FALSE(d.ui->throwBttn->object().shown());
  EXPECT_EQ(s.world.log().count(LogLevel::Error), 0);
}

TEST(Attack, WithNoBallsLeftTheLastBlastEndsInTheEscape) {
  PrologueStage s;
  s.throughRise();
  NewAnim& d = *s.director;
  d.balls = 0;
  d.vashtAttacks = 2;  // an attack after the tutorial
  const double blast = s.dodgingUntil([&] { return !d.markTarget->shown(); });
  s.frames(1);
  EXPECT_EQ(s.environ().currentState(), "VashtInit");
  EXPECT_FALSE(d.fp->enabled());
  const double out = s.until([&] { return s.line() == "Mary : You're out of capsoras! Let's get out of here!"; });
  EXPECT_NEAR(out - blast, 2, 2 * kFrame);
  const double free = s.until([&] { return d.endTrig->shown(); });
  EXPECT_NEAR(free - out, 4, 2 * kFrame);
  EXPECT_TRUE(d.fp->enabled());
  EXPECT_EQ(d.objText->text, "Escape");
  EXPECT_EQ(s.line(), "");
  const double release = s.until([&] { return s.environ().currentState() == "VashtRelease"; });
  EXPECT_NEAR(release - free, 15, 2 * kFrame);
  s.seconds(20);
  EXPECT_EQ(d.vashtAttacks, 2);  // no further attack
  EXPECT_FALSE(d.markTarget->shown());

  s.enter("EndTrig");
  EXPECT_TRUE(d.na->escapeScene);
  EXPECT_FALSE(d.fp->enabled());
  EXPECT_TRUE(d.ui->blk->fading());
  const double entered = s.world.time();
  const double menu = s.until([&] { return s.world.activeSceneName() == "Menu"; });
  EXPECT_NEAR(menu - entered, 2, 3 * kFrame);
  expectResults(s, true, false, true);
}

}  // namespace

namespace {

// The horizontal direction an object looks along.
Vec3 heading(const Object& o) {
  Vec3 f = o.forward();
  f.y = 0;
  return glm::normalize(f);
}

// The camera is reset in the world after the looks at the creature; the
// facing steps then turn the body, and the look must go with it: walking
// and looking agree, and a ball aimed by facing the creature flies at it.
TEST(Attack, TheLookGoesWhereTheBodyFacesAfterTheCameraIsReset) {
  PrologueStage s;
  s.throughRise();
  NewAnim& d = *s.director;
  Object& camera = s.at("Player/Camera");
  // The avoiding tutorial has turned the player to the girl and reset the camera.
  EXPECT_GT(glm::dot(heading(camera), heading(s.player())), 0.9999f);
  EXPECT_NEAR(camera.forward().y, 0, 1e-3f);  // level
  // The tutorial's facing step turns the player to the creature, and the camera with it.
  ASSERT_GT(s.dodgingUntil([&] { return s.at("Canvas/Tutorial").shown(); }), 0);
  Vec3 toCreature = d.vashtTarget->position() - camera.position();
  toCreature.y = 0;
  EXPECT_GT(glm::dot(heading(camera), glm::normalize(toCreature)), 0.9999f);
  EXPECT_GT(glm::dot(heading(camera), heading(s.player())), 0.9999f);
}

}  // namespace
