#pragma once
// A source fetched over HTTP at each fetch, cached as RemoteConfigCached
// describes. A probe over the network is asked on a worker thread
// (HttpRequest): frames go on, and the answer is posted in the frame after its
// result arrived; a probe that answers at once is asked inside the fetch and
// answers in the next frame. A transport
// failure, a status outside 200..299, a body cut at the probe's cap or a body
// that is not a JSON object of integers is a failed read.
#include <memory>

#include "engine/services/HttpProbe.h"
#include "engine/services/HttpRequest.h"
#include "engine/services/RemoteConfigCached.h"

namespace engine {

class RemoteConfigAddress : public RemoteConfigCached {
 public:
  // Holds the probe for as long as it lives.
  RemoteConfigAddress(EventQueue& queue, Log& log, std::shared_ptr<HttpProbe> probe, std::string url,
                      std::string cachePath);
  // The probe must outlive this source.
  RemoteConfigAddress(EventQueue& queue, Log& log, HttpProbe& probe, std::string url, std::string cachePath);
  const std::string& url() const { return url_; }

 protected:
  void startFetch(const RemoteAttributes& userAttributes, const RemoteAttributes& appAttributes) override;

 private:
  void awaitRequest(std::shared_ptr<HttpRequest> request, std::weak_ptr<int> alive);
  void settleResult(const HttpResult& r);

  std::shared_ptr<HttpProbe> probe_;
  std::string url_;
  // Lets queued checks of a request outlive this source harmlessly.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
