/*
 * Answers each fetch with a copy of the values given at construction, so builtIn_ stays intact for
 * later fetches; the attributes are ignored.
 */
#include "engine/services/RemoteConfigBuiltIn.h"

namespace engine {

RemoteConfigBuiltIn::RemoteConfigBuiltIn(EventQueue& queue, RemoteValues values)
    : RemoteConfig(queue), builtIn_(std::move(values)) {}

void RemoteConfigBuiltIn::startFetch(const RemoteAttributes&, const RemoteAttributes&) {
  answer(kOriginFresh, kStatusOk, builtIn_);
}

}  // namespace engine
