#include "engine/services/RemoteConfigAddress.h"

namespace engine {

RemoteConfigAddress::RemoteConfigAddress(EventQueue& queue, Log& log, std::shared_ptr<HttpProbe> probe,
                                         std::string url, std::string cachePath)
    : RemoteConfigCached(queue, log, std::move(cachePath)), probe_(std::move(probe)), url_(std::move(url)) {}

RemoteConfigAddress::RemoteConfigAddress(EventQueue& queue, Log& log, HttpProbe& probe, std::string url,
                                         std::string cachePath)
    : RemoteConfigAddress(queue, log, std::shared_ptr<HttpProbe>(std::shared_ptr<void>(), &probe), std::move(url),
                          std::move(cachePath)) {}

void RemoteConfigAddress::startFetch(const RemoteAttributes&, const RemoteAttributes&) {
  HttpResult r = probe_->get(url_);
  std::string fault;
  if (!r.ok) fault = r.error;
  else if (r.status < 200 || r.status > 299) fault = "answered status " + std::to_string(r.status);
  else if (r.truncated) fault = "answer longer than " + std::to_string(HttpProbe::kMaxBody) + " bytes";
  if (!fault.empty()) {
    log().warning("remote configuration: " + url_ + ": " + fault);
    settle(std::nullopt, url_);
    return;
  }
  settle(r.body, url_);
}

}  // namespace engine
