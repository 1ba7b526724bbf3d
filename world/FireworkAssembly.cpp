/*
 * Runs an endless show over the object's children. Start rebuilds the list, hides each child and
 * launches Show, which draws three different indexes a round, shows them one by one and hides them
 * in the same order.
 */
#include "world/FireworkAssembly.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {

// Shows or hides a firework when it is still there.
void showFirework(const engine::Ref<engine::Object>& o, bool shown) {
  if (o.isSet()) o->setShown(shown);
}

}  // namespace

void FireworkAssembly::Start() {
  fireworks.clear();
  for (engine::Object* child : object().children()) fireworks.emplace_back(child);
  for (auto& f : fireworks) showFirework(f, false);
  // Show redraws until its three indexes differ; with fewer than three children those loops would
  // never end.
  if (fireworks.size() < 3) {
    world().log().error("FireworkAssembly on " + object().path() + ": needs three or more children, has " +
                        std::to_string(fireworks.size()) + "; no show");
    return;
  }
  start(Show());
}

engine::Seq FireworkAssembly::Show() {
  // The count is taken once, which holds because Show never changes the list's length.
  const int n = static_cast<int>(fireworks.size());
  for (;;) {
    int a = world().random().rangeInt(0, n);
    int b = world().random().rangeInt(0, n);
    while (b == a) b = world().random().rangeInt(0, n);
    int c = world().random().rangeInt(0, n);
    while (c == a || c == b) c = world().random().rangeInt(0, n);
    const int picks[3] = {a, b, c};
    for (int i : picks) {
      showFirework(fireworks[i], true);
      // Within a round the picks appear at 0, 1.5 and 3 s and vanish at 4.5, 6 and 7.5 s, so each
      // stays up 4.5 s.
      co_await engine::wait(1.5f);
    }
    showFirework(fireworks[a], false);
    co_await engine::wait(1.5f);
    showFirework(fireworks[b], false);
    co_await engine::wait(1.5f);
    showFirework(fireworks[c], false);
    co_await engine::nextFrame();
  }
}

void FireworkAssembly::Describe(engine::ClassDef<FireworkAssembly>& d) {
  d.field("a", &FireworkAssembly::a);
}

ENGINE_CLASS(FireworkAssembly)
