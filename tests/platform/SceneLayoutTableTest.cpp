// Every scene and template under content/ is laid out: each widget, hidden
// or shown (hidden panels are shown later), lies on its canvas's reference
// screen with a positive size, and its text is legible in its rectangle.
// Content added later is checked the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/store/MemoryStore.h"
#include "engine/core/Object.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/platform/Font.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The casts accept subclasses too. An object with none of these components, such as a plain
// container, is not a widget: it is skipped itself, while its children are still checked.
bool isWidget(const Object& o) {
  for (const auto& c : o.components()) {
    Component* p = c.get();
    if (dynamic_cast<Graphic*>(p) || dynamic_cast<Button*>(p) || dynamic_cast<Slider*>(p) ||
        dynamic_cast<InputField*>(p) || dynamic_cast<Joystick*>(p))
      return true;
  }
  return false;
}

std::string describe(const ScreenRect& r) {
  std::ostringstream s;
  s << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
  return s.str();
}

// The problems of one file, one line each.
std::vector<std::string> check(const std::vector<Object*>& objects, const Object* templateRoot,
                               platform::FontSet& fonts) {
  std::vector<std::string> problems;
  for (Object* o : objects) {
    if (!isWidget(*o)) continue;
    const std::string where = o->path() + ": ";
    Canvas* canvas = canvasOf(*o);
    // A scene's widget needs a canvas, but a template's may have none: it is then measured from
    // the template's root.
    if (!canvas && !templateRoot) {
      problems.push_back(where + "a widget outside any canvas is never drawn");
      continue;
    }
    // A widget with its own canvas is judged on that canvas's reference size, and a template
    // without one on 1920 x 1080 units.
    const Vec2 screen = canvas ? canvas->referenceResolution : Vec2(1920, 1080);
    const Object* root = canvas ? nullptr : templateRoot;
    // Returns a rectangle only when there is one with a usable size. No layout at all passes
    // silently as nullopt, a size below one unit is recorded and gives nullopt, and a rectangle
    // off the screen is recorded but still returned, so its text is checked as well.
    auto checkRect = [&](const Object& x, const std::string& what) -> std::optional<ScreenRect> {
      auto r = layoutRect(x, screen, root);
      if (!r) return r;
      const Vec2 size = r->size();
      if (size.x < 1 || size.y < 1) {
        std::string hint = x.hasRect() ? "" : " (it has no \"rect\")";
        // A widget stretched over its parent has no size when the parent has none, so the cause
        // may lie higher up. The walk stops at the canvas or the template's root and names only
        // the nearest ancestor without a rect.
        for (const Object* a = x.parent(); a && !a->getComponent<Canvas>() && a != root; a = a->parent())
          if (!a->hasRect()) {
            hint += " (its parent " + a->path() + " has no \"rect\", so no size)";
            break;
          }
        problems.push_back(where + what + "has no size: " + describe(*r) + hint);
        return std::nullopt;
      }
      // Half a unit absorbs rounding at the edges: on a screen 1920 wide, a right edge at 1920.4
      // passes and one at 1921 is reported.
      const float slack = 0.5f;
      if (r->min.x < -slack || r->min.y < -slack || r->max.x > screen.x + slack || r->max.y > screen.y + slack)
        problems.push_back(where + what + "is off the " + std::to_string(int(screen.x)) + " x " +
                           std::to_string(int(screen.y)) + " screen: " + describe(*r));
      return r;
    };
    auto r = checkRect(*o, "");
    // Without a usable rectangle there is nothing to fit a text into, and one cause should not be
    // reported twice.
    if (!r) continue;
    if (Text* t = o->getComponent<Text>()) {
      // Empty texts are filled in play: they must hold a line at their size.
      const std::string probe = t->text.empty() ? "Ag" : t->text;
      // The size is scaled by the object's layout scale, so both the fit and the smallest legible
      // size are judged on the text as laid out, not on the raw font size.
      const float size = static_cast<float>(t->fontSize) * layoutScale(*o);
      platform::TextLayout l = fonts.layout(probe, size, r->size(), t->alignment);
      // At most one problem is recorded for a text: the smallest size is looked at only when the
      // text fits.
      if (!l.fits)
        problems.push_back(where + "text \"" + probe + "\" does not fit its rectangle " + describe(*r));
      else if (size < platform::FontSet::kMinSize)
        problems.push_back(where + "font size " + std::to_string(size) + " is too small to read");
    }
    // The base and the knob are separate objects the joystick refers to, and either may be unset.
    // Their problems are listed under the joystick's path, and their rectangles are not needed
    // further.
    if (Joystick* j = o->getComponent<Joystick>()) {
      if (Object* b = j->base.get()) checkRect(*b, "its joystick base ");
      if (Object* k = j->knob.get()) checkRect(*k, "its joystick knob ");
    }
  }
  return problems;
}

