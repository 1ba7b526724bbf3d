#pragma once
// Writes a text widget's line to the log, so that a headless run shows what
// the player would read: each time the line changes to a non-empty one, and
// each time the widget is shown again with a line, even the same line as
// before (a battle that repeats "You used Tackle" in a new battle shows it
// again, so a stall after it is plain in the log).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class TextEcho : public engine::Component {
  ENGINE_COMPONENT(TextEcho)
 public:
  engine::Ref<engine::Text> text;
  std::string prefix;

  void Update() override;

  static void Describe(engine::ClassDef<TextEcho>& d);

 private:
  std::string last_;
  bool shown_ = false;
};
