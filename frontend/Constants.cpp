#include "frontend/Constants.h"

#include "engine/World.h"

namespace {
struct ConstantsState {
  bool loaded = false;
  std::string AppID;
  std::string Interstitial;
};
}  // namespace

const std::string& Constants::AppID() {
  // TODO
  return engine::World::current()->classState<ConstantsState>().AppID;
}

const std::string& Constants::Interstitial() {
  // TODO
  return engine::World::current()->classState<ConstantsState>().Interstitial;
}

void Constants::Describe(engine::ClassDef<Constants>& d) {
  (void)d;
}

ENGINE_REGISTER(Constants)
