/*
 * Plays a fixed trailer: Start hides the later props, then X runs as one long coroutine that swaps
 * sets, captions and animations between timed waits. Fades run alongside the coroutine, so a fade
 * to black is followed by a one-second wait before the next set appears. The mock battle drives
 * its own bar through CH and CurrentVal, which keep maxVal and currentVal and pass them on to the
 * bar. The waits in X add up to 35.6 seconds.
 */
#include "episodes/Movie1.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void Movie1::CurrentVal(float v) {
  // The inner max keeps the upper bound from dropping below 0, because std::clamp is undefined
  // when its bounds are reversed. With maxVal 100, a value of 130 is stored as 100 and -5 as 0.
  currentVal = std::clamp(v, 0.0f, std::max(maxVal, 0.0f));
  bar->Value(currentVal);
}

void Movie1::MaxVal(float v) {
  maxVal = v;
  bar->MaxValue(v);
}

// Both fields are written before Initialize reads them. CH(100) therefore leaves the bar at 100 of
// 100.
void Movie1::CH(float maxHealth) {
  maxVal = maxHealth;
  currentVal = maxHealth;
  Initialize();
}

void Movie1::Initialize() {
  bar->MaxValue(maxVal);
  // Goes through the setter so that the starting value is clamped as well; maxVal must already
  // hold its final value.
  CurrentVal(currentVal);
}

void Movie1::Start() {
  txt->object().hide();
  bttleTxt->object().hide();
  regScreen->hide();
  four->hide();
  end->hide();
  start(X());
}

engine::Seq Movie1::X() {
  blk->crossFadeAlpha(0, 1);
  PlisigoxAnim->SetBool("Fly", true);
  PlisigoxAnim->SetBool("Idle", false);
  co_await engine::wait(1);
  txt->object().show();
  co_await engine::wait(6);
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);

  // The mock battle.
  blk->color = engine::Color::white();
  bttleTxt->object().show();
  txt->object().hide();
  txt2->object().show();
  txt2->text = "Battle other zandrels!";
  blk->crossFadeAlpha(0, 1);
  cam1->hide();
  gb->show();
  myhb->show();
  enemyhb->show();
  CH(100);
  co_await engine::wait(1.5f);
  // Takes the bar from the 100 set by CH to 50, at the same moment as the first of the foe's three
  // hits.
  CurrentVal(CurrentVal() - 50);
  GribakHealth->start(GribakHealth->BodyDamage());
  co_await engine::wait(1);
  GribakHealth->start(GribakHealth->BodyDamage());
  co_await engine::wait(1);
  txt2->crossFadeAlpha(0, 1);
  GribakHealth->start(GribakHealth->BodyDamage());
  co_await engine::wait(1.5f);
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);

  // The chat.
  for (auto* o : {gb.get(), &bttleTxt->object(), &txt->object(), &txt2->object(), myhb.get(), enemyhb.get()})
    if (o) o->hide();
  c->show();
  blk->crossFadeAlpha(0, 1);
  co_await engine::wait(0.6f);
  // The animator is looked up on this component's own object; without one the sequence only logs a
  // warning and carries on.
  if (auto* camera = getComponent<engine::Animator>())
    camera->PlayFromStart("testcam");
  else
    world().log().warning(displayName() + ": no animator beside it to play \"testcam\"");
  txt->object().show();
  txt->text = "Chat with other zandrels!";
  co_await engine::wait(5);
  txt->crossFadeAlpha(0, 1);
  duzul->show();
  co_await engine::wait(4);
  txt->object().hide();
  txt->crossFadeAlpha(1, 0.01f);
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);

  // The badge.
  blk->crossFadeAlpha(0, 1);
  regScreen->show();
  four->show();
  bttleTxt->object().show();
  bttleTxt->text = "... and earn badges!";
  // Spawned under the canvas; its label and its picture are each filled in only if the template
  // has them.
  engine::Ref<engine::Object> popup =
      world().spawn(BadgeWinnerPref, engine::Vec3(0, 0, 0), engine::Quat(1, 0, 0, 0), canvas.get());
  if (auto* label = popup->getComponentInChildren<engine::Text>()) label->text = "You earned the Rock Badge!";
  if (engine::Object* picture = popup->child("Image"))
    if (auto* image = picture->getComponent<engine::Image>()) image->sprite = RockBadge;
  co_await engine::wait(5);
  if (auto* anim = popup->getComponent<engine::Animator>()) anim->PlayFromStart("BadgeDelete");
  bttleTxt->crossFadeAlpha(0, 1);
  co_await engine::wait(1);
  // The slot receives the badge only after the pop-up has had a second for its closing animation.
  Badge1->sprite = RockBadge;
  if (!engine::playOnNearestAnimator(&Badge1->object(), "BigScale1"))
    world().log().warning(displayName() + ": no animator on or above Badge1 to play \"BigScale1\"");
  co_await engine::wait(3);
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);

  // The end card.
  c->hide();
  bttleTxt->object().hide();
  regScreen->hide();
  blk->crossFadeAlpha(0, 1);
  end->show();
  four->hide();
  co_await engine::wait(1);
  end->show();
  endTxt->show();
  endTxt2->show();
}

// Registers the members under their own names, so renaming one means changing its string too.
void Movie1::Describe(engine::ClassDef<Movie1>& d) {
  d.field("blk", &Movie1::blk)
      .field("txt", &Movie1::txt)
      .field("txt2", &Movie1::txt2)
      .field("bttleTxt", &Movie1::bttleTxt)
      .field("PlisigoxAnim", &Movie1::PlisigoxAnim)
      .field("cam1", &Movie1::cam1)
      .field("gb", &Movie1::gb)
      .field("c", &Movie1::c)
      .field("myhb", &Movie1::myhb)
      .field("enemyhb", &Movie1::enemyhb)
      .field("four", &Movie1::four)
      .field("end", &Movie1::end)
      .field("endTxt", &Movie1::endTxt)
      .field("endTxt2", &Movie1::endTxt2)
      .field("duzul", &Movie1::duzul)
      .field("BadgeWinnerPref", &Movie1::BadgeWinnerPref)
      .field("regScreen", &Movie1::regScreen)
      .field("GribakHealth", &Movie1::GribakHealth)
      .field("RockBadge", &Movie1::RockBadge)
      .field("Badge1", &Movie1::Badge1)
      .field("canvas", &Movie1::canvas)
      .field("bar", &Movie1::bar)
      .field("maxVal", &Movie1::maxVal)
      .field("currentVal", &Movie1::currentVal);
}

ENGINE_CLASS(Movie1)
