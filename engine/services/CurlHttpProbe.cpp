/*
 * Fetches one address per call with a blocking libcurl transfer on a handle of its own. get()
 * checks the address, sets the limits, and lets writeBody() collect the reply into a Sink on its
 * stack. Transfer errors become failures, while any reply with a usable status, a 404 included,
 * becomes a response.
 */
#include "engine/services/CurlHttpProbe.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {

struct Sink {
  std::string body;
  bool truncated = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t bytes = size * count;
  // Cannot wrap below zero, because no append takes the body past kMaxBody.
  size_t room = HttpProbe::kMaxBody - sink->body.size();
  if (bytes > room) {
    sink->body.append(data, room);
    sink->truncated = true;
    return 0;  // anything short of `bytes` makes curl stop the transfer
  }
  sink->body.append(data, bytes);
  return bytes;
}

// Global initialisation has to happen once before handles are used; call_once also makes a second
// caller wait until it is done.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttpProbe::CurlHttpProbe(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds totalTimeout)
    : connectTimeout_(connectTimeout), totalTimeout_(totalTimeout) {
  initCurlOnce();  // on the frame thread, before any worker asks
}

HttpResult CurlHttpProbe::get(const std::string& url) {
  // Refused before any connection; the protocol lists below hold the same
  // line for redirects.
  if (!isHttpAddress(url)) return HttpResult::failure("refused address (only http and https): " + url);

  initCurlOnce();
  // The deleter frees the handle on every return path below.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return HttpResult::failure("could not start an HTTP request for " + url);

  Sink sink;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // curl_easy_setopt is variadic and converts nothing, so numeric options must be passed as long.
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout_.count()));
  // Keeps libcurl from using signals for timeouts, which would be unsafe with several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Quorvet");
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &writeBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

  CURLcode code = curl_easy_perform(c);
  // A write error that the size cap caused is not a failure: the cut body is returned, marked as
  // truncated.
  if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && sink.truncated)) {
    // The buffer stays empty when curl has no detail to add; the general text for the code is used
    // then.
    std::string text = errorText[0] ? errorText : curl_easy_strerror(code);
    return HttpResult::failure(text + " (" + url + ")");
  }
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // libcurl reads "HTTP/2-1 200" as status -1: no reply a server would give.
  if (status < 0) return HttpResult::failure("malformed status line (" + url + ")");
  return HttpResult::response(static_cast<int>(status), std::move(sink.body), sink.truncated);
}

}  // namespace engine
