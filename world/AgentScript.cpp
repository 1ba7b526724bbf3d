#include "world/AgentScript.h"

void AgentScript::Start() {
  // TODO
}

void AgentScript::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

engine::Seq AgentScript::Gift() {
  co_return;  // TODO
}

void AgentScript::Describe(engine::ClassDef<AgentScript>& d) {
  d.field("block", &AgentScript::block)
      .field("body", &AgentScript::body);
}

ENGINE_REGISTER(AgentScript)
