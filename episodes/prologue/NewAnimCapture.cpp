// The capture-ball tutorial, taking out and throwing balls, the capture
// struggle and its decision, the attacks between throws, and the endings.
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "episodes/prologue/CzBall.h"
#include "episodes/prologue/NewAnim.h"
#include "episodes/prologue/PrologueLines.h"
#include "episodes/prologue/czTranslate.h"

using namespace prologue;

namespace {
// The draw's upper end by balls left after the throw (1 to 4); a draw below 10 catches.
constexpr float kCaptureLimit[] = {0, 30, 70, 80, 100};
// With an even draw the chance is 10 out of the limit: about 33% with one ball left, 14% with two,
// 12.5% with three and 10% with four.
constexpr float kCaptureBelow = 10;
constexpr float kStruggleSeconds = 5;
constexpr float kThrowingWindow = 6;
}  // namespace

// Started by VashtChargeAttack after the blast counted as attack 1. It opens the first tutorial
// screen and ends; CompleteCzball closes that screen and leads on to CapsoraTut2.
engine::Seq NewAnim::CapsoraTut() {
  line(kCatchLine);
  co_await engine::wait(4);
  Controls(1);
  start(FaceVasht());
  FadeIn();
  ui->white->object().show();
  ui->white->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  // The animation brings up the first tutorial screen and the take-out button.
  UIAnim->PlayFromStart("czBallAnim");
  ui->shotBlocker->object().hide();
  // Until this is set, AttackLoop and BallEnded leave the take-out button alone.
  ballsTaught_ = true;
}

void NewAnim::CompleteCzball() {
  lookVasht = false;
  fp->setEnabled(true);
  joystick->show();
  ui->white->object().hide();
  FadeOut();
  clearLine();
  if (auto* panel = world().findComponent<czTranslate>())
    panel->blker->hide();
  else
    missing("czTranslate (the tutorial panel)", "hiding the tutorial's blocker");
  ui->UJ->reset();
  start(CapsoraTut2());
}

engine::Seq NewAnim::CapsoraTut2() {
  engine::Ref<czTranslate> panel = world().findComponent<czTranslate>();
  if (!panel) missing("czTranslate (the tutorial panel)", "the second tutorial screen's texts");
  co_await engine::wait(1);
  while (ballIndex == 1) co_await engine::nextFrame();
  // Reached once ThrowBall has set ballIndex to 0, so the second screen explains throwing to a
  // player who has taken a ball out.
  Controls(1);
  FadeIn();
  if (panel) panel->blker->show();
  co_await engine::wait(2.5f);
  engine::Button* takeOut = ui->throwBttn->object().getComponent<engine::Button>();
  // Locked while the screen is up, because another ThrowBall would flip ballIndex back to 1 and
  // put the ball away.
  if (takeOut) takeOut->interactable = false;
  ui->white->object().show();
  ui->white->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  ui->capsoraBttn->show();
  if (panel) panel->three->object().show();
  co_await engine::wait(5);
  if (takeOut) takeOut->interactable = true;
  if (panel) {
    panel->three->object().hide();
    panel->blker->hide();
  }
  ui->white->crossFadeAlpha(0, 1);
  Controls(2);
  FadeOut();
  world().setTimeScale(1);
  co_await engine::wait(1);
  ui->white->object().hide();
  callRepeating("Adz", 30, 60);
}

// Switches between a ball in the hand and an empty hand; the throw itself is ActuallyThrow. The
// index changes at once and BallConfig acts on the new value: 1 becomes 0 and a ball is taken out,
// 0 becomes 1 and it is put away.
void NewAnim::ThrowBall() {
  ballIndex = ballIndex == 0 ? 1 : 0;
  start(BallConfig());
}

engine::Seq NewAnim::BallConfig() {
  if (ballIndex == 1) {
    play(fp->anim.get(), "SelfBallPutAway", "the mover");
    if (leader) leader->hide();
    ui->capsoraBttn->hide();
  } else if (balls >= 1) {
    play(fp->anim.get(), "SelfBallPickup", "the mover");
    co_await engine::wait(1.2f);
    if (leader) leader->show();
    if (!ui->capsoraBttn->shown()) ui->capsoraBttn->show();
  }
}

void NewAnim::ActuallyThrow() {
  // With none left there is nothing to throw.
  if (balls <= 0) return;
  // Counted before the ball flies, so CatchVasht works with the number left: starting from 10, the
  // first throw leaves 9, and the sixth is the first to leave 4 and have a chance.
  --balls;
  ui->ballAmt->text = "x" + engine::formatInt(balls);
  start(SpawnBall());
}

engine::Seq NewAnim::SpawnBall() {
  engine::Ref<engine::Object> spot = mainCameraChild("Arm/Spot", "the throw");
  play(fp->anim.get(), "SelfBallThrow", "the mover");
  co_await engine::wait(0.8f);
  if (spot) {
    engine::Object* ball = world().spawn(na->ball, spot->position(), spot->rotation());
    if (auto* body = ball->getComponent<engine::Rigidbody>()) {
      const float dt = world().frameTime();
      const engine::Vec3 up = spot->up();
      body->addForce(up * (-1 * dt * force));
      body->addRelativeTorque(up * (dt * -200));
    }
  } else {
    BallEnded(false);  // the ball went nowhere
  }
  if (leader) leader->hide();
  ui->capsoraBttn->hide();
  ballIndex = 1;
}

