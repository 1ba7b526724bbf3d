// The water creature: the brewing, its rise, the avoiding tutorial and the
// attack (the marker that follows the player, the wind-up, the blast), and
// death in the blast.
#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "episodes/prologue/NewAnim.h"
#include "episodes/prologue/PrologueLines.h"

using namespace prologue;

namespace {
// Where the girl stands at the water.
const engine::Vec3 kGirlAtWater(6.662f, -0.017f, -1.162f);
// Rotation of a roar wave, and how long one lasts.
const engine::Vec3 kWaveEuler(0, 0, -50);
constexpr float kWaveSeconds = 3;
constexpr float kFollowSeconds = 5;
// Share of the gap to the player that the marker closes per second. Behind a player who stands
// still, about 14% of the gap is left after the 5 s, so moving keeps the marker behind.
constexpr float kFollowFactor = 0.4f;
constexpr float kMarkerBelowPlayer = 0.5f;
constexpr float kWindUpSeconds = 5;
constexpr float kBlastScale = 2;
constexpr float kBlastSpeed = 5;
constexpr float kBeforeTutorial = 3;
}  // namespace

void NewAnim::roarWave() {
  engine::Object* wave = world().spawn(soundWave, vashtSpawn->position(), engine::eulerToQuat(kWaveEuler));
  world().destroy(wave, kWaveSeconds);
}

// The brewing and the creature's rise, with the player frozen from here until AvoidingTutorial
// frees them. The index becomes 3, so Talk cannot open this again.
engine::Seq NewAnim::Continue5() {
  ++girlTalkIndex;
  FadeIn();
  Controls(1);
  femaleAnim->PlayFromStart("PotionPull");
  girlParent().setPosition(kGirlAtWater);
  line(kFinishedLine);
  co_await engine::wait(4);
  clearLine();
  VashtCry();
  co_await engine::wait(3);
  GirlFacePlayer();
  FaceGirl();
  ui->tpad->hide();
  line(kHearLine);
  playEnviron("VashtComeOver");
  co_await engine::wait(3);
  play(player->getComponentInChildren<engine::Animator>(), "SelfPoint", "the player");
  start(FaceVasht());
  line(kLookLine);
  co_await engine::wait(2);
  faceLevel(femaleAnim->object(), vashtTarget->position());
  co_await engine::wait(2);
  // Cleared before FaceGirl, because the running FaceVasht would otherwise keep turning the player
  // to the creature.
  lookVasht = false;
  FaceGirl();
  femaleAnim->PlayFromStart("ArmMove");
  line(kWorkedLine);
  co_await engine::wait(3);
  na->Play(na->watrspl);
  co_await engine::wait(1);
  start(FaceVasht2());
  co_await engine::wait(3);
  // The field of view goes to 40 and stays there.
  start(CamZoomIn());
  clearLine();
  roarWave();
  VashtCry();
  co_await engine::wait(0.5f);
  roarWave();
  start(Continue6());
}

engine::Seq NewAnim::Continue6() {
  co_await engine::wait(2);
  lookVasht = false;
  if (engine::Camera* camera = engine::Camera::main(world())) camera->object().setRotation(engine::Quat(1, 0, 0, 0));
  GirlFacePlayer();
  FaceGirl();
  femaleAnim->PlayFromStart("GirlEx");
  line(kAngryLine);
  girlParent().setPosition(kGirlAtWater);
  co_await engine::wait(4);
  start(FaceVasht2());
  // This charge is for show: no blast follows, as VashtChargeAttack is not started here.
  playEnviron("VashtCharge");
  co_await engine::wait(2);
  VashtCry();
  start(AvoidingTutorial());
}

engine::Seq NewAnim::AvoidingTutorial() {
  playEnviron("GirlMove2");
  femaleAnim->PlayFromStart("HumanWalk");
  girlParent().setEulerAngles(engine::Vec3(0, -90, 0));
  mainAudio->stop();
  mainAudio->setClip(na->theme);
  mainAudio->play();
  line(kOutOfTheWayLine);
  co_await engine::wait(3);
  lookVasht = false;
  FaceGirl();
  GirlFacePlayer();
  if (engine::Camera* camera = engine::Camera::main(world())) camera->object().setRotation(engine::Quat(1, 0, 0, 0));
  // The reset leaves the camera turned against the body that FaceGirl turned; level it.
  levelLook();
  co_await engine::wait(1);
  FadeOut();
  restartObjective();
  setObjective(kLeaveObjective.in(world().app().systemLanguage()));
  co_await engine::wait(2);
  ui->tpad->show();
  markTarget->show();
  Controls(2);
  femaleAnim->PlayFromStart("HumanIdle2");
  faceLevel(femaleAnim->object(), vashtTarget->position());
  co_await engine::wait(3);
  // Started directly instead of through AttackCheck, so this first attack is not counted and
  // vashtAttacks stays 0.
  start(TargetFollow());
  co_await engine::wait(1);
  clearLine();
}

