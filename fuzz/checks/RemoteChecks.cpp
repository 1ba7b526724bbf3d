// The remote configuration's sources and cache, and the network probe: any
// answer gives origin, status and values by the cache rule, and the probe
// turns any bytes a server sends into a status and a capped body or a
// failure with its reason.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <chrono>
#include <thread>

#include "engine/core/EventQueue.h"
#include "engine/core/Log.h"
#include "engine/services/CurlHttpProbe.h"
#include "engine/services/HttpRequest.h"
#include "engine/services/RemoteConfigAddress.h"
#include "engine/services/RemoteConfigFile.h"
#include "engine/services/ScriptedHttpProbe.h"
#include "fuzz/checks/FuzzCheck.h"

namespace fuzz {

namespace {

struct Answer {
  int origin = -1;
  int status = -1;
  int calls = 0;
};

std::optional<engine::RemoteValues> parsed(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string error;
  return engine::parseRemoteValues(*text, error);
}

// Fetches once and delivers the answer; checks it never comes inside the
// fetch and comes exactly once after it.
Answer fetchOnce(engine::RemoteConfig& rc, engine::EventQueue& queue) {
  Answer a;
  int id = rc.subscribe([&a](int origin, int status) {
    a.origin = origin;
    a.status = status;
    ++a.calls;
  });
  rc.fetch({}, {});
  expect(a.calls == 0, "a remote answer came inside the fetch");
  queue.deliver(queue.frame() + 1);
  queue.deliver(queue.frame() + 1);
  rc.unsubscribe(id);
  expect(a.calls == 1, "a fetch was not answered exactly once");
  return a;
}

// What the rule gives for a fetch that read `source` (nothing: the read
// failed) with `cache` the cache file's text before it (nothing: no file).
void expectRule(const engine::RemoteConfig& rc, const Answer& a, const std::optional<std::string>& source,
                const std::optional<std::string>& cache, const std::string& cachePath) {
  using engine::RemoteConfig;
  if (auto fresh = parsed(source)) {
    expect(a.origin == RemoteConfig::kOriginFresh && a.status == RemoteConfig::kStatusOk,
           "a good read did not answer fresh");
    expect(rc.values() == *fresh, "a fresh answer does not hold the source's values");
    expect(parsed(readFile(cachePath)) == fresh, "a fresh answer was not cached");
  } else if (auto cached = parsed(cache)) {
    expect(a.origin == RemoteConfig::kOriginCached && a.status == RemoteConfig::kStatusFailed,
           "a failed read with a good cache did not answer cached");
    expect(rc.values() == *cached, "a cached answer does not hold the cache's values");
  } else {
    expect(a.origin == RemoteConfig::kOriginDefaults && a.status == RemoteConfig::kStatusFailed,
           "a failed read without a good cache did not answer defaults");
    expect(rc.values().empty(), "a defaults answer holds values");
  }
  for (const auto& [key, value] : rc.values()) expect(rc.getInt(key, value ^ 1) == value, "getInt disagrees");
}

std::optional<std::string> fileText(const std::filesystem::path& p) {
  if (!std::filesystem::exists(p)) return std::nullopt;
  return readFile(p);
}

// ---- a local server answering every connection with the same bytes ----------

class LocalServer {
 public:
  LocalServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      throw std::runtime_error("cannot listen on the loopback address");
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~LocalServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  int port() const { return port_; }
  void answer(std::string bytes) {
    std::lock_guard lock(mutex_);
    response_ = std::move(bytes);
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      readRequest(c);
      std::string bytes;
      {
        std::lock_guard lock(mutex_);
        bytes = response_;
      }
      for (size_t sent = 0; sent < bytes.size();) {
        ssize_t n = ::send(c, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      ::shutdown(c, SHUT_RDWR);
      ::close(c);
    }
  }
  // Reads up to the end of the request head, or until the client pauses.
  static void readRequest(int c) {
    std::string head;
    char buf[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 1000) <= 0) return;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return;
      head.append(buf, static_cast<size_t>(n));
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string response_;
  std::thread thread_;
};

LocalServer& server() {
  static LocalServer s;
  // Every address, redirects to other hosts included, goes to the local server.
  static bool proxied = [] {
    std::string proxy = "http://127.0.0.1:" + std::to_string(s.port());
    for (const char* v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      ::setenv(v, proxy.c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    return true;
  }();
  (void)proxied;
  return s;
}

}  // namespace

// Input: a mode byte, then the source text and the cache text separated by
// the separator line. Mode bit 0: the source is readable; bit 1: a cache file
// exists; bit 2: the source is an address answering through a probe, with
// bits 3 and 4 a transport failure and a truncated body, and the next two
// bytes the status.
void checkRemoteConfig(std::string_view input) {
  if (input.empty()) return;
  const unsigned mode = static_cast<unsigned char>(input[0]);
  input.remove_prefix(1);
  int status = 200;
  if (mode & 4) {
    if (input.size() < 2) return;
    status = static_cast<unsigned char>(input[0]) * 256 + static_cast<unsigned char>(input[1]) - 1000;
    input.remove_prefix(2);
  }
  auto parts = splitParts(input, 2);
  const auto folder = freshFolder("remote");
  const auto sourcePath = folder / "source.json";
  const auto cachePath = folder / "cache.json";
  if (mode & 1) writeFile(sourcePath, parts[0]);
  if (mode & 2) writeFile(cachePath, parts.size() > 1 ? parts[1] : std::string_view());

  engine::EventQueue queue;
  engine::Log log;
  std::optional<std::string> source;
  std::unique_ptr<engine::RemoteConfig> rc;
  engine::ScriptedHttpProbe probe;
  if (mode & 4) {
    const bool failure = mode & 8, truncated = mode & 16;
    if (!(mode & 1)) probe.queueFailure("refused");
    else if (failure) probe.queueFailure(std::string(parts[0]));
    else probe.queue(engine::HttpResult::response(status, std::string(parts[0]), truncated));
    if ((mode & 1) && !failure && !truncated && status >= 200 && status <= 299) source = std::string(parts[0]);
    rc = std::make_unique<engine::RemoteConfigAddress>(queue, log, probe, "http://config.invalid/",
                                                       cachePath.string());
  } else {
    if (mode & 1) source = std::string(parts[0]);
    rc = std::make_unique<engine::RemoteConfigFile>(queue, log, sourcePath.string(), cachePath.string());
  }
  const auto cacheBefore = fileText(cachePath);
  Answer first = fetchOnce(*rc, queue);
  expectRule(*rc, first, source, cacheBefore, cachePath.string());

  // Then the source fails: the cache decides.
  std::filesystem::remove(sourcePath);
  probe.queueFailure("gone");
  const auto cacheNow = fileText(cachePath);
  Answer second = fetchOnce(*rc, queue);
  expectRule(*rc, second, std::nullopt, cacheNow, cachePath.string());
  if (parsed(source)) expect(second.origin == engine::RemoteConfig::kOriginCached, "a fresh answer's cache is lost");
}

// Input: a mode byte, then the bytes the server sends. Mode bit 0: that
// many KiB (the next byte) of body follow, to pass the probe's cap.
void checkHttpProbe(std::string_view input) {
  if (input.empty()) return;
  const unsigned mode = static_cast<unsigned char>(input[0]);
  input.remove_prefix(1);
  std::string bytes;
  if (mode & 1) {
    if (input.empty()) return;
    size_t kib = static_cast<unsigned char>(input[0]);
    input.remove_prefix(1);
    bytes.assign(input);
    bytes.append(kib * 1024, 'q');
  } else {
    bytes.assign(input);
  }
  LocalServer& s = server();
  s.answer(bytes);
  engine::CurlHttpProbe probe(std::chrono::seconds(2), std::chrono::seconds(3));
  const std::string url = "http://127.0.0.1:" + std::to_string(s.port()) + "/probe";
  engine::HttpResult r = probe.get(url);
  if (!r.ok) {
    expect(!r.error.empty(), "a failed probe gives no reason");
    expect(r.body.empty() && !r.truncated, "a failed probe carries a body");
  } else {
    // libcurl's reading of the status line is passed on as it is ("HTTP/2
    // 1001" gives 1001); the readers treat anything outside 200..299 as offline.
    expect(r.status >= 0, "a negative probe status: " + std::to_string(r.status));
    expect(r.body.size() <= engine::HttpProbe::kMaxBody, "a probe body passed the cap");
    expect(!r.truncated || r.body.size() == engine::HttpProbe::kMaxBody, "a truncated body is not at the cap");
  }

  // The same request off the frame thread: never done inside the call, done
  // in a later delivery with the same outcome.
  {
    engine::EventQueue frames;
    auto shared = std::shared_ptr<engine::HttpProbe>(std::shared_ptr<void>(), &probe);
    auto request = engine::HttpRequest::start(frames, shared, url);
    expect(!request->done(), "a request was done inside its start");
    const auto begin = std::chrono::steady_clock::now();
    while (!request->done() && std::chrono::steady_clock::now() - begin < std::chrono::seconds(20)) {
      frames.deliver(frames.frame() + 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    expect(request->done(), "a request off the frame thread never arrived");
    expect(request->result().ok == r.ok && (!r.ok || request->result().status == r.status),
           "a request off the frame thread answered otherwise than the same request on it");
  }

  // The same answer through the address source of the remote configuration.
  engine::EventQueue queue;
  engine::Log log;
  engine::ScriptedHttpProbe scripted;
  scripted.queue(r);
  const auto folder = freshFolder("probe");
  const auto cachePath = (folder / "cache.json").string();
  engine::RemoteConfigAddress rc(queue, log, scripted, url, cachePath);
  std::optional<std::string> source;
  if (r.ok && !r.truncated && r.status >= 200 && r.status <= 299) source = r.body;
  Answer a = fetchOnce(rc, queue);
  expectRule(rc, a, source, std::nullopt, cachePath);
}

}  // namespace fuzz
