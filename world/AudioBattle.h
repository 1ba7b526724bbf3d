/*
 * Declares a component that holds clip pointers and a list of voices, with Describe as the one
 * function it declares itself.
 */
#pragma once
// A battle clip holder; scene data only.
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

class AudioBattle : public engine::Component {
  ENGINE_COMPONENT(AudioBattle)
 public:
  // These pointers start null and the class has no code that frees them, so a reader has to expect
  // an unfilled slot.
  engine::AudioClip* BattleMusic1 = nullptr;
  engine::AudioClip* BattleMusic2 = nullptr;
  engine::AudioClip* Background1 = nullptr;
  engine::AudioClip* Background2 = nullptr;
  engine::AudioClip* Background3 = nullptr;
  engine::AudioClip* XPUP = nullptr;
  engine::AudioClip* BagNoise = nullptr;
  engine::AudioClip* SFX1 = nullptr;
  engine::AudioClip* Fire = nullptr;
  engine::AudioClip* Bubble = nullptr;
  engine::AudioClip* Hit1 = nullptr;
  engine::AudioClip* Scratch = nullptr;
  engine::AudioClip* Bite = nullptr;
  engine::AudioClip* Punch = nullptr;
  engine::AudioClip* Win = nullptr;
  // Starts empty, so check the size before indexing.
  std::vector<engine::AudioClip*> voices;

  static void Describe(engine::ClassDef<AudioBattle>& d);
};
