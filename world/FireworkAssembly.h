#pragma once
// A firework show over its children, three at a time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/audio/AudioSource.h"

class FireworkAssembly : public engine::Component {
  ENGINE_COMPONENT(FireworkAssembly)
 public:
  std::vector<engine::Ref<engine::Object>> fireworks;
  engine::Ref<engine::AudioSource> a;

  // Collects and hides the children and starts the show.
  void Start() override;
  // The staggered three-child cycle, repeated.
  engine::Seq Show();

  static void Describe(engine::ClassDef<FireworkAssembly>& d);
};
