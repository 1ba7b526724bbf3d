#pragma once
// The promotional trailer: a flying creature, captions, a mock battle with a
// health bar, a chat scene, a badge award and the end cards, run once from
// the moment its scene starts. It takes no input and stores nothing.
#include "creatures/Barscript.h"
#include "creatures/CurrentHealth.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"

class Movie1 : public engine::Component {
  ENGINE_COMPONENT(Movie1)
 public:
  // Full-screen fade image.
  engine::Ref<engine::Image> blk;
  // Captions.
  engine::Ref<engine::Text> txt, txt2;
  // The battle and badge caption.
  engine::Ref<engine::Text> bttleTxt;
  // The flying creature of the opening shot.
  engine::Ref<engine::Animator> PlisigoxAnim;
  // The opening shot's camera.
  engine::Ref<engine::Object> cam1;
  // The battle set and the chat set.
  engine::Ref<engine::Object> gb, c;
  // The two health labels of the battle.
  engine::Ref<engine::Object> myhb, enemyhb;
  // Shown with the badge award.
  engine::Ref<engine::Object> four;
  // The end card and its texts.
  engine::Ref<engine::Object> end, endTxt, endTxt2;
  // A creature shown in the chat set.
  engine::Ref<engine::Object> duzul;
  // The badge award pop-up.
  const engine::Template* BadgeWinnerPref = nullptr;
  // Shown with the badge award.
  engine::Ref<engine::Object> regScreen;
  // The foe's health.
  engine::Ref<CurrentHealth> GribakHealth;
  engine::Sprite* RockBadge = nullptr;
  // The badge slot; an animator sits on it or on one of its parents.
  engine::Ref<engine::Image> Badge1;
  // Receives the pop-up.
  engine::Ref<engine::Object> canvas;
  // The mock battle's fill bar.
  engine::Ref<Barscript> bar;
  float maxVal = 0;
  float currentVal = 0;

  // The mock bar's value, kept within 0 .. MaxVal.
  float CurrentVal() const { return currentVal; }
  void CurrentVal(float v);
  float MaxVal() const { return maxVal; }
  void MaxVal(float v);
  // Full bar of `maxHealth`.
  void CH(float maxHealth);
  void Initialize();

  // Hides what comes later and begins the sequence.
  void Start() override;
  // The trailer.
  engine::Seq X();

  static void Describe(engine::ClassDef<Movie1>& d);
};
