// The director's frame: creation, the per-frame keys, the shared steps, the
// facing and zoom sequences and the handlers that can run at any time.
#include "episodes/prologue/NewAnim.h"

#include <algorithm>

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "episodes/Localised.h"
#include "frontend/Ads.h"
#include "world/TriggerMessage.h"

// With the editor flag set, a scene without a results holder gets one from the template. This has
// to come before the lookup of na, which then finds the new holder.
void NewAnim::Awake() {
  ui = world().findComponent<NewUI>();
  if (editor && !world().findComponent<NewAssets1>()) {
    if (const engine::Template* assets = world().getTemplate("Assets"))
      world().spawn(assets, engine::Vec3(0, 0, 0), engine::Quat(1, 0, 0, 0));
    else
      missing("template \"Assets\"", "creating the results holder");
  }
  na = world().findComponent<NewAssets1>();
  if (!na) missing("NewAssets1 (the \"Assets\" resource)", "every sound and template of the results holder");
  // Marks the prologue as played from its first moment; Quit sets the mark back to 0.
  Prefs::SetInt("Played", 1);
}

void NewAnim::Start() { start(Opening()); }

void NewAnim::Update() {
  auto& input = world().module<engine::InputModule>();
  // Only a scale of exactly 1 becomes 2; everything else becomes 1. Space during a pause (0)
  // therefore resumes at normal speed, and a pause taken at double speed also resumes at 1, since
  // Pause does not remember the earlier scale.
  if (input.keyDown(engine::Key::Space)) world().setTimeScale(world().timeScale() == 1.0f ? 2.0f : 1.0f);
  if (input.keyDown(engine::Key::B) || input.keyDown(engine::Key::V)) {
    if (auto* swapper = world().findComponent<MaterialChange>()) {
      // With both keys pressed in the same frame the revert runs last and wins.
      if (input.keyDown(engine::Key::B)) swapper->ChangeMaterials();
      if (input.keyDown(engine::Key::V)) swapper->RevertMaterials();
    }
  }
  // The girl is turned each frame only while she is really visible, which includes her parents
  // being shown.
  if (engine::Object* g = girl(); g && g->shownInHierarchy() && player) GirlFacePlayer();
}

// ---- shared steps ----------------------------------------------------------

void NewAnim::bars(float alpha) {
  ui->top->crossFadeAlpha(alpha, 1);
  ui->bttm->crossFadeAlpha(alpha, 1);
}

void NewAnim::FadeIn() { bars(1); }

void NewAnim::FadeOut() { bars(0); }

// 1 takes control away and 2 gives it back; other numbers do nothing. The stick is reset both
// ways, so that input held when control was taken does not carry over.
void NewAnim::Controls(int i) {
  if (i == 1) {
    fp->setEnabled(false);
    ui->UJ->reset();
    joystick->hide();
  } else if (i == 2) {
    fp->setEnabled(true);
    joystick->show();
    ui->UJ->reset();
  }
}

// Replacing the target's height with the object's own keeps the turn level. An object at (0, 1, 0)
// facing (3, 5, 4) looks at (3, 1, 4) and does not tilt.
void NewAnim::faceLevel(engine::Object& who, const engine::Vec3& target) {
  who.lookAt(engine::Vec3(target.x, who.position().y, target.z));
}

engine::Object* NewAnim::girl() const { return femaleAnim ? &femaleAnim->object() : nullptr; }

// Needs femaleAnim to be set; girl() is the variant that may return null. Turning the parent
// leaves the local rotation of the animated object alone.
engine::Object& NewAnim::girlParent() const {
  engine::Object& g = femaleAnim->object();
  return g.parent() ? *g.parent() : g;
}

void NewAnim::GirlFacePlayer() { faceLevel(girlParent(), player->position()); }

void NewAnim::FaceGirl() { facePlayer(femaleAnim->object().position()); }

// The body turns first and the camera is straightened after it, so the view ends up along the new
// heading.
void NewAnim::facePlayer(const engine::Vec3& target) {
  faceLevel(*player, target);
  levelLook();
}

// Keeps the camera's pitch and drops its own yaw and roll: local angles (12, 30, 5) become (12, 0,
// 0).
void NewAnim::levelLook() {
  if (!player) return;
  engine::Camera* camera = player->getComponentInChildren<engine::Camera>();
  // A camera on the player object itself is left alone, because clearing its yaw would undo the
  // turn just made.
  if (!camera || &camera->object() == player) return;
  const engine::Vec3 e = camera->object().localEulerAngles();
  camera->object().setLocalEulerAngles(engine::Vec3(e.x, 0, 0));
}

