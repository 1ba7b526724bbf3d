/*
 * Settles the system language at construction and keeps the application's identity and requested
 * addresses. A non-empty "language" setting wins over the environment; both are interpreted by
 * languageFromName, so full names and locale codes work in either place.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {

const char* toString(SystemLanguage l) {
  switch (l) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Thai: return "Thai";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Other: return "Other";
  }
  return "Other";
}

SystemLanguage languageFromName(const std::string& name) {
  std::string n;
  // The cast to unsigned char matters because std::tower-case conversion with std::tolower is
  // undefined for negative char values.
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  auto starts = [&](const char* p) { return n.rfind(p, 0) == 0; };
  // The plain "C" and "POSIX" locales count as English, as does "C.UTF-8" through the "c." prefix.
  if (n == "english" || starts("en_") || n == "en" || starts("en-") || n == "c" || n == "posix" || starts("c."))
    return SystemLanguage::English;
  if (n == "korean" || n == "ko" || starts("ko_") || starts("ko-")) return SystemLanguage::Korean;
  if (n == "portuguese" || n == "pt" || starts("pt_") || starts("pt-")) return SystemLanguage::Portuguese;
  if (n == "spanish" || n == "es" || starts("es_") || starts("es-")) return SystemLanguage::Spanish;
  if (n == "thai" || n == "th" || starts("th_") || starts("th-")) return SystemLanguage::Thai;
  if (n == "russian" || n == "ru" || starts("ru_") || starts("ru-")) return SystemLanguage::Russian;
  return SystemLanguage::Other;
}

namespace {
SystemLanguage localeLanguage() {
  // Follows the POSIX precedence, and an empty variable counts as unset. LC_ALL=ko_KR.UTF-8 gives
  // Korean even when LANG is en_US.UTF-8.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return languageFromName(v);
  }
  return SystemLanguage::English;
}
}  // namespace

Application::Application(const Settings& settings, Log& log)
    : log_(log),
      language_(settings.text("language").empty() ? localeLanguage() : languageFromName(settings.text("language"))),
      identifier_(settings.text("applicationId")),
      storeAddress_(settings.text("storeAddress")) {}

void Application::openURL(const std::string& url) {
  opened_.push_back(url);
  log_.info("open address: " + url);
}

}  // namespace engine
