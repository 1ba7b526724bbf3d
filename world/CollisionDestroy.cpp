#include "world/CollisionDestroy.h"

void CollisionDestroy::OnCollisionEnter(engine::Collision& collision) {
  // TODO
}

void CollisionDestroy::Setup(engine::Ref<engine::Object> msgGo, const std::string& msg) {
  // TODO
}

void CollisionDestroy::Describe(engine::ClassDef<CollisionDestroy>& d) {
  d.field("TagName", &CollisionDestroy::TagName)
      .field("msgGo", &CollisionDestroy::msgGo)
      .field("msg", &CollisionDestroy::msg);
}

ENGINE_REGISTER(CollisionDestroy)
