/*
 * Reacts to a collision by tag: a match sends the stored message and then destroys the object,
 * while other collisions change nothing.
 */
#include "world/CollisionDestroy.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"

void CollisionDestroy::OnCollisionEnter(engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag(TagName)) return;
  // Sent before the removal is requested; an empty message means that the object just disappears.
  if (!msg.empty()) world().send(msgGo, msg);
  world().destroy(&object());
}

void CollisionDestroy::Setup(engine::Ref<engine::Object> msgGo, const std::string& msg) {
  this->msgGo = msgGo;
  this->msg = msg;
}

void CollisionDestroy::Describe(engine::ClassDef<CollisionDestroy>& d) {
  d.field("TagName", &CollisionDestroy::TagName)
      .field("msgGo", &CollisionDestroy::msgGo)
      .field("msg", &CollisionDestroy::msg);
}

ENGINE_CLASS(CollisionDestroy)
