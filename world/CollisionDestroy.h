#pragma once
// Removes its object on a collision with a tagged object, sending a message
// first.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CollisionDestroy : public engine::Component {
  ENGINE_COMPONENT(CollisionDestroy)
 public:
  std::string TagName = "Untagged";
  engine::Ref<engine::Object> msgGo;
  std::string msg;

  // Sends msg and removes its object when the tag matches.
  void OnCollisionEnter(engine::Collision& collision) override;
  // Sets the receiver and the message.
  void Setup(engine::Ref<engine::Object> msgGo, const std::string& msg);

  static void Describe(engine::ClassDef<CollisionDestroy>& d);
};
