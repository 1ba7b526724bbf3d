#pragma once
// The world holds the frame loop, the objects and their components, the
// clock, the scheduler, scenes and templates, and runs on the services handed
// to it (see engine/services/Services.h). Each test makes a fresh one.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/EventQueue.h"
#include "engine/core/FramePhases.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/store/PlainStore.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"
#include "engine/services/Services.h"

namespace engine {

class HttpProbe;
class HttpRequest;
class RemoteConfig;
class AdvertisingFirstNetwork;
class AdvertisingSecondNetwork;
class World;
struct StagedScene;

// Engine facilities that take part in the frame (physics, animation, audio,
// input, ...). Every world makes one of each listed in framePhases()
// (FramePhases.cpp), whose table also says in which step, in which order,
// each module's hook runs.
class WorldModule {
 public:
  virtual ~WorldModule() = default;
  // In the events step, before queued UI events and outside callbacks.
  virtual void onInput(World&) {}
  // In the physics step, once per physics step after the components' FixedUpdate.
  virtual void onPhysicsStep(World&) {}
  // In the late step, with the frame's scaled duration.
  virtual void onLateFrame(World&, float scaledDt) {}
  // Before a scene switch removes the objects that are not kept.
  virtual void onSceneUnload(World&) {}
  // An object is about to be removed (its components still readable).
  virtual void onObjectRemoved(Object&) {}
};

// Progress of a background scene or template load.
struct AsyncLoad {
  std::string name;
  float progress = 0.0f;
  bool done = false;
  bool failed = false;
  bool isScene = true;
  const Template* result = nullptr;  // templates: readable from the frame after progress reaches 1
  std::shared_ptr<StagedScene> staged;  // scenes: built when asked for, placed when done
  int64_t startedFrame = 0;
  int64_t readyFrame = -1;
};

// The content folder of this checkout.
std::string defaultContentDir();

struct WorldOptions {
  // What the game reads by name (store password, screen size, ...).
  Settings settings;
  // Where scenes, templates and assets.json live.
  std::string contentDir = defaultContentDir();
  // The plain store; else the one `services` makes.
  std::unique_ptr<PlainStore> store{};
  // Makes the services (makeServices(settings) for the settings' choice);
  // whatever it leaves out, or everything when empty, gets the inert
  // stand-ins of localServices.
  ServiceMaker services{};
  std::unique_ptr<Random> random{};
};

class World {
 public:
  World();
  explicit World(WorldOptions options);
  // The live world most recently made or run on this thread, for the game's
  // class-wide operations such as the stores; nullptr when there is none. A
  // world is made, run and destroyed on one thread.
  static World* current();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Services.
  Log& log() { return log_; }
  const Settings& settings() const { return settings_; }
  Random& random() { return *random_; }
  void setRandom(std::unique_ptr<Random> r) { random_ = std::move(r); }
  AssetLibrary& assets() { return assets_; }
  Application& app() { return *app_; }
  EventQueue& events() { return events_; }
  Scheduler& scheduler() { return scheduler_; }
  PlainStore& prefs() { return *store_; }
  // The network probe, remote configuration and advertising networks handed
  // in; tests may replace the probe and the remote configuration.
  HttpProbe& httpProbe() { return *probe_; }
  // A GET through the probe that never blocks the frame: its result arrives
  // in step 3 of a later frame (see HttpRequest).
  std::shared_ptr<HttpRequest> httpGet(const std::string& url);
  // The probe replaced is let go at the end of the current or next frame,
  // and freed then unless a remote configuration still reads through it.
  void setHttpProbe(std::unique_ptr<HttpProbe> p);
  // The address the boot probes: the "probe" setting, or a local stand-in.
  std::string probeAddress() const;
  RemoteConfig& remoteConfig() { return *remote_; }
  void setRemoteConfig(std::unique_ptr<RemoteConfig> r);
  AdvertisingFirstNetwork& adsFirst() { return *adsFirst_; }
  AdvertisingSecondNetwork& adsSecond() { return *adsSecond_; }
  template <class M>
  M& module() {
    for (auto& m : modules_)
      if (auto* p = dynamic_cast<M*>(m.get())) return *p;
    throw std::logic_error("module not registered");
  }
  // Per-world state for what game classes keep class-wide; reset with the world.
  template <class S>
  S& classState() {
    auto& slot = classStates_[std::type_index(typeid(S))];
    if (!slot) slot = std::make_shared<S>();
    return *static_cast<S*>(slot.get());
  }

