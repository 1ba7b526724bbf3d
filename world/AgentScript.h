#pragma once
// The assistant who hands over the running shoes after the first badge.
#include "engine/core/Component.h"
#include <string>

#include "engine/core/Object.h"

class Manager;
class Player_Story;
class TriggerTalk;
class UIHolder;

class AgentScript : public engine::Component {
  ENGINE_COMPONENT(AgentScript)
 public:
  engine::Ref<engine::Object> block;
  engine::Ref<engine::Object> body;
  engine::Ref<Manager> M;
  engine::Ref<TriggerTalk> tlk;
  engine::Ref<Player_Story> p;
  engine::Ref<UIHolder> ui;

  // Removes itself after the first badge, else waits with its talk switched off.
  void Start() override;
  // Challenge line, or the gift once the first badge is won.
  void OnTriggerEnter(engine::Collider& other) override;
  // The running-shoe gift and the assistant's exit.
  engine::Seq Gift();

  static void Describe(engine::ClassDef<AgentScript>& d);

 private:
  // Shows the guide line with the text (skipped without a heads-up holder).
  void say(const std::string& line);
  // Joystick back, mover on, joystick at rest.
  void giveControlBack();
  bool giving_ = false;
};
