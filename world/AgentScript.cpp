/*
 * Plays a one-time handover scene. Entering the trigger before the badge is won sets a challenge
 * line on the talk component; after it, Gift runs as a timed sequence while the joystick is hidden
 * and the first-person mover is off. Gift shows its lines through say and gives control back
 * shortly before it removes the object. The references looked up in Start may be unset and are
 * tested before use, so the scene still runs through without them.
 */
#include "world/AgentScript.h"

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Widgets.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/Player_Story.h"
#include "world/TriggerTalk.h"
#include "world/UIHolder.h"

namespace {

bool hasFirstBadge() { return Prefs::GetInt("Badge1") >= 1; }

}  // namespace

void AgentScript::Start() {
  // With the badge already saved, the block and the assistant both go and the lookups are skipped.
  if (hasFirstBadge()) {
    world().destroy(block);
    world().destroy(&object());
    return;
  }
  M = world().findComponent<Manager>();
  ui = world().findComponent<UIHolder>();
  p = world().findComponent<Player_Story>();
  tlk = getComponent<TriggerTalk>();
  if (tlk.isSet()) tlk->setEnabled(false);
}

void AgentScript::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (tlk.isSet()) tlk->setEnabled(true);
  // Read anew at each player entry, so a badge won after Start turns the challenge into the gift.
  if (hasFirstBadge()) {
    // One gift: a second entry while it runs would hide the joystick again after it came back.
    if (giving_) return;
    giving_ = true;
    start(Gift());
    if (M.isSet() && M->LJoystick.isSet()) M->LJoystick->hide();
    if (p.isSet() && p->FP.isSet()) p->FP->setEnabled(false);
  } else if (tlk.isSet()) {
    tlk->msg = "I have something for you! You must prove yourself worthy first! Beat the first gym!";
  }
}

void AgentScript::say(const std::string& line) {
  if (!ui.isSet() || !ui->GuiderText.isSet()) return;
  ui->GuiderText->object().show();
  ui->GuiderText->text = line;
}

// Looks for the stick in up to three places: under the LJoystick object, by the mover's own
// joystick name, then by the name Movement. The reset and the centred knob keep a push from before
// the hiding from carrying over.
void AgentScript::giveControlBack() {
  engine::Joystick* stick = nullptr;
  if (M.isSet() && M->LJoystick.isSet()) {
    M->LJoystick->show();
    stick = M->LJoystick->getComponentInChildren<engine::Joystick>();
  }
  if (p.isSet() && p->FP.isSet()) {
    p->FP->setEnabled(true);
    if (!stick) stick = world().module<engine::InputModule>().joystick(p->FP->moveJoystickName);
  }
  if (!stick) stick = world().module<engine::InputModule>().joystick("Movement");
  if (!stick) return;
  stick->reset();
  if (stick->knob.isSet()) {
    stick->knob->setAnchoredPosition(engine::Vec2(0, 0));
    stick->knob->setAnchoredPosition3D(engine::Vec3(0, 0, 0));
  }
}

engine::Seq AgentScript::Gift() {
  say("Assistant : Here, Your mom wanted to give you these shoes, they make you run faster!");
  co_await engine::wait(2);
  if (ui.isSet() && ui->runButton.isSet()) ui->runButton->object().show();
  co_await engine::wait(3);
  say("Assistant : I believe there's a note inside the shoe, read it.");
  co_await engine::wait(3);
  say("Note : Press the Run button to toggle between running and walking. Have a great day!");
  co_await engine::wait(5);
  say("Assistant : Well, gotta go! Enjoy the rest of your day!");
  co_await engine::wait(3);
  engine::Image* blk = ui.isSet() ? ui->blk.get() : nullptr;
  if (ui.isSet() && ui->GuiderText.isSet()) ui->GuiderText->object().hide();
  if (blk) blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1.5f);
  world().destroy(block);
  if (body.isSet()) body->hide();
  if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(false);
  // Fetched again because the image may have gone during the wait; the pointer taken before it
  // must not be reused.
  blk = ui.isSet() ? ui->blk.get() : nullptr;
  if (blk) blk->crossFadeAlpha(0, 1);
  giveControlBack();
  // Leaves the one second that the fade needs before the object running this sequence goes.
  co_await engine::wait(1);
  world().destroy(&object());
}

void AgentScript::Describe(engine::ClassDef<AgentScript>& d) {
  d.field("block", &AgentScript::block)
      .field("body", &AgentScript::body);
}

ENGINE_CLASS(AgentScript)
