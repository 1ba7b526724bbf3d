/*
 * Owns a world's objects, services and frame modules and drives them through frames, each a walk
 * over the ordered steps of framePhases(). Objects come in through createObject() or as a staged
 * tree that SceneLoader builds apart and adopt() takes over; activate() then runs creation and
 * enabling. They leave in two stages: destroy() marks them and removeObjects() frees them later.
 * Component handlers may create, hide or destroy objects while a list is being walked, so the
 * walks go by index or through Ref handles and test the state again before each call.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <unordered_set>

#include "engine/core/SceneLoader.h"
#include "engine/core/Template.h"
#include "engine/services/AdvertisingFirstNetwork.h"
#include "engine/services/AdvertisingSecondNetwork.h"
#include "engine/services/HttpProbe.h"
#include "engine/services/HttpRequest.h"
#include "engine/services/RemoteConfig.h"
#include "engine/store/PlainStore.h"
#include "quorvet_paths.h"

namespace engine {

std::string defaultContentDir() { return QUORVET_CONTENT_DIR; }

// This thread's live worlds as a list through their entries, the current one
// last. A plain pointer, so a world destroyed after the thread's own
// destructors have run (a static one at exit) still finds it intact.
thread_local World::LiveEntry* World::liveTail_ = nullptr;

// The current world is the one constructed last or whose frame() began last on this thread. When
// it goes, the one before it in the list takes its place.
World* World::current() { return liveTail_ ? liveTail_->world : nullptr; }

World::LiveEntry::LiveEntry(World* w) : world(w) { link(); }

World::LiveEntry::~LiveEntry() { unlink(); }

// Appending at the tail is what makes a world current. The entry must not be linked already, or
// its old neighbours would keep pointing at it.
void World::LiveEntry::link() {
  prev = liveTail_;
  next = nullptr;
  if (liveTail_) liveTail_->next = this;
  liveTail_ = this;
}

// Works at any place in the list. With A, B, C linked and C current, taking out B leaves C
// current, and taking out C makes B current.
void World::LiveEntry::unlink() {
  if (prev) prev->next = next;
  if (next) next->prev = prev;
  if (liveTail_ == this) liveTail_ = prev;
  prev = next = nullptr;
}

void World::LiveEntry::makeCurrent() {
  if (liveTail_ == this) return;
  unlink();
  link();
}

World::World() : World(WorldOptions{}) {}

// When the body starts, liveEntry_ has already linked this world, so World::current() returns it
// to the services and modules made below. Modules come last because their factories receive the
// world with its services in place.
World::World(WorldOptions options)
    : liveEntry_(this),
      settings_(std::move(options.settings)),
      contentDir_(std::move(options.contentDir)),
      random_(options.random ? std::move(options.random) : std::make_unique<GeneratorRandom>()),
      scheduler_(*this) {
  objectsChanged();
  Services services;
  services.store = std::move(options.store);
  // The lambda reads the frame count when it is called, so a service that keeps it sees the frame
  // of that moment. It holds this world's address and must not be called after the world is gone.
  const ServiceContext context{events_, log_, [this] { return clock_.frame; }};
  if (options.services) options.services(services, context);
  localServices(services, context);
  app_ = std::move(services.app);
  store_ = std::move(services.store);
  probe_ = std::move(services.probe);
  remote_ = std::move(services.remoteConfig);
  adsFirst_ = std::move(services.adsFirst);
  adsSecond_ = std::move(services.adsSecond);
  std::string assetsFile = contentDir_ + "/assets.json";
  if (std::filesystem::exists(assetsFile)) assets_.loadDeclarations(assetsFile);
  std::vector<std::pair<std::type_index, WorldModule*>> made;
  for (const FramePhase& phase : framePhases()) {
    auto& inStep = phaseModules_.emplace_back();
    for (const FrameModule& m : phase.modules) {
      // A module type may be listed under several steps. It is made once, at its first listing,
      // and later steps share that instance; modules_ owns it and the per-step lists only point to
      // it.
      auto it = std::find_if(made.begin(), made.end(), [&](auto& e) { return e.first == m.type; });
      if (it == made.end()) {
        modules_.push_back(m.make(*this));
        it = made.insert(made.end(), {m.type, modules_.back().get()});
      }
      inStep.push_back(it->second);
    }
  }
}

World::~World() {
  // The order matters. Sequences end while their components still exist, the component lists are
  // emptied before the objects they point into, and modules hear of each object while it is still
  // whole. The store is flushed last, so that it includes what was written during the steps above.
  scheduler_.endAll();
  for (auto& op : asyncLoads_) op->staged.reset();  // a loader may hold the operation longer
  for (auto& o : objects_) o->destroying_ = true;
  live_.clear();
  updaters_.clear();
  fixedUpdaters_.clear();
  pendingStart_.clear();
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    for (auto& m : modules_) m->onObjectRemoved(**it);
  objects_.clear();
  modules_.clear();
  events_.clear();
  if (store_) {
    // An exception leaving a destructor would end the program, so a failed flush is only logged.
    try {
      store_->flush();
    } catch (const std::exception& e) {
      log_.error(std::string("store flush at exit failed: ") + e.what());
    }
  }
}

std::shared_ptr<HttpRequest> World::httpGet(const std::string& url) { return HttpRequest::start(events_, probe_, url); }

void World::setHttpProbe(std::unique_ptr<HttpProbe> p) {
  // Whoever asked for the replacement may be inside a call to the old probe.
  retiredProbes_.push_back(std::move(probe_));
  probe_ = std::move(p);
}
void World::setRemoteConfig(std::unique_ptr<RemoteConfig> r) { remote_ = std::move(r); }

// Settings accept only "local" or an http(s) address for this key, so whatever is not "local" can
// be passed on as an address.
std::string World::probeAddress() const {
  const std::string p = settings_.text("probe");
  return p == "local" ? "http://localhost/" : p;
}

// Inside a physics step callers get the fixed step length; elsewhere the scaled length of the
// frame, which is 0 at time scale 0.
float World::frameTime() const {
  return clock_.inPhysicsStep ? kPhysicsStep : static_cast<float>(ticksToSeconds(clock_.frameTicks));
}

int64_t World::wallClockMs() const {
  if (wallClock_) return wallClock_();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// ---- frames ---------------------------------------------------------------

void World::frame() {
  // A target rate of 0 or less means 60. Rates above 100 act like 100, because the other frame()
  // lifts the tick count to a hundredth of a second.
  int fps = app_->targetFrameRate() > 0 ? app_->targetFrameRate() : 60;
  frame(kTicksPerSecond / fps);
}

void World::frame(int64_t realTicks) {
  // Frames are never shorter than 0.01 s.
  realTicks = std::max<int64_t>(realTicks, kTicksPerSecond / 100);
  // Several worlds can take turns on one thread; the one running its frame has to be the one
  // World::current() returns.
  liveEntry_.makeCurrent();
  const auto& phases = framePhases();
  for (size_t i = 0; i < phases.size(); ++i) {
    // A stop request skips to the store flush (the clock has run, so the
    // frame count still tells this frame).
    if (stopRequested() && phases[i].step != FrameStep::StoreFlush && phases[i].step != FrameStep::Clock) continue;
    // The constructor filled phaseModules_ in the order of framePhases(), so the same index pairs
    // a step with its own modules.
    runStep(phases[i].step, phaseModules_[i], realTicks);
  }
  // Probes replaced since the last clear are kept until here, when the steps that might have been
  // inside a call to one have returned.
  retiredProbes_.clear();
}

// Only the Events, Physics and Late steps use the module list. A module listed under another step
// is made but gets no call from here.
void World::runStep(FrameStep step, const std::vector<WorldModule*>& modules, int64_t realTicks) {
  switch (step) {
    case FrameStep::Clock:
      advanceClock(realTicks);
      break;
    case FrameStep::Starts:
      stepStarts();
      break;
    case FrameStep::Events:
      for (WorldModule* m : modules) m->onInput(*this);
      deliverEvents();
      break;
    case FrameStep::Physics:
      stepPhysics(modules);
      break;
    case FrameStep::Updates:
      stepUpdates();
      break;
    case FrameStep::Sequences:
      scheduler_.runDue();
      break;
    case FrameStep::Late: {
      const float dt = static_cast<float>(ticksToSeconds(clock_.frameTicks));
      for (WorldModule* m : modules) m->onLateFrame(*this, dt);
      break;
    }
    case FrameStep::Destruction:
      stepDestruction();
      break;
    case FrameStep::SceneSwitch:
      stepSceneSwitch();
      break;
    case FrameStep::StoreFlush:
      flushStore();
      break;
  }
}

void World::advanceClock(int64_t realTicks) {
  clock_.frame += 1;
  log_.setFrame(clock_.frame);
  // Copied once per frame, so a time scale set during a frame takes effect in the next one.
  clock_.timeScale = timeScale_;
  // Rounded to a whole tick, halves away from zero: 1001 real ticks at scale 0.5 give 500.5 and so
  // 501. Real time and scaled time are summed separately, and only scaled time feeds the physics
  // accumulator.
  const int64_t scaled = static_cast<int64_t>(std::llround(static_cast<double>(realTicks) * clock_.timeScale));
  clock_.realFrameTicks = realTicks;
  clock_.frameTicks = scaled;
  clock_.time += scaled;
  clock_.realTime += realTicks;
  clock_.physicsAccumulator += scaled;
  events_.setFrame(clock_.frame);  // anything posted from now on arrives next frame
}

// UI events and outside callbacks, in queue order.
void World::deliverEvents() {
  events_.deliver(clock_.frame, [this](const std::function<void()>& fn) {
    // Caught for each callback by itself, so that one failing handler does not keep the rest of
    // the queue from running.
    try {
      fn();
    } catch (const std::exception& e) {
      log_.error(std::string("event handler failed: ") + e.what());
    }
  });
}

void World::flushStore() {
  try {
    store_->flush();
  } catch (const std::exception& e) {
    log_.error(std::string("store flush failed: ") + e.what());
  }
}

// Counts the world's real ticks, not scaled ones, so the loop also ends at time scale 0. It runs
// whole frames and may overshoot by part of one; for 0 seconds it runs none.
void World::runFor(double seconds) {
  int64_t end = clock_.realTime + secondsToTicks(seconds);
  while (clock_.realTime < end && !app_->quitRequested()) frame();
}

void World::runFrames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void World::stepStarts() {
  // The size is read again on each pass: a Start that creates components appends them here, and
  // they are started in this same step. Inactive ones are skipped and stay in the list for a later
  // frame.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->started_ || !c->isActive()) continue;
    // Marked and blanked before the call, so the entry is already settled if Start leads back into
    // code that edits this list.
    c->started_ = true;
    pendingStart_[i] = nullptr;
    guard(c, "Start", [c] { c->Start(); });
  }
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                     [](Component* c) { return c == nullptr || c->started_; }),
                      pendingStart_.end());
}

void World::stepPhysics(const std::vector<WorldModule*>& modules) {
  // Runs as many fixed steps as fit and carries the rest over. With a step of 20 ticks and frames
  // of 33, the first frame runs one step and keeps 13; the second has 46, runs two and keeps 6.
  while (clock_.physicsAccumulator >= kPhysicsStepTicks && !stopRequested()) {
    clock_.physicsAccumulator -= kPhysicsStepTicks;
    clock_.inPhysicsStep = true;
    walkSteps(fixedUpdaters_, &Component::noFixedUpdate_, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    // Modules go after FixedUpdate, so they work with what the components have just set for this
    // step.
    if (!stopRequested())
      for (WorldModule* m : modules) m->onPhysicsStep(*this);
    clock_.inPhysicsStep = false;
  }
}

void World::stepUpdates() {
  walkSteps(updaters_, &Component::noUpdate_, "Update", [](Component* c) { c->Update(); });
}

// Calls the step on the started, active components of `list` that were in it
// when the walk began; those found to have no step of their own leave it.
template <class Call>
void World::walkSteps(std::vector<Component*>& list, bool Component::*none, const char* step, Call call) {
  // Components added during the walk lie beyond this count and wait for the next one. Those
  // without a step are erased after the loop, since erasing inside it would shift the entries
  // still to come.
  size_t n = list.size();
  bool dropped = false;
  for (size_t i = 0; i < n && !stopRequested(); ++i) {
    Component* c = list[i];
    if (c->*none) {
      dropped = true;
      continue;
    }
    if (c->started_ && c->isActive()) guard(c, step, [&] { call(c); });
    // The flag may go up during the call itself, so it is read again; such a component is not
    // walked a second time.
    dropped |= c->*none;
  }
  if (dropped) std::erase_if(list, [none](Component* c) { return c->*none; });
}

// ---- life steps -----------------------------------------------------------

void World::runCreation(Component& c) {
  // The flag and the list entries come before Awake, so code reached from Awake finds the
  // component registered and does not create it twice. It joins both update lists whether or not
  // it has such steps; walkSteps() drops it once that is known.
  c.created_ = true;
  c.creationOrder_ = nextCreation_++;
  live_.push_back(&c);
  updaters_.push_back(&c);
  fixedUpdaters_.push_back(&c);
  pendingStart_.push_back(&c);
  guard(&c, "Awake", [&c] { c.Awake(); });
}

void World::runEnable(Component& c) {
  // Set before the handler, so a component that disables itself inside OnEnable is seen as on and
  // gets its OnDisable. runDisable() clears the flag first for the same reason.
  c.on_ = true;
  guard(&c, "OnEnable", [&c] { c.OnEnable(); });
}

void World::runDisable(Component& c) {
  c.on_ = false;
  guard(&c, "OnDisable", [&c] { c.OnDisable(); });
}

// Lists a parent before its children. A hidden or marked object cuts off its whole subtree, even
// children that are shown themselves.
void World::collect(Object& o, std::vector<Object*>& out) {
  if (!o.shown_ || o.destroying_) return;
  out.push_back(&o);
  for (Object* ch : o.children_) collect(*ch, out);
}

void World::activate(const std::vector<Object*>& roots) {
  // Works in two passes: the collected objects get their Awake calls before the second pass begins
  // with OnEnable, so an OnEnable can rely on what the others set up in Awake. Running it again
  // skips what is done, since created_ and on_ are tested.
  std::vector<Object*> order;
  for (Object* r : roots)
    if (r->shownInHierarchy()) collect(*r, order);
  auto usable = [](Object* o) { return !o->destroying_ && o->shownInHierarchy(); };
  // Held as Refs, because a handler may destroy or hide objects further down the list; each is
  // looked up and tested again before use.
  std::vector<Ref<Object>> refs(order.begin(), order.end());
  for (auto& ref : refs) {
    Object* o = ref.get();
    if (!o || !usable(o)) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->created_ && usable(o)) runCreation(*c);
    }
  }
  for (auto& ref : refs) {
    Object* o = ref.get();
    if (!o || !usable(o)) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->created_ && c->enabled_ && !c->on_ && usable(o)) runEnable(*c);
    }
  }
}

// Acts only when the effective state changes. Showing a child under a hidden parent leaves it
// hidden in the hierarchy, so nothing happens until the parent is shown.
void World::onShownChanged(Object& o, bool was) {
  bool now = o.shownInHierarchy();
  if (!was && now) {
    activate({&o});
  } else if (was && !now) {
    // The subtree is gathered before any OnDisable runs, since a handler may rearrange the
    // children.
    std::vector<Object*> subtree{&o};
    for (Object* d : o.descendants()) subtree.push_back(d);
    for (Object* x : subtree)
      for (size_t i = 0; i < x->components_.size(); ++i) {
        Component* c = x->components_[i].get();
        if (c->on_) runDisable(*c);
      }
    // Comes after the handlers, so a sequence started from an OnDisable on a hidden object is
    // ended as well.
    endHostedWhere([](const Object& x) { return !x.shownInHierarchy(); });
  }
}

void World::onComponentAdded(Component& c) {
  objectsChanged();
  Object& o = c.object();
  // On a hidden object the component is left uncreated; activate() creates it when the object is
  // shown.
  if (o.destroying_ || !o.shownInHierarchy()) return;
  runCreation(c);
  // Awake may have disabled the component or hidden or destroyed its object, so everything is
  // tested again.
  if (c.enabled_ && !c.on_ && !o.destroying_ && o.shownInHierarchy()) runEnable(c);
}

void World::onEnabledChanged(Component& c) {
  Object& o = c.object();
  if (c.enabled_) {
    // A component that is not created yet is left alone here; activate() reads enabled_ when its
    // turn comes.
    if (c.created_ && !c.on_ && !o.destroying_ && o.shownInHierarchy()) runEnable(c);
  } else if (c.on_) {
    runDisable(c);
  }
}

void World::endHostedWhere(const std::function<bool(const Object&)>& pred) {
  // Objects marked for destruction match whatever the predicate says, so callers that want only
  // those pass one that returns false.
  scheduler_.endWhere([&](const Component& c) { return c.object().destroying_ || pred(c.object()); });
}

// ---- objects --------------------------------------------------------------

void World::objectsChanged() {
  static std::atomic<uint64_t> next{0};
  objectsVersion_ = ++next;
}

Object* World::createObject(const std::string& name, Object* parent, bool shown) {
  auto o = std::make_unique<Object>(*this, name);
  Object* raw = o.get();
  raw->shown_ = shown;
  raw->entryOrder_ = nextEntry_++;
  objects_.push_back(std::move(o));
  objectsChanged();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  }
  return raw;
}

// Takes over ownership but runs no handlers; the caller activates the roots afterwards. Only the
// owning pointers move, so Object addresses taken before the call stay valid.
void World::adopt(std::vector<std::unique_ptr<Object>> staged) {
  for (auto& o : staged) {
    o->entryOrder_ = nextEntry_++;
    objects_.push_back(std::move(o));
  }
  objectsChanged();
}

// With a delay the object lives on untouched until its scaled due time, so time scale 0 holds it
// back. Without one, the whole subtree is marked at once, which hides it from finds and ends its
// sequences, while the memory stays until removal. Calling it again on a marked object does
// nothing.
void World::destroy(Object* object, float delay) {
  if (!object || object->destroying_ || !object->alive()) return;
  if (delay > 0) {
    pendingDestroy_.push_back({Ref<Object>(object), clock_.frame, clock_.time + secondsToTicks(delay)});
    return;
  }
  object->destroying_ = true;
  for (Object* d : object->descendants()) d->destroying_ = true;
  endHostedWhere([](const Object&) { return false; });
  // One frame back, so that the entry passes "frame > afterFrame" in the current frame: in frame
  // 10 it stores 9. The delayed branch stores 10 and cannot come due before frame 11.
  pendingDestroy_.push_back({Ref<Object>(object), clock_.frame - 1, clock_.time});
}

void World::keep(Object* object) {
  // The mark goes on the root because unloadScene() asks only the root, so keeping a child keeps
  // its whole tree.
  if (object) object->root()->kept_ = true;
}

std::vector<Object*> World::objects() const {
  std::vector<Object*> out;
  for (auto& o : objects_) out.push_back(o.get());
  return out;
}

void World::stepDestruction() {
  // Due entries first: destroying one adds to the list being walked.
  std::vector<Ref<Object>> due;
  for (auto& p : pendingDestroy_)
    if (p.object.isSet() && clock_.frame > p.afterFrame && clock_.time >= p.dueTime) due.push_back(p.object);
  // For a delayed entry, destroy() marks the subtree and appends a new entry. That one is erased
  // just below, as its object is now marked, and the object still goes in this step.
  for (auto& o : due)
    if (o.isSet() && !o->destroying_) destroy(o.get());
  const bool any = !due.empty();
  pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                       [](auto& p) { return !p.object.isSet() || p.object->destroying_; }),
                        pendingDestroy_.end());
  if (any) removeObjects([](Object& o) { return o.destroying_; });
}

// Frees the matching objects together with their descendants. Modules are told while the objects
// are still complete; after that the component lists are purged, the objects are unlinked and
// their lives ended, and the memory goes last.
void World::removeObjects(const std::function<bool(Object&)>& pred) {
  std::vector<Object*> doomed;
  for (auto& o : objects_)
    if (pred(*o)) {
      o->destroying_ = true;
      doomed.push_back(o.get());
    }
  if (doomed.empty()) return;
  objectsChanged();
  std::unordered_set<Object*> doomedSet(doomed.begin(), doomed.end());
  // The list grows while it is walked: descendants the predicate did not pick join it, and the set
  // keeps each from entering twice.
  for (size_t i = 0; i < doomed.size(); ++i)
    for (Object* d : doomed[i]->descendants()) {
      d->destroying_ = true;
      if (doomedSet.insert(d).second) doomed.push_back(d);
    }
  endHostedWhere([](const Object&) { return false; });
  for (Object* o : doomed)
    for (auto& m : modules_) m->onObjectRemoved(*o);
  // Tests the mark and not the doomed set, so components of objects a handler marked just now
  // leave the lists too, although those objects are freed later. Null entries come from
  // stepStarts(), which blanks an entry before calling Start.
  auto dead = [](Component* c) { return c == nullptr || c->object_->destroying_; };
  live_.erase(std::remove_if(live_.begin(), live_.end(), dead), live_.end());
  std::erase_if(updaters_, dead);
  std::erase_if(fixedUpdaters_, dead);
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead), pendingStart_.end());
  for (Object* o : doomed) {
    // Only the top of a removed subtree has to leave its parent's list; below it, the parent goes
    // as well.
    if (o->parent_ && !doomedSet.count(o->parent_)) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    }
    for (auto& c : o->components_) c->endLife();
    o->endLife();
  }
  // Only what was announced to the modules goes now; an object destroyed by a
  // handler during the removal waits for the next end of frame.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [&](auto& o) { return doomedSet.count(o.get()) != 0; }),
                 objects_.end());
}

// ---- finds ----------------------------------------------------------------

namespace {
bool findable(const Object& o) { return !o.destroying() && o.shownInHierarchy(); }
}  // namespace

// Returns the first match in the order of objects_, passing over hidden and marked objects. With
// several of one name, the one that entered earliest wins.
Object* World::find(const std::string& name) const {
  for (auto& o : objects_)
    if (o->name_ == name && findable(*o)) return o.get();
  return nullptr;
}

Object* World::findWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->tag_ == tag && findable(*o)) return o.get();
  return nullptr;
}

Object& World::require(const std::string& name) const {
  if (Object* o = find(name)) return *o;
  throw UnsetReference("no shown object named \"" + cutForMessage(name) + "\"");
}

Object& World::requireWithTag(const std::string& tag) const {
  if (Object* o = findWithTag(tag)) return *o;
  throw UnsetReference("no shown object tagged \"" + cutForMessage(tag) + "\"");
}

std::vector<Object*> World::findAllWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (o->tag_ == tag && findable(*o)) out.push_back(o.get());
  return out;
}

Component* World::findComponent(const ClassInfo& cls) const {
  for (auto& o : objects_)
    if (findable(*o))
      if (auto* c = o->getComponent(cls)) return c;
  return nullptr;
}

// Subclasses of the class match as well, and enabled_ is not asked, so disabled components are
// returned too.
std::vector<Component*> World::findComponents(const ClassInfo& cls) const {
  std::vector<Component*> out;
  for (auto& o : objects_)
    if (findable(*o))
      for (auto& c : o->components_)
        if (c->classInfo().isA(cls)) out.push_back(c.get());
  return out;
}

// ---- messages -------------------------------------------------------------

int World::send(Object* target, const std::string& name, const Arg& arg, SendOptions options) {
  if (!target || !target->alive() || name.empty()) {
    log_.warning("missing receiver: message \"" + name + "\" sent to " + (target ? target->name_ : "no object"));
    return 0;
  }
  // The receivers are fixed before the first call. A handler may remove one of the others, which
  // is then skipped and not counted, and a component added meanwhile does not get this message.
  std::vector<Ref<Component>> receivers;
  for (auto& c : target->components_)
    if (c->classInfo().method(name)) receivers.emplace_back(c.get());
  int n = 0;
  for (auto& r : receivers) {
    Component* c = r.get();
    if (!c) continue;
    ++n;
    invoke(*c, name, arg);
  }
  if (n == 0 && options == SendOptions::RequireReceiver)
    log_.warning("missing receiver: no component of " + target->name_ + " takes the message \"" + name + "\"");
  // Counts the components that have the method, including those where invoke() reported an
  // argument mismatch.
  return n;
}

bool World::invoke(Component& target, const std::string& name, const Arg& arg) {
  const MethodInfo* m = target.classInfo().method(name);
  if (!m) {
    log_.warning("missing receiver: " + target.displayName() + " has no method \"" + name + "\"");
    return false;
  }
  InvokeResult result = InvokeResult::Done;
  guard(&target, name.c_str(), [&] { result = m->invoke(target, arg); });
  if (result == InvokeResult::Mismatch) {
    log_.warning("argument mismatch: " + target.className() + "." + name + " takes " + toString(m->kind) +
                 ", got " + describe(arg));
    return false;
  }
  return true;
}

void World::reportFailure(const Component* c, const std::string& handler, const std::exception& e) {
  // A failure through an unset handle is traced back to the field that holds the handle: first in
  // the failing component, then in the others on its object, then in all live ones. Other
  // failures, and handles no field claims, are logged with the plain text.
  auto* unset = dynamic_cast<const UnsetReference*>(&e);
  if (!unset || !unset->handle()) return reportFailure(c, handler, std::string(e.what()));
  // The handle is most often a field of the failing component, else of another.
  const Component* holder = nullptr;
  const FieldInfo* field = nullptr;
  auto tryHolder = [&](const Component* x) {
    // holder is tested first, so after a hit later calls leave field alone and the two stay a
    // pair.
    if (!holder && x && (field = x->classInfo().fieldHolding(*x, unset->handle()))) holder = x;
  };
  tryHolder(c);
  if (c)
    for (const auto& x : c->object().components()) tryHolder(x.get());
  for (const Component* x : live_) tryHolder(x);
  if (!holder) return reportFailure(c, handler, std::string(e.what()));
  reportFailure(c, handler,
                std::string(e.what()) + ", read through field \"" + field->name + "\" of " + holder->displayName());
}

void World::reportFailure(const Component* c, const std::string& handler, const std::string& what) {
  std::string who = c ? c->className() + "." + handler + " on " + c->object().name() : handler;
  log_.error(who + ": " + what);
}

// ---- templates and scenes -------------------------------------------------

void World::registerScene(const std::string& name, nlohmann::json scene) { sceneOverrides_[name] = std::move(scene); }

// The built template is dropped so that the next getTemplate() uses the new tree, and pointers
// returned earlier for this path end with it. All counts are cleared, because other templates may
// contain this one.
void World::registerTemplate(const std::string& path, nlohmann::json root) {
  templateOverrides_[path] = std::move(root);
  templates_.erase(path);
  templateCounts_.clear();
}

size_t World::templateObjectCount(const std::string& path) {
  if (auto it = templateCounts_.find(path); it != templateCounts_.end()) return it->second;
  // templatesCounting_ is the stack of templates being counted. A template that contains itself
  // meets its own path here and counts as 1 instead of recursing without end.
  if (std::find(templatesCounting_.begin(), templatesCounting_.end(), path) != templatesCounting_.end()) return 1;
  if (templatesCounting_.size() > static_cast<size_t>(SceneLoader::kMaxObjectDepth)) return 1;
  nlohmann::json root;
  if (auto* j = registeredTemplate(path)) {
    root = *j;
  } else {
    std::string file = contentDir_ + "/templates/" + path + ".json";
    if (!std::filesystem::exists(file)) return 1;
    try {
      root = SceneLoader::readFile(file, "template");
    } catch (const SceneError&) {
      return 1;
    }
  }
  templatesCounting_.push_back(path);
  size_t n = SceneLoader::countObjects(*this, root);
  templatesCounting_.pop_back();
  templateCounts_[path] = n;
  return n;
}

const nlohmann::json* World::registeredScene(const std::string& name) const {
  auto it = sceneOverrides_.find(name);
  return it == sceneOverrides_.end() ? nullptr : &it->second;
}

const nlohmann::json* World::registeredTemplate(const std::string& path) const {
  auto it = templateOverrides_.find(path);
  return it == templateOverrides_.end() ? nullptr : &it->second;
}

// Returns a kept template, or reads, counts and test-builds a new one. Failures are not kept, so
// the next call tries again. A missing file gives null without a log line or an error text.
const Template* World::getTemplate(const std::string& path) {
  auto it = templates_.find(path);
  if (it != templates_.end()) return it->second.get();
  auto t = std::make_unique<Template>();
  t->path = path;
  if (auto* j = registeredTemplate(path)) {
    t->file = "template \"" + path + "\"";
    t->root = *j;
  } else {
    t->file = contentDir_ + "/templates/" + path + ".json";
    if (!std::filesystem::exists(t->file)) return nullptr;
    try {
      t->root = SceneLoader::readFile(t->file, "template");
    } catch (const SceneError& e) {
      log_.error(e.what());
      templateErrors_[path] = e.what();
      return nullptr;
    }
  }
  // Counted before anything is built: copies of copies grow as a power.
  if (templateObjectCount(path) > SceneLoader::kMaxObjects) {
    std::string why = t->file + ": " + SceneLoader::tooManyObjects();
    log_.error(why);
    templateErrors_[path] = why;
    return nullptr;
  }
  Template* raw = t.get();
  templates_[path] = std::move(t);  // in place first, so a template may refer to itself
  try {
    // A trial build whose result is thrown away; it brings out a SceneError now instead of at the
    // first spawn.
    SceneLoader::loadObject(*this, raw->root, raw->file, path);
  } catch (const SceneError& e) {
    log_.error(e.what());
    templateErrors_[path] = e.what();
    templates_.erase(path);
    return nullptr;
  }
  templateErrors_.erase(path);
  return raw;
}

std::string World::templateError(const std::string& path) const {
  auto it = templateErrors_.find(path);
  return it == templateErrors_.end() ? std::string() : it->second;
}

std::shared_ptr<AsyncLoad> World::prepareTemplate(const std::string& path) {
  auto op = std::make_shared<AsyncLoad>();
  op->name = path;
  op->isScene = false;
  op->startedFrame = clock_.frame;
  // The loading is done right here; only the report is spread over frames, by stepSceneSwitch(). A
  // failed operation is returned marked and never enters the list.
  if (!getTemplate(path)) {
    op->failed = true;
    log_.error("background load of template \"" + path + "\" failed");
    return op;
  }
  asyncLoads_.push_back(op);
  return op;
}

Object* World::spawn(const Template* templ, std::optional<Vec3> position, std::optional<Quat> rotation,
                     Object* parent) {
  if (!templ) throw UnsetReference("spawn of an unset template");
  StagedScene staged = SceneLoader::loadObject(*this, templ->root, templ->file, templ->path);
  // Read before the objects are moved out. Parent, position and rotation are set before
  // activate(), so Awake already sees them; under a hidden parent the copy stays uncreated until
  // it is shown.
  Object* root = staged.roots.front();
  adopt(std::move(staged.objects));
  if (parent) {
    root->parent_ = parent;
    parent->children_.push_back(root);
  }
  if (position) root->setPosition(*position);
  if (rotation) root->setRotation(*rotation);
  if (root->shownInHierarchy()) activate({root});
  return root;
}

// A parsed scene file with the size and write time it had when read; a difference in either makes
// readScene() read it again.
struct World::SceneFile {
  std::uintmax_t size;
  std::filesystem::file_time_type time;
  nlohmann::json json;
};

// json points into held, or into sceneOverrides_ when held is null. The source must therefore live
// as long as the tree is being read.
struct World::SceneSource {
  std::shared_ptr<const SceneFile> held;  // keeps a file's text alive while it is built
  const nlohmann::json* json;
  std::string file;
};

World::SceneSource World::readScene(const std::string& name) const {
  if (auto* j = registeredScene(name)) return {nullptr, j, "scene \"" + name + "\""};
  std::string file = contentDir_ + "/scenes/" + name + ".json";
  if (!std::filesystem::exists(file)) throw SceneError("scene \"" + name + "\": no file " + file);
  // Size and time are taken before the text, so a write landing in between shows as a difference
  // at the next call. If either cannot be had, the file is read anew.
  std::error_code sizeError, timeError;
  const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
  const auto time = std::filesystem::last_write_time(file, timeError);
  auto& kept = sceneFiles_[file];
  if (!kept || sizeError || timeError || kept->size != size || kept->time != time)
    kept = std::make_shared<const SceneFile>(SceneFile{size, time, SceneLoader::readFile(file, "scene")});
  return {kept, &kept->json, file};
}

bool World::sceneExists(const std::string& name) const {
  return registeredScene(name) || std::filesystem::exists(contentDir_ + "/scenes/" + name + ".json");
}

// Switches at once. Reading and building come first, so a SceneError reaches the caller with the
// present scene still in place.
void World::loadScene(const std::string& name) {
  SceneSource src = readScene(name);
  StagedScene staged = SceneLoader::loadScene(*this, *src.json, src.file);
  unloadScene();
  commitScene(name, std::move(staged.objects), staged.fog);
}

void World::unloadScene() {
  for (auto& m : modules_) m->onSceneUnload(*this);
  removeObjects([](Object& o) { return !o.root()->kept_; });
}

void World::commitScene(const std::string& name, std::vector<std::unique_ptr<Object>> staged, const Fog& fog) {
  sceneName_ = name;
  fog_ = fog;
  // Gathered before adopt() empties the vector. Name and fog are set by then, so Awake handlers
  // already see those of the new scene.
  std::vector<Object*> roots;
  for (auto& o : staged)
    if (!o->parent_) roots.push_back(o.get());
  adopt(std::move(staged));
  activate(roots);
}

// Builds the scene now and leaves the swap to the SceneSwitch step. A refused request leaves
// nothing pending, so a later one in the same frame can still be taken.
void World::switchScene(const std::string& name) {
  if (pendingScene_) return;  // the first request of a frame wins
  try {
    SceneSource src = readScene(name);
    auto staged = std::make_shared<StagedScene>(SceneLoader::loadScene(*this, *src.json, src.file));
    pendingScene_ = std::move(staged);
    pendingSceneName_ = name;
  } catch (const SceneError& e) {
    log_.error(std::string("scene switch refused: ") + e.what());
  }
}

std::shared_ptr<AsyncLoad> World::prepareScene(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  op->name = name;
  op->startedFrame = clock_.frame;
  try {
    SceneSource src = readScene(name);
    op->staged = std::make_shared<StagedScene>(SceneLoader::loadScene(*this, *src.json, src.file));
  } catch (const SceneError& e) {
    op->failed = true;
    log_.error(std::string("background scene load failed: ") + e.what());
    return op;
  }
  asyncLoads_.push_back(op);
  return op;
}

void World::stepSceneSwitch() {
  // The lower bound keeps the division below from meeting 0. With 10 frames, an operation started
  // in frame 20 shows 0.5 in frame 25 and is done in frame 30.
  int frames = std::max(1, settings_.integer("backgroundLoadFrames"));
  for (auto& op : asyncLoads_) {
    if (op->done || op->failed) continue;
    int64_t ended = clock_.frame - op->startedFrame;
    op->progress = std::min(1.0f, static_cast<float>(ended) / frames);
    if (op->progress >= 1.0f) {
      op->done = true;
      if (!op->isScene) {
        op->result = getTemplate(op->name);
      } else if (!pendingScene_ && op->staged) {  // the first request of a frame wins
        pendingScene_ = std::move(op->staged);
        pendingSceneName_ = op->name;
      }
      // A scene that finishes while another is pending is dropped here, though its operation still
      // counts as done.
      op->staged.reset();
    }
  }
  asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](auto& op) { return op->done; }),
                    asyncLoads_.end());
  if (!pendingScene_) return;
  // Taken out and cleared before the swap, because handlers run by commitScene() may call
  // switchScene(). Their request then finds the slot empty and is carried out in the next frame's
  // step.
  auto staged = std::move(pendingScene_);
  pendingScene_.reset();
  std::string name = std::move(pendingSceneName_);
  unloadScene();
  commitScene(name, std::move(staged->objects), staged->fog);
}

}  // namespace engine