engine::Seq NewAnim::CatchVasht(engine::Ref<engine::Object> g) {
  engine::Ref<CzBall> ball = g ? g->getComponent<CzBall>() : nullptr;
  // A ball that arrives during an attack or another struggle breaks at once.
  if (vashtAttacking || capturingVasht) {
    if (ball) ball->NotCaught();
    co_return;
  }
  // Set before the wait, so that a second ball arriving during the 5 s breaks in the check above.
  capturingVasht = true;
  if (ball) ball->struggleBegan();
  ToggleMats();
  playEnviron("VashtCaught");
  co_await engine::wait(kStruggleSeconds);

  // The ball may be gone by now; the struggle is decided all the same.
  bool caught = false;
  // The count is read after the struggle. With 5 or more left, or none, there is no draw and the
  // capture fails; the range test also keeps the index inside the table. With 2 left, a draw of 8
  // out of 70 catches and one of 12 does not.
  if (balls >= 1 && balls <= 4) caught = world().random().rangeFloat(0, kCaptureLimit[balls]) < kCaptureBelow;
  if (caught) {
    if (ball) ball->Caught();
    // capturingVasht stays true on this path, so an AttackLoop waiting for the struggle to end
    // starts no further attack, and a later ball breaks.
    start(Caught());
  } else {
    if (ball) ball->NotCaught();
    playEnviron("VashtRevert");
    callLater("ToggleMats", 2);
    start(FailedCapture());
  }
}

engine::Seq NewAnim::FailedCapture() {
  // Counted as pending during the 2 s, so that a ball missing in that time does not make BallEnded
  // start an attack of its own.
  ++attacksPending_;
  capturingVasht = false;
  co_await engine::wait(2);
  --attacksPending_;
  start(AttackCheck());
  while (ChargeActive()) {
    if (!ui->shotBlocker->object().shown()) ui->shotBlocker->object().show();
    if (ui->throwBttn->object().shown()) ui->throwBttn->object().hide();
    co_await engine::nextFrame();
  }
}

engine::Seq NewAnim::AttackLoop() {
  ++attacksPending_;
  ui->shotBlocker->object().hide();
  // The throwing window: the take-out button comes back while balls remain.
  if (ballsTaught_ && balls >= 1) ui->throwBttn->object().show();
  co_await engine::wait(kThrowingWindow);
  ui->shotBlocker->object().show();
  if (caughtVasht) {
    --attacksPending_;
    co_return;
  }
  if (capturingVasht) {
    while (capturingVasht) co_await engine::nextFrame();
    // The same pause as in FailedCapture, which asks for the attack too; AttackCheck begins
    // nothing while ChargeActive is true.
    co_await engine::wait(2);
    --attacksPending_;
    start(AttackCheck());
  } else {
    --attacksPending_;
    start(AttackCheck());
    // A ball still in the hand when the window closes is put away, since ThrowBall turns 0 into 1.
    if (ballIndex == 0) ThrowBall();
  }
}

void NewAnim::BallEnded(bool struggled) {
  // In these cases something else leads on. A last ball missed inside the throwing window, for
  // example, leaves the attack to AttackLoop, and that blast then finds no balls and starts
  // FinishNoBalls.
  if (struggled || capturingVasht || vashtAttacking || ChargeActive() || attacksPending_ > 0 || caughtVasht ||
      finishing_)
    return;
  if (balls > 0) {
    // A miss with balls left: the take-out button stays up for another throw.
    if (ballsTaught_ && !ui->throwBttn->object().shown()) ui->throwBttn->object().show();
    return;
  }
  // The last ball missed: the attack it brings ends in the escape.
  start(AttackCheck());
}

engine::Seq NewAnim::Caught() {
  Controls(1);
  FadeIn();
  FaceGirl();
  na->PlayTheme(na->happy);
  caughtVasht = true;
  na->caughtVasht = true;
  na->escapeScene = true;
  line(kCaughtLine);
  co_await engine::wait(4);
  ui->blk->crossFadeAlpha(1, 1);
  clearLine();
  co_await engine::wait(2);
  world().switchScene("Menu");
}

engine::Seq NewAnim::FinishNoBalls() {
  // Keeps a ball that ends late from starting another attack through BallEnded.
  finishing_ = true;
  playEnviron("VashtInit");
  FadeIn();
  Controls(1);
  co_await engine::wait(2);
  lookVasht = false;
  FaceGirl();
  line(kOutOfBallsLine);
  co_await engine::wait(4);
  clearLine();
  FadeOut();
  Controls(2);
  restartObjective();
  if (endTrig) endTrig->show();
  setObjective(kEscapeObjective.in(world().app().systemLanguage()));
  co_await engine::wait(15);
  playEnviron("VashtRelease");
}

engine::Seq NewAnim::EndTrig() {
  na->escapeScene = true;
  ui->blk->crossFadeAlpha(1, 1);
  Controls(1);
  co_await engine::wait(2);
  world().switchScene("Menu");
}
