#pragma once
// UI widgets: text, image, button, input field, slider, canvas.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Binding.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Where a text sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
  ENGINE_DERIVED_COMPONENT(Text, Graphic)
 public:
  std::string text;
  // In canvas units: the largest size drawn; a text that does not fit its
  // rectangle, wrapped at its width, is drawn smaller.
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  static void Describe(ClassDef<Text>& d);
};

class Image : public Graphic {
  ENGINE_DERIVED_COMPONENT(Image, Graphic)
 public:
  Sprite* sprite = nullptr;
  // A shown image that can be seen (not fully transparent, not emptied)
  // takes the clicks on its rectangle, so what lies under it gets none; a
  // decorative one is marked false and lets them through.
  bool raycastTarget = true;
  float fillAmount() const { return fill_; }
  // Clamped to 0..1.
  void setFillAmount(float f);
  static void Describe(ClassDef<Image>& d);

 private:
  float fill_ = 1.0f;
};

// A clickable widget; clicks are delivered in step 3 only while it is shown in
// the hierarchy and interactable.
class Button : public Component {
  ENGINE_COMPONENT(Button)
 public:
  bool interactable = true;
  Ref<Image> image;
  Ref<Graphic> targetGraphic;
  std::vector<Binding> onClick;
  // Queues a scripted click for the next frame's events: there it goes
  // through the hit test at the centre of the button's rectangle, as a
  // player's tap would, so when something covers the button the click lands
  // on that (logged with both objects). A button outside any canvas is
  // clicked as it is.
  void click();
  // Queues a click that the pointer has already found on this button.
  void deliverClick();
  static void Describe(ClassDef<Button>& d);
};

class InputField : public Component {
  ENGINE_COMPONENT(InputField)
 public:
  std::string text;
  bool interactable = true;
  std::vector<Binding> onEndEdit;  // called with the text unless a binding gives its own argument
  // Queues the end of an edit with the typed text.
  void endEdit(const std::string& typed);
  static void Describe(ClassDef<InputField>& d);
};

class Slider : public Component {
  ENGINE_COMPONENT(Slider)
 public:
  float minValue = 0, maxValue = 1;
  bool interactable = true;
  std::vector<Binding> onValueChanged;  // called with the value unless a binding gives its own argument
  float value() const { return value_; }
  // Set by code: clamped, and the change event fires at once when it changes.
  void setValue(float v);
  // Queues a user's drag to a value.
  void slide(float v);
  static void Describe(ClassDef<Slider>& d);

 private:
  float value_ = 0;
};

// Where a canvas is drawn: over the screen (both screen modes), or in the
// world at its object's transform.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree; `camera` is the camera it is drawn for. A screen
// canvas covers the screen: its objects are laid out against the reference
// screen, and the whole is scaled to the window by the smaller of the two
// ratios, so that the reference screen always fits (the longer side gets more
// room). A world-space canvas is a board of the reference size, centred on its
// object's position and facing the viewer, `kWorldUnitsPerUnit` world units
// to a canvas unit times its object's scale, so it shrinks with distance;
// it is not drawn behind the camera and is hidden by what stands more than
// `kDepthAllowance` world units before it (not by the figure it names).
class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)
 public:
  static constexpr float kWorldUnitsPerUnit = 0.01f;
  static constexpr float kDepthAllowance = 1.0f;
  Ref<Object> camera;
  Vec2 referenceResolution{1920, 1080};
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  bool worldSpace() const { return renderMode == RenderMode::WorldSpace; }
  // Canvas units per window pixel, and the canvas size for a window.
  float scaleFor(const Vec2& window) const;
  Vec2 sizeFor(const Vec2& window) const;
  static void Describe(ClassDef<Canvas>& d);
};

// Runs bindings: calls by name on the target's components, or shows or hides it.
// `value` is passed where a binding gives no constant argument.
void runBindings(World& world, const std::vector<Binding>& bindings, const Arg& value = {});

}  // namespace engine

ENGINE_ENUM(engine::RenderMode, {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}})
ENGINE_ENUM(engine::TextAnchor, {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                 {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                                 {"LowerRight", 8}})