engine::Seq NewAnim::TargetFollow() {
  float timeLeft = kFollowSeconds;
  // Stays true through the 5 s of following and the 5 s of wind-up; a ball that reaches the
  // creature in that time breaks in CatchVasht.
  vashtAttacking = true;
  while (timeLeft > 0) {
    if (!markTarget->shown()) markTarget->show();
    const engine::Vec3 p = player->position();
    const engine::Vec3 goal(p.x, p.y - kMarkerBelowPlayer, p.z);
    const engine::Vec3 at = markTarget->position();
    const float f = std::clamp(world().frameTime() * kFollowFactor, 0.0f, 1.0f);
    markTarget->setPosition(at + (goal - at) * f);
    timeLeft -= world().frameTime();
    if (vashtTrans) faceLevel(*vashtTrans, markTarget->position());
    co_await engine::nextFrame();
  }
  start(VashtChargeAttack());
}

// The common way into a further attack. It is counted only if one really begins, so a second
// request during a charge changes nothing.
engine::Seq NewAnim::AttackCheck() {
  if (!ChargeActive()) {
    ++vashtAttacks;
    start(TargetFollow());
  }
  co_await engine::nextFrame();
}

// The wind-up and the blast. TargetFollow has stopped moving the marker by now, which gives the
// player the wind-up time to walk away from it.
engine::Seq NewAnim::VashtChargeAttack() {
  if (!shootSpot) {
    engine::Object* holder = vashtSpawn->parent();
    shootSpot = holder ? holder->child("ChargeSpot") : nullptr;
    if (!shootSpot) missing("\"ChargeSpot\" beside the roar origin", "the blast's flight");
  }
  bool reached = false;
  playEnviron("VashtCharge");
  na->Play(na->explo);
  co_await engine::wait(kWindUpSeconds);

  engine::Ref<engine::Object> blast;
  if (shootSpot) {
    shootSpot->lookAt(markTarget->position());
    blast = world().spawn(charge, shootSpot->position(), shootSpot->rotation());
    blast->setLocalScale(engine::Vec3(kBlastScale));
  }
  VashtCry();
  ui->shotBlocker->object().hide();
  // From here, with the blast still in flight, a ball can begin a struggle again.
  vashtAttacking = false;
  if (ui->throwBttn->object().shown()) ui->throwBttn->object().hide();
  if (leader && leader->shown()) leader->hide();
  while (!reached) {
    // Without a spot no blast was spawned; the explosion and the choice of what comes next still
    // follow.
    if (!blast) break;
    const engine::Vec3 to = markTarget->position();
    // The marker is read anew each frame. At speed 5 a marker 10 units away is reached in 2 s, and
    // moveTowards stops on the point without passing it.
    blast->setPosition(engine::moveTowards(blast->position(), to, kBlastSpeed * world().frameTime()));
    reached = engine::nearlyEqual(blast->position(), to);
    co_await engine::nextFrame();
  }
  world().destroy(blast);
  Explode();

  // The first blast arrives with a count of 0 and goes to AttackLoop, whose AttackCheck makes it
  // 1. The second therefore opens the capture tutorial, and later ones choose by the balls left:
  // another throwing window, or the ending without balls.
  if (vashtAttacks == 1) {
    co_await engine::wait(kBeforeTutorial);
    start(CapsoraTut());
  } else if (balls >= 1) {
    start(AttackLoop());
  } else {
    start(FinishNoBalls());
  }
}

// Writes no result: the holder keeps what was recorded before the death, such as the collected
// potions.
engine::Seq NewAnim::Die() {
  Controls(1);
  ui->tpad->hide();
  shake();
  clearLine();
  na->PlayDeath();
  play(fp->anim.get(), "SelfDie", "the mover");
  co_await engine::wait(1);
  ui->blk->crossFadeAlpha(1, 1);
  Adz();
  co_await engine::wait(2);
  // "Played" stays 1: the menu shows the results.
  world().switchScene("Menu");
}
