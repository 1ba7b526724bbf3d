/*
 * Accepts loopback connections on one thread and answers each request with the reply registered
 * for its path, or with 404. The constructor binds, listens and starts serve(), which hands one
 * client after another to answer(). Replies added through route() are guarded by a mutex, while
 * the stop flag and the request counter are atomics shared with the test's thread.
 */
#include "tests/services/LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_services {

namespace {

int bindLoopback(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname() below reads back which one it chose.
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    throw std::runtime_error("bind to 127.0.0.1 failed");
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// Doesn't look at revents, so a hang-up or socket error also counts as readable; the accept() or
// recv() that follows then reports it.
bool waitReadable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, ms) > 0;
}

void sendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // Without MSG_NOSIGNAL, sending to a client that has hung up would raise SIGPIPE and end the
    // test process.
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client went away
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

LocalServer::LocalServer() {
  listener_ = bindLoopback(port_);
  if (::listen(listener_, 8) != 0) throw std::runtime_error("listen failed");
  // Started last, because serve() polls listener_ at once.
  thread_ = std::thread([this] { serve(); });
}

LocalServer::~LocalServer() {
  stop_ = true;
  // Joined before the listener is closed, so serve() never polls a closed descriptor.
  thread_.join();
  ::close(listener_);
}

void LocalServer::route(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(reply);
}

Reply LocalServer::status(int code, std::string body) {
  std::string head = "HTTP/1.1 " + std::to_string(code) + " Status\r\nContent-Type: text/plain\r\nContent-Length: " +
                     std::to_string(body.size()) + "\r\nConnection: close";
  return Reply{head, std::move(body)};
}

Reply LocalServer::redirect(const std::string& location) {
  return Reply{"HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close", ""};
}

std::string LocalServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalServer::closedPort() {
  int port = 0;
  int fd = bindLoopback(port);
  ::close(fd);
  return port;
}

void LocalServer::serve() {
  while (!stop_) {
    if (!waitReadable(listener_, 50)) continue;
    int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    answer(client);
    ::close(client);
  }
}

void LocalServer::answer(int client) {
  std::string request;
  char buf[2048];
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (request.find("\r\n\r\n") == std::string::npos) {
    if (stop_ || std::chrono::steady_clock::now() > deadline) return;
    if (!waitReadable(client, 50)) continue;
    ssize_t n = ::recv(client, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, static_cast<size_t>(n));
  }
  // Counted before the delay and the send, so a client that holds its response finds its request
  // already in requests().
  ++requests_;
  // "GET /path HTTP/1.1"
  size_t start = request.find(' ') + 1;
  std::string path = request.substr(start, request.find(' ', start) - start);
  Reply reply = status(404, "no route");
  {
    // The reply is copied under the lock and sent after its release, so a delayed reply doesn't
    // block route().
    std::lock_guard lock(mutex_);
    if (auto it = routes_.find(path); it != routes_.end()) reply = it->second;
  }
  auto wake = std::chrono::steady_clock::now() + reply.delay;
  // Sleeps in short slices so that the destructor needn't sit out a long delay; on a stop the
  // client gets no reply.
  while (std::chrono::steady_clock::now() < wake) {
    if (stop_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  sendAll(client, reply.head + "\r\n\r\n" + reply.body);
}

}  // namespace testing_services
