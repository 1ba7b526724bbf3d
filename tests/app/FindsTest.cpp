// The narrator's kept finds answer as the world's own finds do through every
// kind of change (objects made, shown, hidden, moved under a hidden parent,
// given a component, destroyed, a scene switched, another world), and walk
// the world's objects again only after objects came or went.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/story/Finds.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Button;
using engine::Graphic;
using engine::Image;
using engine::Object;
using engine::Text;
using engine::World;

// Turns components into "object:class" strings, so a failed comparison prints readable names. The
// order is kept and therefore compared too.
std::vector<std::string> names(const std::vector<engine::Component*>& found) {
  std::vector<std::string> out;
  for (engine::Component* c : found) out.push_back(c->object().name() + ":" + c->className());
  return out;
}

// What the finds say against what the world says, for a class and one of its bases.
void sameAsWorld(story::Finds& finds, World& world, const std::string& after) {
  SCOPED_TRACE("after " + after);
  // The first finds are compared by pointer, so they must give the very same component and not
  // just one of the same name.
  EXPECT_EQ(finds.first<Button>(world), world.findComponent<Button>());
  EXPECT_EQ(finds.first<Graphic>(world), world.findComponent<Graphic>());
  EXPECT_EQ(names(finds.all(world, Button::StaticClass())), names(world.findComponents(Button::StaticClass())));
  EXPECT_EQ(names(finds.all(world, Graphic::StaticClass())), names(world.findComponents(Graphic::StaticClass())));
}

TEST(Finds, AnswerAsTheWorldThroughEveryChange) {
  World world(testsupport::memoryStore());
  Object* a = world.createObject("a");
  a->addComponent<Button>();
  a->addComponent<Image>();
  a->addComponent<Text>();
  Object* hidden = world.createObject("hidden", nullptr, false);
  hidden->addComponent<Button>();
  Object* plain = world.createObject("plain");
  // Made after the objects, so its first look has to discover them all; every later step tests
  // whether what it kept is still right.
  story::Finds finds;
  sameAsWorld(finds, world, "the first look");

  // Declared outside the steps because one step sets it and a later one uses it; the lambdas
  // capture it by reference.
  Object* late = nullptr;
  // The order matters, as each step builds on the state left by the one before: "a" is hidden in
  // the second step, so moving "plain" under it hides "plain" as well, until "a" is shown again.
  // The destruction is checked both before and after the frame runs.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"a component added to a plain object", [&] { plain->addComponent<Text>(); }},
      {"the first found hidden", [&] { a->hide(); }},
      {"a hidden one shown", [&] { hidden->show(); }},
      {"an object moved under a hidden parent", [&] { plain->setParent(a); }},
      {"the hidden parent shown again", [&] { a->show(); }},
      {"an object made", [&] {
         late = world.createObject("late");
         late->addComponent<Button>();
       }},
      {"an object destroyed, before the frame's end", [&] { world.destroy(a); }},
      {"the frame's end", [&] { world.frame(); }},
      {"a component added to a hidden object", [&] {
         Object* h = world.createObject("h", late, true);
         late->hide();
         h->addComponent<Image>();
         late->show();
       }},
  };
  // Comparing after every single change ties a stale answer to the step that caused it.
  for (const auto& [what, change] : steps) {
    change();
    sameAsWorld(finds, world, what);
  }

  using nlohmann::json;
  const json button = {{"class", "Button"}};
  world.registerScene("Next", {{"objects", json::array({{{"name", "next"}, {"components", json::array({button})}}})}});
  world.loadScene("Next");
  sameAsWorld(finds, world, "a scene load");
  // Agreement with the world alone would also hold if both found nothing, so the new scene's
  // button is required by name. The assertion stops the test before a null result is used.
  ASSERT_NE(finds.first<Button>(world), nullptr);
  EXPECT_EQ(finds.first<Button>(world)->object().name(), "next");
}

TEST(Finds, ANewWorldInTheOldOnesPlaceIsLookedAtAfresh) {
  story::Finds finds;
  // The optional builds each world in its own storage, so an address alone cannot tell the second
  // world from the first.
  std::optional<World> world;
  world.emplace(testsupport::memoryStore());
  world->createObject("old")->addComponent<Button>();
  // Makes the finds keep an answer from the first world, without which the check after the
  // replacement would prove little.
  ASSERT_NE(finds.first<Button>(*world), nullptr);
  world.reset();
  world.emplace(testsupport::memoryStore());  // most often at the same address
  // The new world has no objects yet, so anything but null would be a component of the destroyed
  // one.
  EXPECT_EQ(finds.first<Button>(*world), nullptr);
  world->createObject("new")->addComponent<Button>();
  sameAsWorld(finds, *world, "the new world's object");
}

TEST(Finds, WalkTheObjectsOnlyAfterObjectsCameOrWent) {
  World world(testsupport::memoryStore());
  Object* shown = world.createObject("shown");
  shown->addComponent<Button>();
  for (int i = 0; i < 100; ++i) world.createObject("plain");
  story::Finds finds;
  // Both classes are asked once before the count is taken, so the first walks are not charged to
  // the loop.
  finds.first<Button>(world);
  finds.all<Text>(world);
  const int64_t walks = finds.walks();  // one for each class
  // Even rounds hide the button and odd rounds show it. Visibility changes and passing frames must
  // be answered from what is kept, without a new walk.
  for (int i = 0; i < 50; ++i) {
    shown->setShown(i % 2 != 0);
    world.frame();
    finds.first<Button>(world);
    finds.all<Text>(world);
  }
  EXPECT_EQ(finds.walks(), walks);
  // One new object makes the kept lists out of date for both classes, yet the count may rise by
  // one only: the walk for Button must serve Text too.
  world.createObject("more");
  finds.first<Button>(world);
  finds.all<Text>(world);
  EXPECT_EQ(finds.walks(), walks + 1) << "one walk for both classes after a change";
}

}  // namespace
