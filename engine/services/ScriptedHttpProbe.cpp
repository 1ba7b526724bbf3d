/*
 * Records the address before looking for a queued result, so calls that fail show in urls() too.
 */
#include "engine/services/ScriptedHttpProbe.h"

namespace engine {

HttpResult ScriptedHttpProbe::get(const std::string& url) {
  urls_.push_back(url);
  if (answers_.empty()) return HttpResult::failure("no scripted answer for " + url);
  HttpResult result = std::move(answers_.front());
  answers_.pop_front();
  return result;
}

}  // namespace engine
