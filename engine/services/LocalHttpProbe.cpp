/*
 * Counts each call and gives the same response whatever the address is.
 */
#include "engine/services/LocalHttpProbe.h"

namespace engine {

HttpResult LocalHttpProbe::get(const std::string& url) {
  ++calls_;
  return HttpResult::response(200, "");
}

}  // namespace engine
