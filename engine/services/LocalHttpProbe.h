#pragma once
// The default probe: answers every address at once with status 200 and an
// empty body, without touching the network.
#include "engine/services/HttpProbe.h"

namespace engine {

class LocalHttpProbe : public HttpProbe {
 public:
  HttpResult get(const std::string& url) override;
  int calls() const { return calls_; }

 private:
  int calls_ = 0;
};

}  // namespace engine
