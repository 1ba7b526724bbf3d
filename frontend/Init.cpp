#include "frontend/Init.h"

#include "engine/World.h"

namespace {
struct InitState {
  int Vursion = 0;
};
}  // namespace

int& Init::Vursion() {
  return engine::World::current()->classState<InitState>().Vursion;
}

void Init::Awake() {
  // TODO
}

void Init::Start() {
  // TODO
}

engine::Seq Init::Gate() {
  co_return;  // TODO
}

void Init::ApplyRemoteSettings(int origin, int status) {
  // TODO
}

bool Init::InternetConnected() {
  return false;  // TODO
}

std::string Init::GetHtmlFromUri(const std::string& address) {
  return "";  // TODO
}

bool Init::HasGDPR() {
  return false;  // TODO
}

engine::Seq Init::L() {
  co_return;  // TODO
}

engine::Seq Init::SuccessLoad() {
  co_return;  // TODO
}

engine::Seq Init::SuccessLoad2() {
  co_return;  // TODO
}

engine::Seq Init::LoadAssetsThen(std::string scene, engine::Color tint) {
  co_return;  // TODO
}

void Init::Q() {
  // TODO
}

void Init::Gdpr_(int i) {
  // TODO
}

void Init::Youdube() {
  // TODO
}

void Init::T() {}

void Init::Describe(engine::ClassDef<Init>& d) {
  d.field("FailedInternet", &Init::FailedInternet)
      .field("Load", &Init::Load)
      .field("LoadingText", &Init::LoadingText)
      .field("Udube", &Init::Udube)
      .field("gdpr", &Init::gdpr)
      .field("bar", &Init::bar)
      .field("txt", &Init::txt)
      .field("timeToWait", &Init::timeToWait)
      .field("timer", &Init::timer)
      .method("Q", &Init::Q)
      .method("Gdpr_", &Init::Gdpr_)
      .method("Youdube", &Init::Youdube)
      .method("T", &Init::T);
}

ENGINE_REGISTER(Init)
