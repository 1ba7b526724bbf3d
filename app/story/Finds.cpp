/*
 * Keeps one list of components per class asked for and filters it at the moment of each find. The
 * lists hold plain pointers, so every find goes through of(), which compares world and version
 * before handing a list out.
 */
#include "app/story/Finds.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace story {

namespace {
bool findable(const engine::Component& c) { return !c.object().destroying() && c.object().shownInHierarchy(); }
}  // namespace

void Finds::collect(const engine::World& world, std::vector<Kept*> into) {
  ++walks_;
  for (Kept* k : into) k->found.clear();
  for (engine::Object* o : world.objects())
    for (const auto& c : o->components())
      for (Kept* k : into)
        if (c->classInfo().isA(*k->cls)) k->found.push_back(c.get());
}

const std::vector<engine::Component*>& Finds::of(const engine::World& world, const engine::ClassInfo& cls) {
  if (&world != world_ || world.objectsVersion() != version_) {
    world_ = &world;
    version_ = world.objectsVersion();
    std::vector<Kept*> every;
    // One walk refills the lists of all known classes, so a change costs the same single walk
    // however many there are.
    for (Kept& k : kept_) every.push_back(&k);
    if (!every.empty()) collect(world, every);
  }
  for (Kept& k : kept_)
    if (k.cls == &cls) return k.found;
  // Adding a class can move the kept lists, so a returned reference holds only until the next new
  // class is asked for.
  Kept& k = kept_.emplace_back(Kept{&cls, {}});
  collect(world, {&k});
  return k.found;
}

engine::Component* Finds::first(const engine::World& world, const engine::ClassInfo& cls) {
  for (engine::Component* c : of(world, cls))
    if (findable(*c)) return c;
  return nullptr;
}

std::vector<engine::Component*> Finds::all(const engine::World& world, const engine::ClassInfo& cls) {
  std::vector<engine::Component*> out;
  for (engine::Component* c : of(world, cls))
    if (findable(*c)) out.push_back(c);
  return out;
}

}  // namespace story
