#pragma once
// An HTTP GET. Every response is a result with its status, whatever
// the status; only transport faults (refused, unreachable, time-out, bad
// certificate, refused scheme, too many redirects) are failures.
#include <string>

namespace engine {

struct HttpResult {
  // True when a response arrived; false for a transport failure.
  bool ok = false;
  int status = 0;
  std::string body;
  // The body stopped at the probe's size cap; `body` holds what came before.
  bool truncated = false;
  // What went wrong when `ok` is false.
  std::string error;

  static HttpResult response(int status, std::string body, bool truncated = false);
  static HttpResult failure(std::string error);
};

class HttpProbe {
 public:
  // Bodies are read up to this size; the rest of a longer body is dropped
  // and the result marked truncated.
  static constexpr size_t kMaxBody = 64 * 1024;

  virtual ~HttpProbe() = default;
  // Blocks until the answer or the failure (see HttpRequest for a GET that
  // does not block the frame). May be called from a worker thread.
  virtual HttpResult get(const std::string& url) = 0;
  // True for a probe that waits on the network: HttpRequest then runs it on a
  // worker thread. Probes that answer at once are asked on the frame thread.
  virtual bool blocks() const { return false; }
};

// True for an address with the scheme http or https (any case).
bool isHttpAddress(const std::string& url);

}  // namespace engine
