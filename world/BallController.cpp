/*
 * Maps a ball name to a material and a light colour and applies the two together, so the mesh and
 * its light always match.
 */
#include "world/BallController.h"

#include "engine/core/Describe.h"

void BallController::ChangeBall(const std::string& t) {
  engine::Material* material = nullptr;
  engine::Color colour;
  if (t == "Great Capsora") {
    material = GreatBall;
    colour = {0, 1, 0, 1};
  } else if (t == "Super Capsora") {
    material = SuperBall;
    colour = {1, 0, 0, 1};
  } else if (t == "Extreme Capsora") {
    material = ExtremeBall;
    // Channels run from 0 to 1, so 235 of 255 becomes about 0.92.
    colour = {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
  } else {
    // An unknown name leaves the previous look untouched.
    return;
  }
  m->setMaterial(material);
  l->color = colour;
}

void BallController::Describe(engine::ClassDef<BallController>& d) {
  d.field("GreatBall", &BallController::GreatBall)
      .field("SuperBall", &BallController::SuperBall)
      .field("ExtremeBall", &BallController::ExtremeBall)
      .field("m", &BallController::m)
      .field("l", &BallController::l);
  d.method("ChangeBall", &BallController::ChangeBall);
}

ENGINE_CLASS(BallController)
