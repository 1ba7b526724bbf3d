#pragma once
// The narrator's finds by class, answered as World::findComponent and
// findComponents answer them (shown objects not being destroyed, in world
// order) without a walk over the world's objects each time: the components of
// each class asked for are collected once, shown or not, and collected again
// only after the world's objects change (World::objectsVersion). A find then
// only asks those few whether their objects can be found now.
#include <cstdint>
#include <vector>

namespace engine {
class Component;
class World;
struct ClassInfo;
}  // namespace engine

namespace story {

class Finds {
 public:
  engine::Component* first(const engine::World& world, const engine::ClassInfo& cls);
  std::vector<engine::Component*> all(const engine::World& world, const engine::ClassInfo& cls);

  template <class T>
  T* first(const engine::World& world) {
    return static_cast<T*>(first(world, T::StaticClass()));
  }
  template <class T>
  std::vector<T*> all(const engine::World& world) {
    std::vector<T*> out;
    for (engine::Component* c : all(world, T::StaticClass())) out.push_back(static_cast<T*>(c));
    return out;
  }

  // How many times the world's objects were walked: once per class first
  // asked for, and once after each change.
  int64_t walks() const { return walks_; }

 private:
  struct Kept {
    const engine::ClassInfo* cls;
    std::vector<engine::Component*> found;  // every one, shown or not, in world order
  };
  const std::vector<engine::Component*>& of(const engine::World& world, const engine::ClassInfo& cls);
  void collect(const engine::World& world, std::vector<Kept*> into);

  const engine::World* world_ = nullptr;
  uint64_t version_ = 0;
  std::vector<Kept> kept_;
  int64_t walks_ = 0;
};

}  // namespace story