  // Clock.
  const Clock& clock() const { return clock_; }
  int64_t frameCount() const { return clock_.frame; }
  // The frame's scaled duration, or 0.02 inside a physics step.
  float frameTime() const;
  float deltaTime() const { return frameTime(); }
  float unscaledDeltaTime() const { return static_cast<float>(ticksToSeconds(clock_.realFrameTicks)); }
  float time() const { return static_cast<float>(ticksToSeconds(clock_.time)); }
  float realTime() const { return static_cast<float>(ticksToSeconds(clock_.realTime)); }
  float timeScale() const { return timeScale_; }
  // Effective from the next frame.
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  // Wall clock in ms since 1970 UTC; injectable.
  int64_t wallClockMs() const;
  void setWallClock(std::function<int64_t()> clock) { wallClock_ = std::move(clock); }

  // Asks the frame under way (or the next) to stop at its next step
  // boundary: physics steps still due, frame and sequence steps are skipped,
  // and the store is flushed, as at quit. Callable from any thread and from a
  // signal handler; it stays set, so a runner stops after that frame.
  void requestStop() noexcept { stopRequested_.store(true, std::memory_order_relaxed); }
  bool stopRequested() const noexcept { return stopRequested_.load(std::memory_order_relaxed); }

  // Runs one frame of the given real duration (default: 1 / target frame rate).
  void frame();
  void frame(int64_t realTicks);
  // Runs frames until `seconds` of real time have passed.
  void runFor(double seconds);
  void runFrames(int n);

  // Objects. A new object is a root of the active scene unless given a parent.
  Object* createObject(const std::string& name, Object* parent = nullptr, bool shown = true);
  // Removed at the end of the frame (or after `delay` scaled seconds).
  void destroy(Object* object, float delay = 0.0f);
  void destroy(const Ref<Object>& object, float delay = 0.0f) { destroy(object.get(), delay); }
  void keep(Object* object);
  std::vector<Object*> objects() const;  // world order, all of them
  // The same without a copy, for a walk that adds and removes no object.
  const std::vector<std::unique_ptr<Object>>& objectList() const { return objects_; }
  // Changes whenever an object enters or leaves the world or gains a
  // component, to a value no world of the process had before: what a caller
  // found among the objects (shown or not) holds while it stays the same.
  uint64_t objectsVersion() const { return objectsVersion_; }

  // Finds: only objects shown in the hierarchy and not being destroyed, in world order.
  Object* find(const std::string& name) const;
  Object* findWithTag(const std::string& tag) const;
  std::vector<Object*> findAllWithTag(const std::string& tag) const;
  // The same finds for a caller that goes on to use the answer: finding
  // nothing is a missing reference (UnsetReference naming the name or tag),
  // which the entry point logs with component and handler, ending that handler.
  Object& require(const std::string& name) const;
  Object& requireWithTag(const std::string& tag) const;
  Component* findComponent(const ClassInfo& cls) const;
  std::vector<Component*> findComponents(const ClassInfo& cls) const;
  template <class T>
  T* findComponent() const {
    return static_cast<T*>(findComponent(T::StaticClass()));
  }
  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (auto* c : findComponents(T::StaticClass())) out.push_back(static_cast<T*>(c));
    return out;
  }

