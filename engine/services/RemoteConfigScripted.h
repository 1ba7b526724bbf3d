#pragma once
// A source for tests: records each fetch, and answers as the test tells it.
// Answers queued with queueAnswer are used one per fetch, in order; a fetch
// with none queued gets no answer. answerNow posts an answer without a fetch.
#include <deque>
#include <vector>

#include "engine/services/RemoteConfig.h"

namespace engine {

class RemoteConfigScripted : public RemoteConfig {
 public:
  struct Fetch {
    RemoteAttributes userAttributes;
    RemoteAttributes appAttributes;
    int64_t frame;  // the queue's frame at the call
  };
  struct Answer {
    int origin = kOriginFresh;
    int status = kStatusOk;
    RemoteValues values;
    int64_t delayFrames = 1;  // delivered this many frames after the fetch (at least 1)
  };

  explicit RemoteConfigScripted(EventQueue& queue) : RemoteConfig(queue) {}

  void queueAnswer(Answer answer) { answers_.push_back(std::move(answer)); }
  void answerNow(Answer answer);

  const std::vector<Fetch>& fetches() const { return fetches_; }
  size_t pendingAnswers() const { return answers_.size(); }

 protected:
  void startFetch(const RemoteAttributes& userAttributes, const RemoteAttributes& appAttributes) override;

 private:
  std::deque<Answer> answers_;
  std::vector<Fetch> fetches_;
};

}  // namespace engine
