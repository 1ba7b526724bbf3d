/*
 * Runs a probe's GET on the frame thread when it answers at once, otherwise on a detached thread,
 * and hands over the result through the event queue in both cases. So result_ and done_ are
 * written only in queued callbacks; the thread writes to a shared Worker, which poll checks frame
 * by frame.
 */
#include "engine/services/HttpRequest.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/EventQueue.h"

namespace engine {

struct HttpRequest::Worker {
  std::atomic<bool> finished{false};
  std::mutex mutex;
  HttpResult result;
};

std::shared_ptr<HttpRequest> HttpRequest::start(EventQueue& queue, std::shared_ptr<HttpProbe> probe, std::string url) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = url;
  // Turns a thrown exception into a failure; one that left the thread function would end the
  // process.
  auto safeGet = [](HttpProbe& p, const std::string& u) {
    try {
      return p.get(u);
    } catch (const std::exception& e) {
      return HttpResult::failure(e.what());
    }
  };
  if (!probe->blocks()) {
    HttpResult r = safeGet(*probe, url);
    std::weak_ptr<HttpRequest> weak = request;
    queue.post([weak, r = std::move(r)]() mutable {
      if (auto req = weak.lock()) {
        req->result_ = std::move(r);
        req->done_ = true;
      }
    });
    return request;
  }
  auto worker = std::make_shared<Worker>();
  request->worker_ = worker;
  std::thread([worker, probe, url, safeGet] {
    HttpResult r = safeGet(*probe, url);
    // Locked only after get has returned, so poll does not wait on the mutex for the network.
    std::lock_guard lock(worker->mutex);
    worker->result = std::move(r);
    worker->finished = true;
  }).detach();
  poll(queue, request);
  return request;
}

// Looks in each later frame's step 3 whether the worker has finished; a
// request nobody holds any more is let go.
void HttpRequest::poll(EventQueue& queue, std::weak_ptr<HttpRequest> request) {
  queue.post([&queue, request] {
    auto req = request.lock();
    if (!req) return;
    if (!req->worker_->finished) return poll(queue, request);
    std::lock_guard lock(req->worker_->mutex);
    req->result_ = std::move(req->worker_->result);
    req->done_ = true;
    req->worker_.reset();
  });
}

}  // namespace engine