  // Messages: reaches every component of the object whose class registers the
  // name, in attach order, synchronously. Returns how many received it. A
  // message that no component takes is noted as a missing receiver unless
  // the sender says the receiver is optional (an unset or empty target is
  // noted either way).
  enum class SendOptions { RequireReceiver, DontRequireReceiver };
  int send(Object* target, const std::string& name, const Arg& arg = {},
           SendOptions options = SendOptions::RequireReceiver);
  int send(const Ref<Object>& target, const std::string& name, const Arg& arg = {},
           SendOptions options = SendOptions::RequireReceiver) {
    return send(target.get(), name, arg, options);
  }
  // Calls the method on one component; false (logged) when not registered or mismatched.
  bool invoke(Component& target, const std::string& name, const Arg& arg = {});

  // Templates and scenes.
  const Template* getTemplate(const std::string& path);
  // Why the last getTemplate of `path` failed; "" when it did not (or the path is unknown).
  std::string templateError(const std::string& path) const;
  std::shared_ptr<AsyncLoad> prepareTemplate(const std::string& path);
  Object* spawn(const Template* templ, std::optional<Vec3> position = std::nullopt,
                std::optional<Quat> rotation = std::nullopt, Object* parent = nullptr);
  // Scenes registered by tests take the place of files of the same name.
  void registerScene(const std::string& name, nlohmann::json scene);
  void registerTemplate(const std::string& path, nlohmann::json root);
  // How many objects a copy of the template builds, copies inside it
  // expanded, counted from its file without building anything; counting
  // stops past SceneLoader::kMaxObjects. A missing or unreadable template,
  // or one that places itself, counts 1 (its check reports it).
  size_t templateObjectCount(const std::string& path);
  // Loads a scene now (the boot scene, tests). Throws SceneError when faulty.
  void loadScene(const std::string& name);
  // Switches in step 9 of this frame; the first request of a frame wins.
  // A faulty scene is logged and nothing changes.
  void switchScene(const std::string& name);
  std::shared_ptr<AsyncLoad> prepareScene(const std::string& name);
  const std::string& activeSceneName() const { return sceneName_; }
  // True when a scene of that name is registered or has a file.
  bool sceneExists(const std::string& name) const;