// A missing folder gives an empty list instead of an exception. Directory iteration has no fixed
// order, so the paths are sorted to keep reports in the same order from run to run.
std::vector<fs::path> files(const std::string& folder) {
  std::vector<fs::path> out;
  if (!fs::exists(folder)) return out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// The pointers are borrowed: the staged scene keeps ownership and must outlive the list.
std::vector<Object*> raw(const StagedScene& staged) {
  std::vector<Object*> out;
  for (const auto& o : staged.objects) out.push_back(o.get());
  return out;
}

TEST(SceneLayout, EveryWidgetOfEveryFileIsOnScreenWithASizeAndLegibleText) {
  platform::FontSet fonts;
  WorldOptions options;
  options.store = std::make_unique<MemoryStore>();
  World world(std::move(options));
  const std::string content = world.contentDir();
  int checked = 0;
  for (const fs::path& f : files(content + "/scenes")) {
    SCOPED_TRACE(f.string());
    StagedScene staged = SceneLoader::loadScene(world, SceneLoader::readFile(f.string(), "scene"), f.string());
    std::vector<std::string> problems = check(raw(staged), nullptr, fonts);
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    // An expectation rather than an assertion, so one bad file does not keep the remaining ones
    // from being checked. All its problems go into a single message.
    EXPECT_TRUE(problems.empty()) << f.filename().string() << ":" << all;
    ++checked;
  }
  for (const fs::path& f : files(content + "/templates")) {
    SCOPED_TRACE(f.string());
    StagedScene staged = SceneLoader::loadObject(world, SceneLoader::readFile(f.string(), "template"), f.string());
    // The first root stands in for the canvas when the template has none. A template without roots
    // passes null and is then held to the rule for scenes.
    std::vector<std::string> problems = check(raw(staged), staged.roots.empty() ? nullptr : staged.roots[0], fonts);
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << f.filename().string() << ":" << all;
  }
  // With no scene files the loop would pass without checking anything, so at least one must have
  // been read.
  EXPECT_GT(checked, 0) << "no scene files under " << content;
}

// The table catches what it is for: a widget without layout, one pushed off
// the screen, a text too long for its box, a container without a rect.
TEST(SceneLayout, FaultsAreNamedWithTheirObject) {
  using nlohmann::json;
  platform::FontSet fonts;
  WorldOptions options;
  options.store = std::make_unique<MemoryStore>();
  World world(std::move(options));
  auto text = [](const char* t) { return json{{"class", "Text"}, {"fields", {{"text", t}}}}; };
  // One object for each fault, with Fine as the sound one. Group holds no widget, so its missing
  // rect shows only through Fill, which stretches from (0, 0) to (1, 1) of a parent without a
  // size.
  json scene = {{"objects",
                 json::array({{{"name", "Canvas"},
                               {"components", json::array({{{"class", "Canvas"}}})},
                               {"children",
                                json::array({{{"name", "Bare"}, {"components", json::array({{{"class", "Image"}}})}},
                                             {{"name", "Away"},
                                              {"rect", {{"anchor", {1, 1}}, {"size", {200, 100}}}},
                                              {"anchoredPosition", {50, 0}},
                                              {"components", json::array({{{"class", "Image"}}})}},
                                             {{"name", "Long"},
                                              {"rect", {{"size", {120, 30}}}},
                                              {"components", json::array({text("A sentence far too long for this box")})}},
                                             {{"name", "Group"},
                                              {"children", json::array({{{"name", "Fill"},
                                                                         {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}}},
                                                                         {"components", json::array({text("Hi")})}}})}},
                                             {{"name", "Fine"},
                                              {"rect", {{"size", {300, 80}}}},
                                              {"components", json::array({text("Fine")})}}})}},
                              {{"name", "Loose"}, {"components", json::array({text("Nowhere")})}}})}};
  StagedScene staged = SceneLoader::loadScene(world, scene, "test");
  std::vector<std::string> problems = check(raw(staged), nullptr, fonts);
  // Both parts must occur in the same problem, so a path from one line cannot pair with a fault
  // from another.
  auto has = [&](const std::string& a, const std::string& b) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.find(a) != std::string::npos && p.find(b) != std::string::npos;
    });
  };
  EXPECT_TRUE(has("Canvas/Bare: ", "no size")) << ::testing::PrintToString(problems);
  // The hint is appended to the size problem, so this matches the same line as the check above.
  EXPECT_TRUE(has("Canvas/Bare: ", "has no \"rect\""));
  EXPECT_TRUE(has("Canvas/Away: ", "off the 1920 x 1080 screen"));
  EXPECT_TRUE(has("Canvas/Long: ", "does not fit"));
  EXPECT_TRUE(has("Canvas/Group/Fill: ", "its parent Canvas/Group has no \"rect\""));
  EXPECT_TRUE(has("Loose: ", "outside any canvas"));
  EXPECT_FALSE(has("Canvas/Fine", ""));
  // Bare, Away, Long, Fill and Loose give one problem each. The exact count catches a fault
  // reported twice or a sound object reported at all.
  EXPECT_EQ(problems.size(), 5u) << ::testing::PrintToString(problems);
}

}  // namespace
