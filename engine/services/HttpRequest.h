#pragma once
// A GET that never blocks the frame. A probe that answers at once (the local
// and scripted ones) is asked inside start() and its result arrives in the
// next frame's step 3, so seeded runs stay the same; a probe that waits on the
// network (libcurl) runs on a worker thread, and its result arrives in step 3
// of the first later frame after the worker finished. Until then frames go on;
// a waiting sequence looks at done() frame by frame.
//
// The worker holds the probe and its own state, so a world that ends while a
// request is under way does not wait for it: the worker finishes alone
// (within the probe's total time-out) and its result is dropped.
#include <memory>
#include <string>

#include "engine/services/HttpProbe.h"

namespace engine {

class EventQueue;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  static std::shared_ptr<HttpRequest> start(EventQueue& queue, std::shared_ptr<HttpProbe> probe, std::string url);

  // True from the step 3 in which the result arrived.
  bool done() const { return done_; }
  const HttpResult& result() const { return result_; }
  const std::string& url() const { return url_; }

  struct Worker;  // the state a worker thread shares with the request

 private:
  static void poll(EventQueue& queue, std::weak_ptr<HttpRequest> request);

  std::string url_;
  bool done_ = false;
  HttpResult result_;
  std::shared_ptr<Worker> worker_;
};

}  // namespace engine
