#pragma once
// Hides its object a while after each enabling.
#include "engine/core/Component.h"

class TurnOff : public engine::Component {
  ENGINE_COMPONENT(TurnOff)
 public:
  enum class Scene : int { None = 0, Battle = 1 };

  float seconds = 0;
  TurnOff::Scene CurrentScene = Scene::None;

  // Starts the delayed hide.
  void OnEnable() override;
  // Waits, then hides its object.
  engine::Seq HideLater();

  static void Describe(engine::ClassDef<TurnOff>& d);
};

ENGINE_ENUM(TurnOff::Scene, {{"None", 0}, {"Battle", 1}})
