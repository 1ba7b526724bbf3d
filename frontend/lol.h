#pragma once
// The stand-alone toy scene: a counter, a button that lowers it, a button
// that drops a cube, a quit button and a repeating interstitial.
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/ui/Widgets.h"

class lol : public engine::Component {
  ENGINE_COMPONENT(lol)
 public:
  // The counter.
  float amount = 10;
  // Shows the counter.
  engine::Ref<engine::Text> czAmount;
  // The cube to drop.
  const engine::Template* cube = nullptr;

  // Schedules Adz after 10 s and every 50 s.
  void Start() override;
  // Shows the counter.
  void Update() override;
  // Lowers the counter by 1, never below 0.
  void Throw();
  // Drops a cube 1 unit along world x from the main camera.
  void craft();
  // An interstitial, then quit.
  void Quit();
  // The repeating interstitial.
  void Adz();

  static void Describe(engine::ClassDef<lol>& d);
};
