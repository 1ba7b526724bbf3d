#include "world/FirstPersonController.h"

void FirstPersonController::Awake() {
  // TODO
}

void FirstPersonController::OnEnable() {
  // TODO
}

void FirstPersonController::FixedUpdate() {
  // TODO
}

void FirstPersonController::OnCollisionEnter(engine::Collision& collision) {
  // TODO
}

void FirstPersonController::OnCollisionExit(engine::Collision& collision) {
  // TODO
}

void FirstPersonController::Stop() {
  // TODO
}

void FirstPersonController::Run() {
  // TODO
}

void FirstPersonController::Bike() {
  // TODO
}

void FirstPersonController::OnSliderChange(float value) {
  // TODO
}

void FirstPersonController::PlayerJump() {
  // TODO
}

void FirstPersonController::Describe(engine::ClassDef<FirstPersonController>& d) {
  d.field("moveJoystickName", &FirstPersonController::moveJoystickName)
      .field("Speed", &FirstPersonController::Speed)
      .field("jumpHeight", &FirstPersonController::jumpHeight)
      .field("anim", &FirstPersonController::anim);
  d.method("Stop", &FirstPersonController::Stop)
      .method("Run", &FirstPersonController::Run)
      .method("Bike", &FirstPersonController::Bike)
      .method("OnSliderChange", &FirstPersonController::OnSliderChange)
      .method("PlayerJump", &FirstPersonController::PlayerJump);
}

ENGINE_REGISTER(FirstPersonController)
