/*
 * Lets the player look round until a ray from the camera meets an object tagged "Quorvet", then
 * holds the view until a starter is chosen. Start finds the camera and the director, so it must
 * run before the coroutines. Choose stores the pick, ends the wait in ChooseQVT, which then sends
 * "Continue4" to the director, and frees the view.
 */
#include "episodes/TutorialPlayer.h"

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/LookController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

void TutorialPlayer::Start() {
  if (engine::Camera* main = engine::Camera::main(world())) cam = &main->object();
  // The prologue director, looked up by its registered name.
  if (const engine::ClassInfo* director = engine::Registry::instance().find("NewAnim"))
    na = world().findComponent(*director);
}

engine::Seq TutorialPlayer::StartLooking() {
  lookTime = true;
  while (lookTime) {
    engine::RaycastHit hit;
    if (engine::Physics::raycast(world(), cam->position(), cam->forward(), hit, kLookRange) && hit.collider &&
        hit.collider->object().compareTag("Quorvet")) {
      lookTime = false;
      break;
    }
    co_await engine::wait(0);
  }
  // Choose can run during these waits, which is why chosen_ is tested after them.
  co_await engine::wait(0);
  co_await engine::wait(0);
  // Held only for the choice: without this the player could not look round for the rest of the prologue.
  if (chosen_) co_return;
  if (auto* look = getComponent<engine::LookController>()) {
    look->setEnabled(false);
    // Records that the look was stopped here, so Choose turns on only what this coroutine turned
    // off.
    lookStopped_ = true;
  }
}

engine::Seq TutorialPlayer::ChooseQVT() {
  // Choose has to come after this line: an earlier call clears the flag before it is set, and the
  // loop keeps waiting.
  choosingQVT = true;
  while (choosingQVT) co_await engine::wait(0);
  world().send(&na->object(), "Continue4");
}

void TutorialPlayer::Choose(std::string s) {
  Prefs::SetString("Slot1", s);
  if (engine::Object* model = world().find(s)) world().destroy(model);
  choosingQVT = false;
  chosen_ = true;
  if (lookStopped_)
    if (auto* look = getComponent<engine::LookController>()) look->setEnabled(true);
  lookStopped_ = false;
}

void TutorialPlayer::Describe(engine::ClassDef<TutorialPlayer>& d) {
  d.field("lookTime", &TutorialPlayer::lookTime)
      .field("choosingQVT", &TutorialPlayer::choosingQVT)
      .method("StartLooking", &TutorialPlayer::StartLooking)
      .method("ChooseQVT", &TutorialPlayer::ChooseQVT)
      .method("Choose", &TutorialPlayer::Choose);
}

ENGINE_CLASS(TutorialPlayer)
