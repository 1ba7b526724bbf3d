#include "world/BallController.h"

void BallController::ChangeBall(const std::string& t) {
  // TODO
}

void BallController::Describe(engine::ClassDef<BallController>& d) {
  d.field("GreatBall", &BallController::GreatBall)
      .field("SuperBall", &BallController::SuperBall)
      .field("ExtremeBall", &BallController::ExtremeBall)
      .field("m", &BallController::m)
      .field("l", &BallController::l);
  d.method("ChangeBall", &BallController::ChangeBall);
}

ENGINE_REGISTER(BallController)
