#include "world/TestPlayer.h"

void TestPlayer::Awake() {
  // TODO
}

void TestPlayer::FixedUpdate() {
  // TODO
}

void TestPlayer::Update() {
  // TODO
}

engine::Seq TestPlayer::CleanUp() {
  co_return;  // TODO
}

engine::Seq TestPlayer::Spawn() {
  co_return;  // TODO
}

void TestPlayer::Throw() {
  // TODO
}

void TestPlayer::PlayerJump() {
  // TODO
}

void TestPlayer::Run() {
  // TODO
}

void TestPlayer::load() {
  // TODO
}

void TestPlayer::GH() {
  // TODO
}

void TestPlayer::Restore() {
  // TODO
}

void TestPlayer::Buy(int i) {
  // TODO
}

void TestPlayer::Describe(engine::ClassDef<TestPlayer>& d) {
  d.field("moveJoystickName", &TestPlayer::moveJoystickName)
      .field("Gold", &TestPlayer::Gold)
      .field("Diamonds", &TestPlayer::Diamonds)
      .field("ZR", &TestPlayer::ZR)
      .field("CZ", &TestPlayer::CZ)
      .field("BattleText", &TestPlayer::BattleText)
      .field("Speed", &TestPlayer::Speed)
      .field("Load", &TestPlayer::Load)
      .field("Ball", &TestPlayer::Ball)
      .field("ThrowSpot", &TestPlayer::ThrowSpot)
      .field("force", &TestPlayer::force)
      .field("balls", &TestPlayer::balls)
      .field("sfx", &TestPlayer::sfx)
      .field("running", &TestPlayer::running);
  d.method("Spawn", &TestPlayer::Spawn)
      .method("Throw", &TestPlayer::Throw)
      .method("PlayerJump", &TestPlayer::PlayerJump)
      .method("Run", &TestPlayer::Run)
      .method("load", &TestPlayer::load)
      .method("GH", &TestPlayer::GH)
      .method("Restore", &TestPlayer::Restore)
      .method("Buy", &TestPlayer::Buy);
}

ENGINE_REGISTER(TestPlayer)
