#pragma once
// A source fetched over HTTP at each fetch, cached as RemoteConfigCached
// describes. The fetch blocks for as long as the probe does. A transport
// failure, a status outside 200..299, a body cut at the probe's cap or a body
// that is not a JSON object of integers is a failed read.
#include <memory>

#include "engine/services/HttpProbe.h"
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
  std::shared_ptr<HttpProbe> probe_;
  std::string url_;
};

}  // namespace engine
