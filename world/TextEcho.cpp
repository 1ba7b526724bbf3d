/*
 * Polls one text widget each frame and logs its line when the text changes or the widget
 * reappears.
 */
#include "world/TextEcho.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void TextEcho::Update() {
  if (!text) return;
  const bool shown = text->object().shownInHierarchy();
  const bool shownAgain = shown && !shown_;
  shown_ = shown;
  if (text->text == last_ && !shownAgain) return;
  // Stored even when empty, so "A", then "", then "A" logs "A" twice.
  last_ = text->text;
  if (!last_.empty()) world().log().info(prefix + last_);
}

void TextEcho::Describe(engine::ClassDef<TextEcho>& d) {
  d.field("text", &TextEcho::text).field("prefix", &TextEcho::prefix);
}

ENGINE_CLASS(TextEcho)
