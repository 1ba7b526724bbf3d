#pragma once
// The menu's prologue result panel: reveals the three results one by one
// (potions collected, creature caught, escaped), a fourth mark, then the Go
// button.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"
#include "episodes/prologue/NewAssets1.h"

class ResultPanel : public engine::Component {
  ENGINE_COMPONENT(ResultPanel)
 public:
  // Ticks of results 1 to 3.
  engine::Ref<engine::Object> y1, y2, y3;
  // Crosses of results 1 to 3.
  engine::Ref<engine::Object> x1, x2, x3;
  // Shown after the three results.
  engine::Ref<engine::Object> x4;
  engine::Ref<engine::Button> GoButton;
  engine::Ref<NewAssets1> na;

  // Finds the results and begins the reveal.
  void Start() override;
  // The timed reveal.
  engine::Seq UpdateRecord();

  static void Describe(engine::ClassDef<ResultPanel>& d);
};
