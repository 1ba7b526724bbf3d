#pragma once
// Values passed to and from the advertising stand-ins.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class AdOrientation { All, Portrait, Landscape };
const char* toString(AdOrientation orientation);

// The first network's application options.
struct AdAppOptions {
  AdOrientation orientation = AdOrientation::All;
  // Consent text ("1" given, "0" refused); none until the player answers.
  std::optional<std::string> consent;
  std::string text() const;  // "orientation=all consent=1"
};

// The first network's per-request options.
struct AdRequestOptions {
  bool preShowPrompt = true;
  bool postShowPrompt = true;
  std::string text() const;  // "preShowPrompt=0 postShowPrompt=0"
};

// An interstitial the first network delivered.
struct AdInterstitial {
  int64_t id = 0;
  std::string zone;
  bool operator==(const AdInterstitial&) const = default;
  std::string text() const;  // "ad#3@zone"
};

// How the second network picks its interstitial.
enum class AdMode { Automatic, FullPage, Video };
const char* toString(AdMode mode);

}  // namespace engine
