#pragma once
// The prologue's sound player and template holder, on the "Assets" resource.
// It keeps its object across scenes and carries the prologue's three results
// to the menu. The results live in memory only.
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/audio/AudioSource.h"

class NewAssets1 : public engine::Component {
  ENGINE_COMPONENT(NewAssets1)
 public:
  engine::AudioClip* potionCollect = nullptr;
  // The water creature's cry.
  engine::AudioClip* vasht = nullptr;
  engine::AudioClip* watrspl = nullptr;
  // The attack's wind-up roar.
  engine::AudioClip* explo = nullptr;
  // The attack music, played by the director's own source.
  engine::AudioClip* theme = nullptr;
  engine::AudioClip* deatht = nullptr;
  // Capture success.
  engine::AudioClip* happy = nullptr;
  // Copies taken at start, shared by every instance.
  static engine::AudioClip*& vasht1();
  static engine::AudioClip*& watrspl1();
  // The music source and the effects source.
  engine::Ref<engine::AudioSource> themeA_;
  engine::Ref<engine::AudioSource> sfx;
  // The capture ball, the broken ball and a ball's splash.
  const engine::Template* ball = nullptr;
  const engine::Template* ball_d = nullptr;
  const engine::Template* waterImpact = nullptr;
  // The effects source's priority and volume taken at start, shared.
  static int& sfxPriority();
  static float& vol();
  // Results: the creature was caught, the potions collected, the player got away.
  bool caughtVasht = false;
  bool collectPotions = false;
  bool escapeScene = false;

  // Keeps its object across scenes and takes the sources.
  void Awake() override;
  // Records the effects source's settings and the shared clip copies.
  void Start() override;
  // One-shot on the effects source at its recorded volume and priority.
  void Play(engine::AudioClip* clip);
  // The creature's cry, loud and at priority 150.
  void VashtCry();
  // Replaces the music.
  void PlayTheme(engine::AudioClip* clip);
  // The death music, once.
  void PlayDeath();

  static void Describe(engine::ClassDef<NewAssets1>& d);
};
