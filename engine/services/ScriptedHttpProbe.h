#pragma once
// A probe for tests: returns queued results in order and records each address
// asked for. With nothing queued, a call fails with "no scripted answer".
#include <deque>
#include <string>
#include <vector>

#include "engine/services/HttpProbe.h"

namespace engine {

class ScriptedHttpProbe : public HttpProbe {
 public:
  HttpResult get(const std::string& url) override;

  void queue(HttpResult result) { answers_.push_back(std::move(result)); }
  void queueResponse(int status, std::string body = "") { queue(HttpResult::response(status, std::move(body))); }
  void queueFailure(std::string error) { queue(HttpResult::failure(std::move(error))); }

  const std::vector<std::string>& urls() const { return urls_; }
  size_t pending() const { return answers_.size(); }

 private:
  std::deque<HttpResult> answers_;
  std::vector<std::string> urls_;
};

}  // namespace engine
