/*
 * Runs the healing counter as one timed sequence, started when a collider tagged "Player" enters
 * the trigger. Awake looks up the references the sequence works with. The sequence stops the
 * player, shows one party creature per second through Checker, restores the party, lets the player
 * go and puts the displays back. Because objects can go away during a wait, references are tested
 * again after it.
 */
#include "screens/CenterTrigger.h"

#include <array>
#include <string>

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "screens/ImageHolder.h"
#include "screens/PanelSync.h"
#include "screens/CreaturePictures.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

namespace {

// The two flags are kept opposite, so the animator is never told to talk and idle at once.
void setNurse(const engine::Ref<engine::Animator>& nurse, bool talking) {
  if (!nurse.isSet()) return;
  nurse->SetBool("Talk", talking);
  nurse->SetBool("Idle", !talking);
}

void setMover(const Player_Story& hub, bool on) {
  if (hub.FP.isSet()) hub.FP->setEnabled(on);
}

}  // namespace

// Gives the addresses of the fields themselves, in slot order: index s - 1 belongs to party slot
// s.
std::array<engine::Ref<engine::MeshRenderer>*, 6> CenterTrigger::displays() {
  return {&s1, &s2, &s3, &s4, &s5, &s6};
}

void CenterTrigger::Awake() {
  p.reset(world().findComponent<Player_Story>());
  ui.reset(world().findComponent<UIHolder>());
  M.reset(world().findComponent<Manager>());
  ps.reset(world().findComponent<PanelSync>());
  im.reset(getComponent<ImageHolder>());
  // Read once here, so a language changed later does not reach this object.
  l = Prefs::GetInt("Language");
}

void CenterTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag("Player")) start(T());
}

void CenterTrigger::Checker(int s) {
  if (s < 1 || s > 6 || !p.isSet() || !im.isSet()) return;
  const Player_Story& hub = *p;
  const std::array party{&hub.Slot1, &hub.Slot2, &hub.Slot3, &hub.Slot4, &hub.Slot5, &hub.Slot6};
  // A null result means the species has no picture for this machine; the display then keeps the
  // material it has.
  engine::Material* const* material = SpeciesPictures::CentreMaterialFor(*im, *party[s - 1]);
  const engine::Ref<engine::MeshRenderer>& display = *displays()[s - 1];
  if (material && display.isSet()) display->setMaterial(*material);
}

// Looked up afresh for each use, so the sequence does not hold a text pointer across a wait.
engine::Text* CenterTrigger::guideLine() const {
  return ui.isSet() ? ui->GuiderText.get() : nullptr;
}

// Everything after the freeze tests its references, so the player always
// walks again and the party is always healed.
engine::Seq CenterTrigger::T() {
  setMover(*p, false);
  if (engine::Text* guide = guideLine()) {
    guide->object().show();
    if (l == 0 || l == 1)
      guide->text = "Hello! Hold on just a second!";
    else if (l == 2)
      guide->text = "¡Hola! ¡Cabo en sólo un segundo!";
  }
  setNurse(nurseAnim, true);
  co_await engine::wait(1.0f);

  setNurse(nurseAnim, false);
  co_await engine::wait(1.0f);

  for (int s = 1; s <= 6; ++s) {
    Checker(s);
    co_await engine::wait(1.0f);
  }

  if (!p.isSet()) co_return;
  // Comes 8 seconds after the start: 1 + 1 for the greeting and 6 for the slots, since empty slots
  // take their second too.
  p->RestoreAll();
  setNurse(nurseAnim, true);
  setMover(*p, true);
  if (p->UJ.isSet()) p->UJ->reset();
  // The panel is refreshed after RestoreAll, so that it reads the restored party.
  if (ps.isSet()) {
    ps->Check();
    ps->CheckHealth();
  }
  if (engine::Text* guide = guideLine()) guide->text = "Here you go, they're all set!";
  co_await engine::wait(1.0f);

  setNurse(nurseAnim, false);
  co_await engine::wait(1.5f);

  if (engine::Text* guide = guideLine()) guide->object().hide();
  if (!im.isSet()) co_return;
  // Resets the six displays alike, whether or not Checker changed them.
  for (auto* display : displays())
    if (display->isSet()) (*display)->setMaterial(im->_mat);
}

void CenterTrigger::Describe(engine::ClassDef<CenterTrigger>& d) {
  d.field("s1", &CenterTrigger::s1)
      .field("s2", &CenterTrigger::s2)
      .field("s3", &CenterTrigger::s3)
      .field("s4", &CenterTrigger::s4)
      .field("s5", &CenterTrigger::s5)
      .field("s6", &CenterTrigger::s6)
      .field("nurseAnim", &CenterTrigger::nurseAnim);
  d.method("T", &CenterTrigger::T)
      .method("Checker", &CenterTrigger::Checker);
}

ENGINE_CLASS(CenterTrigger)