void NewAnim::shake() { world().module<engine::RenderModule>().shakeOnce(2, 10, 0, 5); }

void NewAnim::VashtCry() {
  na->VashtCry();
  shake();
}

void NewAnim::Explode() {
  shake();
  engine::Object* blast =
      world().spawn(explosionPref, markTarget->position() + engine::Vec3(0, 1, 0), engine::Quat(1, 0, 0, 0));
  // A volume of the explosion that names no receiver reports to the director
  // (a template cannot name a scene object); its "Die" ends the prologue.
  std::vector<engine::Object*> parts = blast->descendants();
  // The root is added by hand so that volumes on the explosion object itself are covered along
  // with those below it.
  parts.insert(parts.begin(), blast);
  for (engine::Object* o : parts)
    for (auto* volume : o->getComponents<TriggerMessage>())
      if (!volume->GO) volume->GO = &object();
  // Hiding the mark also makes ChargeActive() false.
  markTarget->hide();
}

// mat_ is 1 while the capture material is worn. It flips even when no swapper is found, so the
// calls keep alternating; the search is repeated on each call until one turns up.
void NewAnim::ToggleMats() {
  if (!mt) mt = world().findComponent<MaterialChange>();
  if (!mt) missing("MaterialChange on the creature", "the material swap");
  if (mat_ == 1) {
    if (mt) mt->RevertMaterials();
    mat_ = 0;
  } else {
    if (mt) mt->ChangeMaterials();
    mat_ = 1;
  }
}

bool NewAnim::ChargeActive() const { return markTarget && markTarget->shownInHierarchy(); }

// An open panel is hidden first so that show() is a real change from hidden to shown.
void NewAnim::restartObjective() {
  engine::Object& panel = animPanel_->object();
  if (panel.shown()) panel.hide();
  panel.show();
}

void NewAnim::setObjective(const std::string& text) {
  if (objText) objText->text = text;
}

void NewAnim::line(const Localised& text) { ui->script->text = text.in(world().app().systemLanguage()); }

void NewAnim::clearLine() { ui->script->text = ""; }

// Starts the state from its beginning even if it is already playing. An empty animator only costs
// a warning, so callers may pass the result of getComponent untested; `whose` serves only the
// message.
void NewAnim::play(engine::Animator* animator, const char* state, const char* whose) {
  if (animator)
    animator->PlayFromStart(state);
  else
    world().log().warning(displayName() + ": " + whose + " has no animator to play \"" + state + "\"");
}

void NewAnim::playEnviron(const char* state) {
  play(_environ->getComponent<engine::Animator>(), state, "the environment");
}

// Only logs. The caller must itself skip the step that needs the missing thing.
void NewAnim::missing(const std::string& what, const std::string& step) {
  world().log().warning(displayName() + ": no " + what + "; " + step + " is left undone");
}

// May return null after the warning, so callers test the result before they use it.
engine::Object* NewAnim::findNamed(const char* name, const char* step) {
  engine::Object* o = world().find(name);
  if (!o) missing(std::string("object named \"") + name + "\"", step);
  return o;
}

engine::Object* NewAnim::mainCameraChild(const char* path, const char* step) {
  engine::Camera* camera = engine::Camera::main(world());
  if (!camera) {
    missing("main camera", step);
    return nullptr;
  }
  engine::Object* o = camera->object().child(path);
  if (!o) missing(std::string("\"") + path + "\" under the main camera", step);
  return o;
}

// Holds the player's view on the target until other code clears lookVasht, which is noticed at the
// next frame. FaceVasht2 shares the flag, so clearing it stops both. Starting one in the same
// frame in which the other was told to stop sets the flag again, and both then run on.
engine::Seq NewAnim::FaceVasht() {
  lookVasht = true;
  while (lookVasht) {
    facePlayer(vashtTarget->position());
    co_await engine::nextFrame();
  }
}

// Turns the main camera alone, pitch included, and leaves the player's body as it is. Without a
// main camera it keeps waiting and tries again each frame.
engine::Seq NewAnim::FaceVasht2() {
  lookVasht = true;
  while (lookVasht) {
    if (engine::Camera* camera = engine::Camera::main(world())) camera->object().lookAt(vashtTarget->position());
    co_await engine::nextFrame();
  }
}

