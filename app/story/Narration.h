#pragma once
// Where the narrator's lines go, and the small helpers its watchers share.
// A story line is what a player sees and hears that moves the game on (an
// encounter, a hit, a badge, a scene that waits); a detail line is the rest
// (sound effects), dropped by a quiet run.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class Object;
}  // namespace engine

class CurrentHealth;

namespace story {

enum class LineKind { Story, Detail };

struct NarratedLine {
  LineKind kind;
  int64_t frame;
  std::string text;
};

class Narration {
 public:
  using Sink = std::function<void(const NarratedLine&)>;
  explicit Narration(Sink sink) : sink_(std::move(sink)) {}

  void setFrame(int64_t frame) { frame_ = frame; }
  void story(const std::string& text) { emit(LineKind::Story, text); }
  void detail(const std::string& text) { emit(LineKind::Detail, text); }

 private:
  void emit(LineKind kind, const std::string& text) {
    if (sink_) sink_({kind, frame_, text});
  }
  Sink sink_;
  int64_t frame_ = 0;
};

// "13/19": current health (never below 0, as the bar shows it) over maximum.
std::string healthText(const CurrentHealth& health);

// A button named by its label text or, without one, by its object's name.
std::string buttonLabel(const engine::Button& button);

// The shown, pressable buttons under `root` (itself included) as "A, B, C";
// "" when there are none.
std::string buttonList(const engine::Object& root);

bool startsWith(const std::string& s, const std::string& head);

// "Quarox takes 6 damage" or "Quarox recovers 4"; "" without a change.
std::string healthChange(const std::string& who, float lost);

// "a, b", or either alone when the other is empty.
std::string joined(const std::string& a, const std::string& b);

// "Outside" is chapter 1, "Outside2" .. "Outside4" chapters 2 to 4; 0 for any
// other scene.
int chapterOf(const std::string& scene);

}  // namespace story
