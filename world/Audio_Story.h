#pragma once
// The library of music and sound clips of the story chapters; kept alive
// across scene loads.
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

class Audio_Story : public engine::Component {
  ENGINE_COMPONENT(Audio_Story)
 public:
  engine::AudioClip* TessombTown = nullptr;
  engine::AudioClip* Route2 = nullptr;
  engine::AudioClip* Orlane = nullptr;
  engine::AudioClip* Mart = nullptr;
  engine::AudioClip* Center = nullptr;
  engine::AudioClip* MalvusGym = nullptr;
  engine::AudioClip* MalvusBattle = nullptr;
  engine::AudioClip* TrainerBattle = nullptr;
  engine::AudioClip* OrlaneForest = nullptr;
  engine::AudioClip* DurnholdCity = nullptr;
  engine::AudioClip* NetherLution = nullptr;
  engine::AudioClip* Cave = nullptr;
  engine::AudioClip* Lakmere = nullptr;
  engine::AudioClip* WildBattle = nullptr;
  engine::AudioClip* XPUP = nullptr;
  engine::AudioClip* Olopton = nullptr;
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

  // Marks its object as surviving scene loads.
  void Awake() override;

  static void Describe(engine::ClassDef<Audio_Story>& d);
};
