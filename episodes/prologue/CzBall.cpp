/*
 * Carries one thrown ball from its creation to its removal. Awake prepares the body and starts the
 * lifetime, and a trigger contact then leads either to the capture or into the water. During a
 * capture the ball only hangs still; the director decides and is expected to answer through Caught
 * or NotCaught. Both the lifetime and NotCaught finish in end(), which reports to the director a
 * single time.
 */
#include "episodes/prologue/CzBall.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "episodes/prologue/NewAnim.h"

namespace {
constexpr float kLifetime = 10;
constexpr float kSplashSeconds = 3;

// The last solid box collider on an object.
engine::BoxCollider* lastSolidBox(engine::Object& o) {
  // Later boxes replace earlier ones: for solid A, a trigger, solid B the result is B. With no
  // solid box it is null, which the callers test for.
  engine::BoxCollider* found = nullptr;
  for (auto* box : o.getComponents<engine::BoxCollider>())
    if (!box->isTrigger) found = box;
  return found;
}
}  // namespace

void CzBall::Awake() {
  r = getComponent<engine::Rigidbody>();
  bxc = lastSolidBox(object());
  if (engine::Object* blocker = world().find("SeaBlocker")) {
    if (auto* wall = lastSolidBox(*blocker); wall && bxc) engine::Physics::ignoreCollision(world(), wall, bxc.get());
  } else {
    world().log().warning(displayName() + ": no object named \"SeaBlocker\"; the ball is not let over the sea");
  }
  start(Lifetime());
}

engine::Seq CzBall::Lifetime() {
  co_await engine::wait(kLifetime);
  end();
}

void CzBall::OnTriggerEnter(engine::Collider& other) {
  engine::Object& o = other.gameObject();
  if (o.compareTag("Finish")) {
    // The sequence's first step runs before `entered` is set: only the first contact captures.
    start(StartCaptureProcess());
    entered = true;
  } else if (o.compareTag("Water")) {
    auto* na = world().findComponent<NewAssets1>();
    if (na) {
      engine::Object* splash = world().spawn(na->waterImpact, object().position(), engine::Quat(1, 0, 0, 0));
      world().destroy(splash, kSplashSeconds);
      na->Play(na->watrspl);
    }
    // This stands outside the test for the results holder, so the ball sinks even when there is no
    // splash to show.
    if (bxc) bxc->setEnabled(false);
  }
}

void CzBall::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag("Water")) inWater = false;
}

engine::Seq CzBall::StartCaptureProcess() {
  if (entered) co_return;
  flare->show();
  // All three are needed for the ball to hang: no gravity, no turning and no speed left over from
  // the throw. Caught gives gravity and rotation back.
  r->useGravity = false;
  r->setFreezeRotation(true);
  r->setVelocity(engine::Vec3(0, 0, 0));
  object().setRotation(engine::eulerToQuat(engine::Vec3(-90, 0, 0)));
  if (NewAnim* director = world().findComponent<NewAnim>())
    director->start(director->CatchVasht(engine::Ref<engine::Object>(&object())));
  else
    world().log().warning(displayName() + ": no NewAnim to decide the capture");
  co_await engine::wait(3);
  // Caught may already have hidden the flare during these three seconds.
  if (flare->shown()) flare->hide();
  effect2->show();
}

void CzBall::Caught() {
  flare->hide();
  r->useGravity = true;
  r->setFreezeRotation(false);
}

void CzBall::NotCaught() {
  // The lifetime may run out while the struggle is still going on; a ball that has ended must not
  // leave broken pieces as well.
  if (ended_) return;
  if (auto* na = world().findComponent<NewAssets1>())
    world().spawn(na->ball_d, object().position(), object().rotation());
  end();
}

void CzBall::end() {
  if (ended_) return;
  // Set before the director is told, so a call that comes back here during BallEnded returns at
  // once.
  ended_ = true;
  if (NewAnim* director = world().findComponent<NewAnim>()) director->BallEnded(struggled_);
  world().destroy(&object());
}

void CzBall::Describe(engine::ClassDef<CzBall>& d) {
  d.field("flare", &CzBall::flare).field("effect2", &CzBall::effect2).method("Caught", &CzBall::Caught).method("NotCaught", &CzBall::NotCaught);
}

ENGINE_CLASS(CzBall)
