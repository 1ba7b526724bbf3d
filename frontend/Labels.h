#pragma once
// Writes a fixed label on a text widget; a widget the scene leaves unset is
// skipped, so one missing label does not stop the others.
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

namespace labels {

inline void set(const engine::Ref<engine::Text>& widget, const char* text) {
  if (widget.isSet()) widget->text = text;
}

}  // namespace labels
