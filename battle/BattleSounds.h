#pragma once
// The clips of the story's sound library that the battle plays: move
// sounds, panel sounds, trainer music and voice lines. Audio_Story (the
// library, in the story world) derives from it and is the only one; a scene
// cannot make one. Found by type as the library itself is.
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

class BattleSounds : public engine::Component {
  ENGINE_COMPONENT(BattleSounds)
 public:
  engine::AudioClip* MalvusBattle = nullptr;
  engine::AudioClip* TrainerBattle = nullptr;
  engine::AudioClip* BagNoise = nullptr;
  engine::AudioClip* SFX1 = nullptr;
  engine::AudioClip* Fire = nullptr;
  engine::AudioClip* Bubble = nullptr;
  engine::AudioClip* Hit1 = nullptr;
  engine::AudioClip* Scratch = nullptr;
  engine::AudioClip* Bite = nullptr;
  engine::AudioClip* Punch = nullptr;
  // Trainer voice lines.
  std::vector<engine::AudioClip*> voices;

  static void Describe(engine::ClassDef<BattleSounds>& d);

 protected:
  BattleSounds() = default;
};
