#pragma once
// The lines a player reads on a creature's battle label in the chapters: the
// species name, the level and the health as current/maximum, taken every
// frame from the creature model the label floats over (its record and its
// health). The label's own HealthBar writes these lines only in the episode
// scenes; this component is what the chapters' labels carry for them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class HealthBar;

class LabelLines : public engine::Component {
  ENGINE_COMPONENT(LabelLines)
 public:
  // The label whose level and health lines are written; unset: the one on this object.
  engine::Ref<HealthBar> label;
  engine::Ref<engine::Text> NameText;

  void Update() override;

  static void Describe(engine::ClassDef<LabelLines>& d);

 private:
  struct Lines {
    const engine::Object* model = nullptr;
    std::string modelName;
    int level = 0;
    bool hasHealth = false;
    float current = 0, max = 0;
    std::string name, levelLine, healthLine;
  } lines_;
};
