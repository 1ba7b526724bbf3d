/*
 * Keeps a number that Update writes to a label and Throw lowers, and shows interstitials on a
 * timer and on quitting. The timer names its method by the same string Describe registers, so keep
 * the two equal.
 */
#include "frontend/lol.h"

#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/Values.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "frontend/Ads.h"

void lol::Start() {
  callRepeating("Adz", 10.0f, 50.0f);
}

void lol::Update() {
  czAmount->text = engine::formatFloat(amount);
}

void lol::Throw() {
  // The test sees the old value: 1 drops to 0, and 0 stays.
  if (amount > 0) amount -= 1;
}

void lol::craft() {
  engine::Camera* cam = engine::Camera::main(world());
  if (!cam) throw engine::UnsetReference("no main camera");
  world().spawn(cube, cam->object().position() + engine::Vec3(1, 0, 0), engine::Quat(1, 0, 0, 0));
}

void lol::Quit() {
  Ads::Interstitial();
  world().app().quit();
}

void lol::Adz() {
  Ads::Interstitial();
}

void lol::Describe(engine::ClassDef<lol>& d) {
  d.field("amount", &lol::amount)
      .field("czAmount", &lol::czAmount)
      .field("cube", &lol::cube)
      .method("Throw", &lol::Throw)
      .method("craft", &lol::craft)
      .method("Quit", &lol::Quit)
      .method("Adz", &lol::Adz);
}

ENGINE_CLASS(lol)
