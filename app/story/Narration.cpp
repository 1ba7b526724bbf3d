/*
 * Stateless helpers that turn widgets and health values into pieces of a line. An empty result
 * means there is nothing to tell, and joined drops such a piece together with its comma.
 */
#include "app/story/Narration.h"

#include <algorithm>
#include <string_view>

#include "creatures/CurrentHealth.h"
#include "engine/core/Object.h"
#include "engine/core/Values.h"
#include "engine/ui/Widgets.h"

namespace story {

std::string healthText(const CurrentHealth& health) {
  return engine::formatFloat(std::max(0.0f, health.currentHealth)) + "/" + engine::formatFloat(health.maxHealth);
}

std::string buttonLabel(const engine::Button& button) {
  const auto* label = button.object().getComponentInChildren<engine::Text>();
  return label && !label->text.empty() ? label->text : button.object().name();
}

std::string buttonList(const engine::Object& root) {
  std::string out;
  auto add = [&](const engine::Object& o) {
    if (auto* b = o.getComponent<engine::Button>(); b && b->interactable && o.shownInHierarchy())
      out += (out.empty() ? "" : ", ") + buttonLabel(*b);
  };
  add(root);
  for (engine::Object* o : root.descendants()) add(*o);
  return out;
}

bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

// The sign picks the wording: a loss of 6 reads "takes 6 damage", a loss of -6 reads "recovers 6".
std::string healthChange(const std::string& who, float lost) {
  if (lost > 0) return who + " takes " + engine::formatFloat(lost) + " damage";
  if (lost < 0) return who + " recovers " + engine::formatFloat(-lost);
  return "";
}

std::string joined(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + ", " + b;
}

int chapterOf(const std::string& scene) {
  if (scene == "Outside") return 1;
  // The length test comes first, so reading index 7 stays in range. "Outside3" gives '3' - '0' =
  // 3, while "Outside5" falls through to 0.
  if (scene.size() == 8 && std::string_view(scene).substr(0, 7) == "Outside" && scene[7] >= '2' && scene[7] <= '4')
    return scene[7] - '0';
  return 0;
}

}  // namespace story
