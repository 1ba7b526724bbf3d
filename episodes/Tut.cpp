/*
 * Runs the starter choice as two coroutines that share a text line, a fade image and two cameras.
 * Start launches X, the monologue, which ends on the second camera with the prompt shown. Update
 * turns a press into a ray from the main camera and starts K when the object hit bears a starter's
 * name. K stores the choice, returns to the first camera for the farewell and opens "Menu".
 */
#include "episodes/Tut.h"

#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "episodes/Starters.h"

void Tut::Start() {
  blk->crossFadeAlpha(1, 0.01f);
  blk->crossFadeAlpha(0, 1);
  start(X());
  // Timers name their method by string, so renaming V or Z means changing the string and its
  // Describe entry too.
  callRepeating("V", 15, 3);
}

void Tut::Update() {
  auto& input = world().module<engine::InputModule>();
  if (input.pointerWentDown()) {
    if (engine::Camera* camera = engine::Camera::main(world())) {
      const engine::Camera::Ray ray = camera->ScreenPointToRay(input.pointerPosition());
      engine::RaycastHit hit;
      if (engine::Physics::raycast(world(), ray.origin, ray.direction, hit) && hit.collider) {
        const std::string& name = hit.collider->object().name();
        if (Starters::isStarter(name)) start(K(name));
      }
    }
  }
  if (input.keyDown(engine::Key::Space)) QuorvetStats::FastForwardToggle();
}

void Tut::V() {
  DrelAnim->SetTrigger("One");
  callLater("Z", 1);
}

void Tut::Z() { DrelAnim->SetBool("Idle", true); }

engine::Seq Tut::X() {
  co_await engine::wait(5);
  // Four lines of 7 s after the opening 5 s end at 33 s; the cameras change at 35.5 s and the
  // prompt shows at 36 s.
  for (const char* line : {"Welcome to this world filled with monsters!",
                           "I have a tiny selection of rare monsters for you!",
                           "Once selected, you will start your very own adventure!",
                           "Take good care of your partner, it will take you far!"}) {
    txt->text = line;
    co_await engine::wait(7);
  }
  txt->crossFadeAlpha(0, 1);
  co_await engine::wait(1);
  txt->object().hide();
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1.5f);
  cam->hide();
  cam2->show();
  blk->crossFadeAlpha(0, 1);
  co_await engine::wait(0.5f);
  txt2->object().show();
}

// `b` is taken by value because the coroutine outlives the statement in Update that starts it.
engine::Seq Tut::K(std::string b) {
  // A lead already stored is kept and the flags are not written again, but the farewell and the
  // return to the menu still run.
  if (EncryptedPrefs::GetString("Slot1").empty()) {
    EncryptedPrefs::SetString("Slot1", b);
    Prefs::SetInt("Completed", 1);
    Prefs::SetInt("IO", 1);
  }
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  blk->crossFadeAlpha(0, 1);
  cam2->hide();
  cam->show();
  txt2->object().hide();
  co_await engine::wait(1);
  txt->object().show();
  // The monologue faded the line out before hiding it: bring it back.
  txt->crossFadeAlpha(1, 1);
  txt->text = "A magnificant world lies ahead of you! Good luck and have fun!";
  co_await engine::wait(7);
  blk->crossFadeAlpha(1, 1);
  txt->text = "";
  co_await engine::wait(3);
  world().switchScene("Menu");
}

void Tut::Describe(engine::ClassDef<Tut>& d) {
  d.field("PelliversAnim", &Tut::PelliversAnim)
      .field("DrelAnim", &Tut::DrelAnim)
      .field("txt", &Tut::txt)
      .field("txt2", &Tut::txt2)
      .field("blk", &Tut::blk)
      .field("cam", &Tut::cam)
      .field("cam2", &Tut::cam2)
      .method("V", &Tut::V)
      .method("Z", &Tut::Z)
      .method("X", &Tut::X)
      .method("K", &Tut::K);
}

ENGINE_CLASS(Tut)
