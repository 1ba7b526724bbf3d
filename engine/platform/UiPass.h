#pragma once
// Draws the UI over the world, canvas by canvas in hierarchy order (see
// engine/ui/UiTree.h): images as rectangles in colour × fade tint and alpha × fade
// alpha, filled from the left by their fill amount, with their sprite's
// picture where content has one, else the sprite's name on the rectangle;
// texts wrapped, fitted and aligned in their rectangles; buttons' target
// graphics in their normal, hover, pressed or not-interactable look; sliders,
// input fields and joysticks drawn from their values.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/World.h"
#include "engine/platform/Font.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/QuadBatch.h"
#include "engine/platform/SpriteLibrary.h"
#include "engine/ui/UiTree.h"

namespace engine::platform {

// What the pointer and keyboard are doing to the controls.
struct UiState {
  Component* hovered = nullptr;
  Component* pressed = nullptr;
  InputField* editing = nullptr;
  std::string editText;
};

// How a button's look changes its target graphic's colour.
enum class ButtonLook { Normal, Hover, Pressed, Disabled };
Color applyLook(const Color& c, ButtonLook look);

class UiPass {
 public:
  UiPass(FontSet& fonts, const std::string& spriteFolder);
  // Draws into the bound framebuffer of `size` pixels.
  void draw(World& world, const Vec2& size, const UiState& state);

 private:
  void image(const Image& image, const UiNode& node, const Color& color);
  void widgetText(const Text& text, const UiNode& node, const Color& color);
  void text(const std::string& text, const ScreenRect& rect, float size, TextAnchor alignment, const Color& color);
  void slider(const Slider& slider, const UiNode& node);
  void inputField(const InputField& field, const UiNode& node, const UiState& state);
  void joystick(const Joystick& joystick, const UiNode& node, const Vec2& window);
  void outline(const ScreenRect& r, float width, const Color& c);

  FontSet& fonts_;
  GlyphAtlas atlas_;
  SpriteLibrary sprites_;
  QuadBatch batch_;
  std::map<std::tuple<std::string, int, int, int, int>, TextLayout> layouts_;
};

}  // namespace engine::platform
