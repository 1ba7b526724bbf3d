#pragma once
// The health centre counter: greets, shows each party creature on the healing
// machine, heals the party and refreshes the party panel.
#include <array>

#include "engine/core/Component.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"

class ImageHolder;
class Manager;
class PanelSync;
class Player_Story;
class UIHolder;

class CenterTrigger : public engine::Component {
  ENGINE_COMPONENT(CenterTrigger)
 public:
  // Found by type when created.
  engine::Ref<Player_Story> p;
  engine::Ref<UIHolder> ui;
  engine::Ref<ImageHolder> im;
  engine::Ref<Manager> M;
  engine::Ref<PanelSync> ps;
  // Stored "Language": 1 English, 2 Spanish.
  int l = 0;
  engine::Ref<engine::MeshRenderer> s1;
  engine::Ref<engine::MeshRenderer> s2;
  engine::Ref<engine::MeshRenderer> s3;
  engine::Ref<engine::MeshRenderer> s4;
  engine::Ref<engine::MeshRenderer> s5;
  engine::Ref<engine::MeshRenderer> s6;
  engine::Ref<engine::Animator> nurseAnim;

  // Finds the services, the ImageHolder beside it and the language.
  void Awake() override;
  // The player entering starts the healing sequence.
  void OnTriggerEnter(engine::Collider& other) override;
  // The healing sequence.
  engine::Seq T();
  // Puts the creature of party slot s on display s.
  void Checker(int s);

  static void Describe(engine::ClassDef<CenterTrigger>& d);

 private:
  // s1 .. s6.
  std::array<engine::Ref<engine::MeshRenderer>*, 6> displays();
  // The guide line of the UIHolder, or nullptr.
  engine::Text* guideLine() const;
};
