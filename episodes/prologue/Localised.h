#pragma once
// A line in the five languages of the episodes' dialogue. Korean, Portuguese,
// Spanish and Thai devices get their own text; every other device gets English.
#include "engine/Application.h"

namespace episodes {

struct Localised {
  const char* english;
  const char* korean;
  const char* portuguese;
  const char* spanish;
  const char* thai;

  const char* in(engine::SystemLanguage language) const {
    switch (language) {
      case engine::SystemLanguage::Korean: return korean;
      case engine::SystemLanguage::Portuguese: return portuguese;
      case engine::SystemLanguage::Spanish: return spanish;
      case engine::SystemLanguage::Thai: return thai;
      default: return english;
    }
  }
};

}  // namespace episodes
