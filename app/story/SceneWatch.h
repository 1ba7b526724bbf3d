#pragma once
// Narrates the scenes: each scene or chapter entered, what a scene waits for
// (a panel of buttons that stays up, the chapter's screens), and the lines a
// player reads (the guide line, banners, monologues).
#include <map>
#include <string>
#include <vector>

#include "app/story/Finds.h"
#include "app/story/Narration.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
class World;
}  // namespace engine

namespace story {

class SceneWatch {
 public:
  void observe(engine::World& world, Finds& finds, Narration& out);

 private:
  struct Caption {
    engine::Ref<engine::Text> text;
    std::string last;
    bool shown = false;
  };
  struct Panel {
    engine::Ref<engine::Object> object;
    std::string name;
    bool shown = false;
  };

  void enterScene(engine::World& world, Finds& finds, Narration& out);
  void collect(engine::World& world, Finds& finds);
  void watchText(engine::Text* text);
  void watchPanel(engine::Object* object, const std::string& name);
  void captions(Narration& out);
  void panels(Narration& out);
  // What a panel that waits offers: its buttons, with the mart's gold and the
  // storage box's stored creatures.
  static std::string panelChoices(const engine::Object& panel);
  void idleButtons(engine::World& world, Finds& finds, Narration& out);

  std::string scene_;
  bool chapter_ = false;
  int64_t collectedFrame_ = -1;
  std::map<const engine::Text*, Caption> captions_;
  std::map<const engine::Object*, Panel> panels_;
  // The shown, pressable buttons of a scene without a story hub: the set
  // seen last, since when it holds, and the set last announced.
  std::string buttons_;
  double buttonsSince_ = 0;
  std::string announced_;
};

}  // namespace story