  // Fog of the active scene.
  struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1};
    float density = 0.01f;
  };
  Fog& fog() { return fog_; }

  // UI and outside events, delivered in step 3 of the next frame.
  void post(std::function<void()> event) { events_.post(std::move(event)); }

  // Calls fn as an entry point: any exception is logged with class and
  // handler, and ends only that handler.
  template <class Fn>
  bool guard(const Component* c, const char* handler, Fn&& fn) {
    try {
      fn();
      return true;
    } catch (const std::exception& e) {
      reportFailure(c, handler, e);
    } catch (...) {
      reportFailure(c, handler, "unknown exception");
    }
    return false;
  }
  // Logs a failed handler; an unset reference with the field it was read through.
  void reportFailure(const Component* c, const std::string& handler, const std::exception& e);
  void reportFailure(const Component* c, const std::string& handler, const std::string& what);

  const std::string& contentDir() const { return contentDir_; }
  bool inPhysicsStep() const { return clock_.inPhysicsStep; }

 private:
  friend class Object;
  friend class Component;

  // Life steps as objects are shown and hidden and components added and enabled.
  void onShownChanged(Object& o, bool wasShownInHierarchy);
  void activate(const std::vector<Object*>& roots);
  void onComponentAdded(Component& c);
  void onEnabledChanged(Component& c);
  void adopt(std::vector<std::unique_ptr<Object>> staged);
  const nlohmann::json* registeredScene(const std::string& name) const;
  const nlohmann::json* registeredTemplate(const std::string& path) const;
  struct SceneSource;
  SceneSource readScene(const std::string& name) const;
  void runCreation(Component& c);
  void runEnable(Component& c);
  void runDisable(Component& c);
  void collect(Object& o, std::vector<Object*>& out);
  void runStep(FrameStep step, const std::vector<WorldModule*>& modules, int64_t realTicks);
  void advanceClock(int64_t realTicks);
  void stepStarts();
  void deliverEvents();
  void stepPhysics(const std::vector<WorldModule*>& modules);
  void stepUpdates();
  template <class Call>
  void walkSteps(std::vector<Component*>& list, bool Component::*none, const char* step, Call call);
  void stepDestruction();
  void stepSceneSwitch();
  void flushStore();
  void removeObjects(const std::function<bool(Object&)>& pred);
  void objectsChanged();
  void endHostedWhere(const std::function<bool(const Object&)>& pred);
  void unloadScene();
  void commitScene(const std::string& name, std::vector<std::unique_ptr<Object>> staged, const Fog& fog);

  // This world's place among the live worlds of its thread; first, so it
  // goes last, also when the constructor throws.
  struct LiveEntry {
    explicit LiveEntry(World* w);
    ~LiveEntry();
    LiveEntry(const LiveEntry&) = delete;
    LiveEntry& operator=(const LiveEntry&) = delete;
    void makeCurrent();
    World* world;
    LiveEntry* prev = nullptr;
    LiveEntry* next = nullptr;

   private:
    void link();
    void unlink();
  };
  static thread_local LiveEntry* liveTail_;
  LiveEntry liveEntry_;
  Settings settings_;
  std::string contentDir_;
  Log log_;
  std::unique_ptr<Random> random_;
  AssetLibrary assets_;
  EventQueue events_;
  std::unique_ptr<Application> app_;
  std::unique_ptr<PlainStore> store_;
  std::shared_ptr<HttpProbe> probe_;
  std::atomic<bool> stopRequested_{false};
  static_assert(std::atomic<bool>::is_always_lock_free, "requestStop must be safe in a signal handler");
  std::vector<std::shared_ptr<HttpProbe>> retiredProbes_;  // until the frame's end
  std::unique_ptr<RemoteConfig> remote_;
  std::unique_ptr<AdvertisingFirstNetwork> adsFirst_;
  std::unique_ptr<AdvertisingSecondNetwork> adsSecond_;
  Clock clock_;
  float timeScale_ = 1.0f;
  std::function<int64_t()> wallClock_;
  Scheduler scheduler_;

  std::vector<std::unique_ptr<Object>> objects_;  // world order
  uint64_t objectsVersion_ = 0;
  uint64_t nextEntry_ = 1;
  uint64_t nextCreation_ = 1;
  std::vector<Component*> live_;          // created components, creation order
  // The components of live_, in its order, less those found to have no
  // Update (or no FixedUpdate) of their own: what the two steps walk.
  std::vector<Component*> updaters_, fixedUpdaters_;
  std::vector<Component*> pendingStart_;  // created, not yet started
  bool liveDirty_ = false;
  struct PendingDestroy {
    Ref<Object> object;
    int64_t afterFrame;
    int64_t dueTime;
  };
  std::vector<PendingDestroy> pendingDestroy_;

  std::string sceneName_;
  Fog fog_;
  std::shared_ptr<StagedScene> pendingScene_;
  std::string pendingSceneName_;
  std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
  std::map<std::string, nlohmann::json> sceneOverrides_;
  std::map<std::string, nlohmann::json> templateOverrides_;
  std::map<std::string, std::unique_ptr<Template>> templates_;
  std::map<std::string, std::string> templateErrors_;
  std::map<std::string, size_t> templateCounts_;
  std::vector<std::string> templatesCounting_;

  std::vector<std::unique_ptr<WorldModule>> modules_;  // in order of first listing
  std::vector<std::vector<WorldModule*>> phaseModules_;  // by row of framePhases()
  std::unordered_map<std::type_index, std::shared_ptr<void>> classStates_;
  // Scene files as last read, read again when a file's size or time changes.
  struct SceneFile;
  mutable std::unordered_map<std::string, std::shared_ptr<const SceneFile>> sceneFiles_;
};

// Fault in a scene or template file: names the file, object path, component and field.
class SceneError : public std::runtime_error {
 public:
  explicit SceneError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
