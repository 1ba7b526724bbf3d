#pragma once
// The default source: fixed values, answered as fresh one frame after each
// fetch, with no file or network.
#include "engine/services/RemoteConfig.h"

namespace engine {

class RemoteConfigBuiltIn : public RemoteConfig {
 public:
  explicit RemoteConfigBuiltIn(EventQueue& queue, RemoteValues values = {{"Vursion", 1}});

 protected:
  void startFetch(const RemoteAttributes& userAttributes, const RemoteAttributes& appAttributes) override;

 private:
  RemoteValues builtIn_;
};

}  // namespace engine
