/*
 * Turns advertising options, modes and handles into the short texts that the networks log as
 * arguments, so rewording one changes the recorded calls.
 */
#include "engine/services/AdvertisingTypes.h"

namespace engine {

const char* toString(AdOrientation orientation) {
  switch (orientation) {
    case AdOrientation::All: return "all";
    case AdOrientation::Portrait: return "portrait";
    case AdOrientation::Landscape: return "landscape";
  }
  return "?";
}

const char* toString(AdMode mode) {
  switch (mode) {
    case AdMode::Automatic: return "automatic";
    case AdMode::FullPage: return "fullpage";
    case AdMode::Video: return "video";
  }
  return "?";
}

std::string AdAppOptions::text() const {
  // Consent not yet answered reads "consent=none", which keeps it apart from a refusal,
  // "consent=0".
  return std::string("orientation=") + toString(orientation) + " consent=" + consent.value_or("none");
}

std::string AdRequestOptions::text() const {
  return std::string("preShowPrompt=") + (preShowPrompt ? "1" : "0") + " postShowPrompt=" + (postShowPrompt ? "1" : "0");
}

std::string AdInterstitial::text() const { return "ad#" + std::to_string(id) + "@" + zone; }

}  // namespace engine
