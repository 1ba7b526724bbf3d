#include "frontend/AdPromptTrigger.h"

#include "world/UIHolder.h"

void AdPromptTrigger::Awake() {
  // TODO
}

void AdPromptTrigger::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

void AdPromptTrigger::RequestAd() {}

engine::Seq AdPromptTrigger::FailRequest() {
  co_return;  // TODO
}

void AdPromptTrigger::Describe(engine::ClassDef<AdPromptTrigger>& d) {
  d.method("RequestAd", &AdPromptTrigger::RequestAd);
}

ENGINE_REGISTER(AdPromptTrigger)
