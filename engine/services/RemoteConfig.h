#pragma once
// Remote configuration: integer values by key, fetched from a source and
// announced to subscribers. A fetch never answers inside the call: the answer
// is posted to the event queue and delivered in step 3 of a later frame. At
// delivery the answer's values become current first, then each subscriber
// runs as a callback of its own, in subscription order.
//
// Origin of an answer: 0 defaults (nothing could be read), 1 values cached by
// an earlier good read, 2 fresh values from the source.
// Status of an answer: 0 when the source was read, 1 when it could not be.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/EventQueue.h"

namespace engine {

using RemoteAttributes = std::map<std::string, std::string>;
using RemoteValues = std::map<std::string, int>;

class RemoteConfig {
 public:
  static constexpr int kOriginDefaults = 0;
  static constexpr int kOriginCached = 1;
  static constexpr int kOriginFresh = 2;
  static constexpr int kStatusOk = 0;
  static constexpr int kStatusFailed = 1;

  using Handler = std::function<void(int origin, int status)>;

  explicit RemoteConfig(EventQueue& queue);
  virtual ~RemoteConfig();
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  // Returns an id for unsubscribe. Answers already posted reach only the
  // handlers subscribed when they were posted and still subscribed.
  int subscribe(Handler handler);
  void unsubscribe(int id);

  void fetch(const RemoteAttributes& userAttributes, const RemoteAttributes& appAttributes);

  // The value of the last delivered answer, else the default.
  int getInt(const std::string& key, int defaultValue) const;
  const RemoteValues& values() const { return values_; }
  // Origin of the last delivered answer; -1 before the first.
  int lastOrigin() const { return lastOrigin_; }

 protected:
  virtual void startFetch(const RemoteAttributes& userAttributes, const RemoteAttributes& appAttributes) = 0;
  // Posts an answer due at the given frame (never before the next one).
  void answerAt(int64_t frame, int origin, int status, RemoteValues values);
  // Posts an answer for the next frame.
  void answer(int origin, int status, RemoteValues values) { answerAt(queue_.frame() + 1, origin, status, std::move(values)); }
  EventQueue& queue() { return queue_; }

 private:
  EventQueue& queue_;
  std::map<int, Handler> handlers_;
  int nextId_ = 1;
  RemoteValues values_;
  int lastOrigin_ = -1;
  // Callbacks still queued when this object is gone find the token expired
  // and do nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
