/*
 * Records each fetch with its frame, then posts the oldest queued answer, if there is one.
 */
#include "engine/services/RemoteConfigScripted.h"

namespace engine {

void RemoteConfigScripted::answerNow(Answer a) {
  // At frame 10, a delay of 3 makes the answer due at frame 13.
  answerAt(queue().frame() + a.delayFrames, a.origin, a.status, std::move(a.values));
}

void RemoteConfigScripted::startFetch(const RemoteAttributes& userAttributes, const RemoteAttributes& appAttributes) {
  fetches_.push_back({userAttributes, appAttributes, queue().frame()});
  if (answers_.empty()) return;
  Answer a = std::move(answers_.front());
  answers_.pop_front();
  answerNow(std::move(a));
}

}  // namespace engine
