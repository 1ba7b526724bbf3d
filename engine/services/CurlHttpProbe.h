#pragma once
// The network probe over libcurl: http and https only (redirects included),
// peer and host certificates verified, at most 5 redirects followed, and
// connect and total time-outs. A body longer than HttpProbe::kMaxBody is cut
// there: the result keeps its status and the first kMaxBody bytes and is
// marked truncated, so a long page still counts as a response.
#include <chrono>

#include "engine/services/HttpProbe.h"

namespace engine {

class CurlHttpProbe : public HttpProbe {
 public:
  static constexpr long kMaxRedirects = 5;

  explicit CurlHttpProbe(std::chrono::milliseconds connectTimeout = std::chrono::seconds(10),
                         std::chrono::milliseconds totalTimeout = std::chrono::seconds(20));

  HttpResult get(const std::string& url) override;
  bool blocks() const override { return true; }

 private:
  std::chrono::milliseconds connectTimeout_;
  std::chrono::milliseconds totalTimeout_;
};

}  // namespace engine