// Kept as they are on purpose: the zooms step one degree a frame and stop only
// at exactly 40 (in) or 60 (out); a field of view that steps past its mark
// goes on to the camera's limit and the zoom never ends.
engine::Seq NewAnim::CamZoomIn() {
  // The camera is looked up anew each frame, so a change of main camera is followed. From 60 the
  // view reaches 40 in 20 steps, and whole degrees are exact in a float, so the equality test is
  // met.
  while (engine::Camera* camera = engine::Camera::main(world())) {
    if (camera->fieldOfView() == 40.0f) co_return;
    camera->setFieldOfView(camera->fieldOfView() - 1);
    co_await engine::nextFrame();
  }
  missing("main camera", "the zoom");
}

engine::Seq NewAnim::CamZoomOut() {
  while (engine::Camera* camera = engine::Camera::main(world())) {
    if (camera->fieldOfView() == 60.0f) co_return;
    camera->setFieldOfView(camera->fieldOfView() + 1);
    co_await engine::nextFrame();
  }
  missing("main camera", "the zoom");
}

// ---- handlers --------------------------------------------------------------

void NewAnim::Pause() { world().setTimeScale(world().timeScale() > 0 ? 0.0f : 1.0f); }

// Normal time comes back first, so that neither a pause nor double speed is left on when the menu
// loads.
void NewAnim::Quit() {
  world().setTimeScale(1);
  Adz();
  Prefs::SetInt("Played", 0);
  world().switchScene("Menu");
}

void NewAnim::Adz() { Ads::Interstitial(); }

void NewAnim::AdTrig() { Ads::QUIT(); }

void NewAnim::LessVert() { fp->jumpHeight = 3.5f; }

void NewAnim::MoreVert() { fp->jumpHeight = 5; }

// The names here are what the scene's fields and messages refer to, so renaming a string breaks
// that link without a compile error. Sequences such as CamZoomIn are registered in the same way as
// plain methods.
void NewAnim::Describe(engine::ClassDef<NewAnim>& d) {
  d.field("one", &NewAnim::one)
      .field("two", &NewAnim::two)
      .field("three", &NewAnim::three)
      .field("four", &NewAnim::four)
      .field("player", &NewAnim::player)
      .field("joystick", &NewAnim::joystick)
      .field("capsballBttn", &NewAnim::capsballBttn)
      .field("_environ", &NewAnim::_environ)
      .field("particlePrefab", &NewAnim::particlePrefab)
      .field("soundWave", &NewAnim::soundWave)
      .field("charge", &NewAnim::charge)
      .field("markTarget", &NewAnim::markTarget)
      .field("explosionPref", &NewAnim::explosionPref)
      .field("UIAnim", &NewAnim::UIAnim)
      .field("femaleAnim", &NewAnim::femaleAnim)
      .field("girlTalkAnim", &NewAnim::girlTalkAnim)
      .field("animPanel_", &NewAnim::animPanel_)
      .field("vashtTarget", &NewAnim::vashtTarget)
      .field("vashtSpawn", &NewAnim::vashtSpawn)
      .field("editor", &NewAnim::editor)
      .field("force", &NewAnim::force)
      .field("shootSpot", &NewAnim::shootSpot)
      .field("tut", &NewAnim::tut)
      .field("balls", &NewAnim::balls);
  // Messages of the scene's volumes, buttons and timed calls.
  d.method("Talk", &NewAnim::Talk)
      .method("LeaveGirl", &NewAnim::LeaveGirl)
      .method("Potion1", &NewAnim::Potion1)
      .method("Potion2", &NewAnim::Potion2)
      .method("Potion3", &NewAnim::Potion3)
      .method("Continue4", &NewAnim::Continue4)
      .method("LessVert", &NewAnim::LessVert)
      .method("MoreVert", &NewAnim::MoreVert)
      .method("Die", &NewAnim::Die)
      .method("EndTrig", &NewAnim::EndTrig)
      .method("Pause", &NewAnim::Pause)
      .method("Quit", &NewAnim::Quit)
      .method("Adz", &NewAnim::Adz)
      .method("AdTrig", &NewAnim::AdTrig)
      .method("CompleteCzball", &NewAnim::CompleteCzball)
      .method("ThrowBall", &NewAnim::ThrowBall)
      .method("ActuallyThrow", &NewAnim::ActuallyThrow)
      .method("ToggleMats", &NewAnim::ToggleMats)
      .method("Controls", &NewAnim::Controls)
      .method("CamZoomIn", &NewAnim::CamZoomIn)
      .method("CamZoomOut", &NewAnim::CamZoomOut);
}

ENGINE_CLASS(NewAnim)
