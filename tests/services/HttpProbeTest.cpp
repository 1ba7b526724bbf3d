/*
 * Fetches canned replies from a loopback server through the curl-backed probe, then checks two
 * other probes by their results and records alone. A curl test registers a reply with route(),
 * calls get() and compares the HttpResult, while the server's request counter shows how many
 * requests really went out. The route has to exist before the get(), since an unknown path is
 * answered with 404.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/services/CurlHttpProbe.h"
#include "engine/services/LocalHttpProbe.h"
#include "engine/services/ScriptedHttpProbe.h"
#include "tests/services/LocalServer.h"

using namespace engine;
using testing_services::LocalServer;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with no routes and a request
// count of zero. Tests can therefore compare absolute counts.
class CurlProbe : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Loopback requests must not be sent to a proxy from the environment.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      unsetenv(name);
  }
  LocalServer server;
};

TEST_F(CurlProbe, ReturnsEveryStatusWithItsBody) {
  struct Case { int status; std::string body; } cases[] = {
      {200, "hello"}, {298, "almost"}, {299, "edge"}, {404, "missing"}, {500, "broken"}, {200, ""}};
  CurlHttpProbe probe;
  for (const auto& c : cases) {
    std::string path = "/s" + std::to_string(c.status) + (c.body.empty() ? "/empty" : "");
    server.route(path, LocalServer::status(c.status, c.body));
    HttpResult r = probe.get(server.url(path));
    // ok tells that a response arrived, not that its status was good: the 404 and 500 cases pass
    // here too.
    ASSERT_TRUE(r.ok) << path << ": " << r.error;
    EXPECT_EQ(r.status, c.status) << path;
    EXPECT_EQ(r.body, c.body) << path;
    EXPECT_FALSE(r.truncated) << path;
  }
}

TEST_F(CurlProbe, FollowsHttpRedirectsUpToFive) {
  server.route("/target", LocalServer::status(200, "landed"));
  server.route("/r1", LocalServer::redirect(server.url("/target")));
  CurlHttpProbe probe;
  HttpResult r = probe.get(server.url("/r1"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, "landed");

  server.route("/loop", LocalServer::redirect(server.url("/loop")));
  // The counter already holds the requests for /r1 and /target, so the loop is measured as a
  // difference.
  int before = server.requests();
  r = probe.get(server.url("/loop"));
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  // The first request, plus one for each redirect followed before the probe gives up.
  EXPECT_EQ(server.requests() - before, 1 + CurlHttpProbe::kMaxRedirects);
}

TEST_F(CurlProbe, RefusesOtherSchemesDirectlyAndThroughRedirects) {
  CurlHttpProbe probe;
  for (std::string url : {"ftp://127.0.0.1:" + std::to_string(server.port()) + "/x", std::string("file:///etc/hostname"),
                          std::string("127.0.0.1/x"), std::string("")}) {
    // An address without a scheme is refused like a wrong scheme; it is not taken to be http.
    HttpResult r = probe.get(url);
    EXPECT_FALSE(r.ok) << url;
    EXPECT_NE(r.error.find("only http and https"), std::string::npos) << r.error;
  }
  EXPECT_EQ(server.requests(), 0);

  server.route("/to-file", LocalServer::redirect("file:///etc/hostname"));
  server.route("/to-ftp", LocalServer::redirect("ftp://127.0.0.1:" + std::to_string(server.port()) + "/x"));
  for (const char* path : {"/to-file", "/to-ftp"}) {
    HttpResult r = probe.get(server.url(path));
    EXPECT_FALSE(r.ok) << path;
    EXPECT_TRUE(r.body.empty());
  }
  EXPECT_EQ(server.requests(), 2);  // the redirects themselves; nothing followed them
}

TEST_F(CurlProbe, CutsALongBodyAtTheCapAndKeepsTheStatus) {
  std::string big(HttpProbe::kMaxBody * 2 + 17, 'x');
  // Puts a changing letter at every 1000th byte ('a' at 0, 'b' at 1000, 'a' again at 26000), so
  // that a body with a block lost or repeated doesn't pass as a plain run of x.
  for (size_t i = 0; i < big.size(); i += 1000) big[i] = 'a' + static_cast<char>(i / 1000 % 26);
  server.route("/big", LocalServer::status(200, big));
  std::string exact(HttpProbe::kMaxBody, 'y');
  server.route("/exact", LocalServer::status(200, exact));
  CurlHttpProbe probe;

  HttpResult r = probe.get(server.url("/big"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_TRUE(r.truncated);
  EXPECT_EQ(r.body, big.substr(0, HttpProbe::kMaxBody));

  // A body of exactly kMaxBody bytes is complete: only a byte beyond the cap sets truncated.
  r = probe.get(server.url("/exact"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.truncated);
  EXPECT_EQ(r.body, exact);
}

TEST_F(CurlProbe, ARefusedConnectionFails) {
  CurlHttpProbe probe;
  HttpResult r = probe.get("http://127.0.0.1:" + std::to_string(LocalServer::closedPort()) + "/");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  // No response came, so no status was read and the field stays 0.
  EXPECT_EQ(r.status, 0);
}

TEST_F(CurlProbe, AReplySlowerThanTheTimeOutFails) {
  auto slow = LocalServer::status(200, "late");
  slow.delay = std::chrono::seconds(3);
  server.route("/slow", slow);
  CurlHttpProbe probe(std::chrono::seconds(1), std::chrono::seconds(1));
  auto began = std::chrono::steady_clock::now();
  HttpResult r = probe.get(server.url("/slow"));
  auto took = std::chrono::steady_clock::now() - began;
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
  // The bound lies between the 1 s time-outs and the 3 s delay: a busy machine gets 1.9 s of
  // slack, yet waiting for the reply would still fail.
  EXPECT_LT(took, std::chrono::milliseconds(2900));  // gave up before the reply came
}

TEST(LocalProbe, AnswersEmpty200WithoutNetwork) {
  LocalHttpProbe probe;
  HttpResult r = probe.get("https://example.invalid/");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "");
  EXPECT_EQ(probe.calls(), 1);
}

TEST(ScriptedProbe, ReturnsQueuedAnswersInOrderAndRecordsUrls) {
  ScriptedHttpProbe probe;
  probe.queueResponse(299, "x");
  probe.queueFailure("no route to host");
  HttpResult a = probe.get("http://a/");
  HttpResult b = probe.get("http://b/");
  // Nothing is queued for the third call. It fails rather than repeating an earlier answer, and
  // its URL is recorded all the same.
  HttpResult c = probe.get("http://c/");
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.status, 299);
  EXPECT_EQ(a.body, "x");
  EXPECT_FALSE(b.ok);
  EXPECT_EQ(b.error, "no route to host");
  EXPECT_FALSE(c.ok);
  EXPECT_EQ(probe.urls(), (std::vector<std::string>{"http://a/", "http://b/", "http://c/"}));
}

}  // namespace
