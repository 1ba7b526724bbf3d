#include "frontend/Ads.h"

#include "engine/World.h"

Ads::State& Ads::state() {
  return engine::World::current()->classState<State>();
}

std::optional<engine::AdInterstitial>& Ads::Ad() {
  return state().Ad;
}

void Ads::Config() {
  // TODO
}

void Ads::Interstitial() {
  // TODO
}

void Ads::Video() {
  // TODO
}

void Ads::YesGDPR() {
  // TODO
}

void Ads::NoGDPR() {
  // TODO
}

void Ads::Consent(bool given) {
  // TODO
}

void Ads::Fallback_() {
  // TODO
}

void Ads::QUIT() {
  // TODO
}

void Ads::Describe(engine::ClassDef<Ads>& d) {
  (void)d;
}

ENGINE_REGISTER(Ads)
