#pragma once
// The capture-ball display: material and light colour by ball name.
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

class BallController : public engine::Component {
  ENGINE_COMPONENT(BallController)
 public:
  engine::Material* GreatBall = nullptr;
  engine::Material* SuperBall = nullptr;
  engine::Material* ExtremeBall = nullptr;
  engine::Ref<engine::MeshRenderer> m;
  engine::Ref<engine::Light> l;

  // Shows the named ball.
  void ChangeBall(const std::string& t);

  static void Describe(engine::ClassDef<BallController>& d);
};
