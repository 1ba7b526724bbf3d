#pragma once
// A small HTTP server for the probe tests, on 127.0.0.1 at an ephemeral port,
// serving one connection at a time on its own thread. Each path maps to a
// canned reply; a reply may be delayed. Stopping is bounded: waits poll the
// stop flag.
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_services {

struct Reply {
  std::string head;  // status line and headers, without the final blank line
  std::string body;
  std::chrono::milliseconds delay{0};
};

class LocalServer {
 public:
  LocalServer();
  ~LocalServer();

  void route(const std::string& path, Reply reply);
  // A reply with the status, a body and its length.
  static Reply status(int code, std::string body);
  static Reply redirect(const std::string& location);

  int port() const { return port_; }
  std::string url(const std::string& path) const;
  int requests() const { return requests_; }

  // A port on 127.0.0.1 that was bound, then closed: connections are refused.
  static int closedPort();

 private:
  void serve();
  void answer(int client);

  std::mutex mutex_;
  std::map<std::string, Reply> routes_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace testing_services
