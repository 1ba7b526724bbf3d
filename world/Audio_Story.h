#pragma once
// The library of music and sound clips of the story chapters; kept alive
// across scene loads. The clips the battle plays are its BattleSounds part.
#include "battle/BattleSounds.h"
#include "engine/core/Assets.h"

class Audio_Story : public BattleSounds {
  ENGINE_DERIVED_COMPONENT(Audio_Story, BattleSounds)
 public:
  engine::AudioClip* TessombTown = nullptr;
  engine::AudioClip* Route2 = nullptr;
  engine::AudioClip* Orlane = nullptr;
  engine::AudioClip* Mart = nullptr;
  engine::AudioClip* Center = nullptr;
  engine::AudioClip* MalvusGym = nullptr;
  engine::AudioClip* OrlaneForest = nullptr;
  engine::AudioClip* DurnholdCity = nullptr;
  engine::AudioClip* NetherLution = nullptr;
  engine::AudioClip* Cave = nullptr;
  engine::AudioClip* Lakmere = nullptr;
  engine::AudioClip* WildBattle = nullptr;
  engine::AudioClip* XPUP = nullptr;
  engine::AudioClip* Olopton = nullptr;

  // Marks its object as surviving scene loads.
  void Awake() override;

  static void Describe(engine::ClassDef<Audio_Story>& d);
};
