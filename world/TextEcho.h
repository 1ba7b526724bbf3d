#pragma once
// Writes a text widget's content to the log each time it changes to a
// non-empty line, so that a headless run shows what the player would read.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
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
};
