/*
 * Update moves the figure whenever it is shown, and Schedule decides when: after each enabling,
 * from second 5 to 25 and from 45 to 55.
 */
#include "frontend/ScreenOne.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void ScreenOne::Awake() { oP = guyAnim->position(); }

void ScreenOne::OnEnable() { start(Schedule()); }

void ScreenOne::Update() {
  engine::Object* guy = guyAnim.get();
  if (guy && guy->shown()) guy->translate(engine::Vec3(0, 0, 5 * world().frameTime()), true);
}

engine::Seq ScreenOne::Schedule() {
  co_await engine::wait(5);
  // Put back while still hidden, so the jump is not seen.
  guyAnim->setPosition(oP);
  guyAnim->show();
  co_await engine::wait(20);
  guyAnim->hide();
  co_await engine::wait(20);
  guyAnim->setPosition(oP);
  guyAnim->show();
  co_await engine::wait(10);
  guyAnim->hide();
}

void ScreenOne::Describe(engine::ClassDef<ScreenOne>& d) {
  d.field("guyAnim", &ScreenOne::guyAnim);
}

ENGINE_CLASS(ScreenOne)
