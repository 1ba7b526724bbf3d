#pragma once
// A line of an episode in its five languages, chosen by the system language.
#include "engine/core/Application.h"

struct Localised {
  const char* english;
  const char* korean;
  const char* portuguese;
  const char* spanish;
  const char* thai;

  // The line for `l`; every other language, and a language whose line is
  // left open (nullptr), reads the English line.
  const char* in(engine::SystemLanguage l) const {
    const char* s = nullptr;
    switch (l) {
      case engine::SystemLanguage::Korean: s = korean; break;
      case engine::SystemLanguage::Portuguese: s = portuguese; break;
      case engine::SystemLanguage::Spanish: s = spanish; break;
      case engine::SystemLanguage::Thai: s = thai; break;
      default: break;
    }
    return s ? s : english;
  }
};
