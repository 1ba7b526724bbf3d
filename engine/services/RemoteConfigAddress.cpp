/*
 * Asks the probe for the address, either directly or through an HttpRequest that is checked once a
 * frame, and brings both paths together in settleResult. That reduces each result to a text or a
 * failure, and settle in the base class parses it, keeps the cache and posts the answer.
 */
#include "engine/services/RemoteConfigAddress.h"

#include "engine/services/HttpRequest.h"

namespace engine {

RemoteConfigAddress::RemoteConfigAddress(EventQueue& queue, Log& log, std::shared_ptr<HttpProbe> probe,
                                         std::string url, std::string cachePath)
    : RemoteConfigCached(queue, log, std::move(cachePath)), probe_(std::move(probe)), url_(std::move(url)) {}

// The aliasing constructor with an empty owner gives a shared_ptr that points at the probe but
// does not delete it.
RemoteConfigAddress::RemoteConfigAddress(EventQueue& queue, Log& log, HttpProbe& probe, std::string url,
                                         std::string cachePath)
    : RemoteConfigAddress(queue, log, std::shared_ptr<HttpProbe>(std::shared_ptr<void>(), &probe), std::move(url),
                          std::move(cachePath)) {}

void RemoteConfigAddress::startFetch(const RemoteAttributes&, const RemoteAttributes&) {
  if (!probe_->blocks()) return settleResult(probe_->get(url_));
  // Over the network: a worker asks, and frames go on until its answer is in.
  std::shared_ptr<HttpRequest> request = HttpRequest::start(queue(), probe_, url_);
  std::weak_ptr<int> alive = alive_;
  awaitRequest(request, alive);
}

void RemoteConfigAddress::awaitRequest(std::shared_ptr<HttpRequest> request, std::weak_ptr<int> alive) {
  // The callback holds the request strongly, because HttpRequest's own poll keeps only a weak
  // pointer and would drop the result.
  queue().post([this, request, alive] {
    if (alive.expired()) return;
    if (!request->done()) return awaitRequest(request, alive);
    settleResult(request->result());
  });
}

void RemoteConfigAddress::settleResult(const HttpResult& r) {
  std::string fault;
  // Checked first because a failure carries status 0, which the range test would report as an
  // answer.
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
