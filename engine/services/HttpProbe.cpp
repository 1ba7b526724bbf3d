/*
 * Builds the two kinds of HTTP result and tests whether an address begins with http or https,
 * which is all that isHttpAddress looks at.
 */
#include "engine/services/HttpProbe.h"

#include <cctype>

namespace engine {

HttpResult HttpResult::response(int status, std::string body, bool truncated) {
  HttpResult r;
  r.ok = true;
  r.status = status;
  r.body = std::move(body);
  r.truncated = truncated;
  return r;
}

HttpResult HttpResult::failure(std::string error) {
  HttpResult r;
  r.error = std::move(error);
  return r;
}

bool isHttpAddress(const std::string& url) {
  auto hasScheme = [&](const std::string& scheme) {
    if (url.size() < scheme.size()) return false;
    // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined.
    for (size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  return hasScheme("http://") || hasScheme("https://");
}

}  // namespace engine
