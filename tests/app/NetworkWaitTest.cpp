// The boot over a network that never answers: the probe and the remote
// configuration are asked off the frame thread, frames keep coming at the
// frame rate, and the boot goes on as for no answer.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/CurlHttpProbe.h"
#include "engine/services/RemoteConfigAddress.h"
#include "engine/store/MemoryStore.h"
#include "frontend/Init.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Accepts every connection on 127.0.0.1 and never sends a byte; closes them
// when it stops.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      throw std::runtime_error("cannot listen on the loopback address");
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] {
      while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) {
          int c = ::accept(fd_, nullptr, nullptr);
          if (c >= 0) held_.push_back(c);
        }
      }
      for (int c : held_) ::close(c);
    });
  }
  ~SilentServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<int> held_;
  std::thread thread_;
};

std::unique_ptr<engine::World> bootWorld(const std::string& probe) {
  engine::WorldOptions o;
  o.settings.set("probe", probe);
  o.store = std::make_unique<engine::MemoryStore>();
  auto w = std::make_unique<engine::World>(std::move(o));
  w->prefs().setInt("gdpr", 1);  // consent given: the gate goes on to its waits
  return w;
}

// Runs frames paced at the frame rate until `done` or `limit` of wall time;
// returns the longest wall time one frame took.
template <class Done>
Clock::duration paced(engine::World& w, Done done, Clock::duration limit) {
  Clock::duration longest{};
  const auto begin = Clock::now();
  while (!done() && Clock::now() - begin < limit) {
    const auto t = Clock::now();
    w.frame();
    longest = std::max(longest, Clock::now() - t);
    std::this_thread::sleep_for(1s / 60);
  }
  return longest;
}

TEST(NetworkWait, AProbeThatNeverAnswersKeepsFramesComingAndEndsInTheNoNetworkPanel) {
  SilentServer server;
  auto w = bootWorld(server.url());
  w->setHttpProbe(std::make_unique<engine::CurlHttpProbe>(1s, 2s));
  w->loadScene("Boot");
  Init* init = w->findComponent<Init>();
  ASSERT_NE(init, nullptr);
  const auto begin = Clock::now();
  auto failed = [&] { return init->FailedInternet->shown(); };
  const auto longest = paced(*w, failed, 60s);
  EXPECT_TRUE(failed()) << "no answer within the probe's 2 s did not show the no-network panel";
  EXPECT_GE(Clock::now() - begin, 1500ms);  // it waited for the time-out, frame by frame
  EXPECT_GT(w->frameCount(), 60);
  EXPECT_LT(longest, 1s) << "a frame waited on the network";
  EXPECT_EQ(w->activeSceneName(), "Boot");
}

TEST(NetworkWait, ARemoteConfigurationThatNeverAnswersLeavesTheGateWaitingWithRestart) {
  SilentServer server;
  auto w = bootWorld("local");
  w->setRemoteConfig(std::make_unique<engine::RemoteConfigAddress>(
      w->events(), w->log(), std::make_shared<engine::CurlHttpProbe>(1s, 60s), server.url(), ""));
  w->loadScene("Boot");
  Init* init = w->findComponent<Init>();
  ASSERT_NE(init, nullptr);
  // 16 simulated seconds: past the 15 s after which the label reads "restart".
  Clock::duration longest{};
  for (int f = 0; f < 16 * 60; ++f) {
    const auto t = Clock::now();
    w->frame();
    longest = std::max(longest, Clock::now() - t);
  }
  EXPECT_LT(longest, 1s) << "a frame waited on the network";
  EXPECT_EQ(init->txt->text, "restart");
  EXPECT_FALSE(init->updatedFromServer);
  EXPECT_FALSE(init->FailedInternet->shown());
  EXPECT_EQ(w->activeSceneName(), "Boot");
}

}  // namespace
