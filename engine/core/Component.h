#pragma once
// The base of every behaviour and engine component. Life steps are virtual
// methods the world calls: Awake (created: the object's first showing in a
// scene), OnEnable/OnDisable, Start (once, before its first frame), Update
// (every frame), FixedUpdate (every physics step), and the contact handlers.
//
// Adding a component class:
//  - the header declares it with ENGINE_COMPONENT(T) and, if it has fields or
//    methods called by name, `static void Describe(engine::ClassDef<T>& d);`;
//    headers name JSON types through <nlohmann/json_fwd.hpp> only;
//  - the .cpp includes "engine/core/Describe.h", defines Describe and ends with
//    ENGINE_CLASS(T) (in T's namespace);
//  - the folder's Types.cpp lists it (`r.add<T>()`); a scene naming a class
//    missing there fails to load with `unknown class "T"`. A new folder copies
//    episodes/Types.h and Types.cpp and gets a row in app/AllTypes.h.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Sequence.h"

namespace engine {

class Object;
class World;
class Collider;
struct Collision;

class Component : public Lifetime {
 public:
  Component() = default;
  ~Component() override;

  static const ClassInfo& StaticClass();
  virtual const ClassInfo& classInfo() const = 0;
  const std::string& className() const { return classInfo().name; }

  Object& object() const { return *object_; }
  Object& gameObject() const { return *object_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  // Switching on while the object is shown in the hierarchy runs OnEnable;
  // writing the same value does nothing.
  void setEnabled(bool on);
  // Enabled on an object shown in the hierarchy and not being destroyed.
  bool isActive() const;
  bool created() const { return created_; }
  // False once the empty default OnTriggerStay ran: the class has none.
  bool mayHandleTriggerStay() const { return !noTriggerStay_; }
  bool started() const { return started_; }
  // "<object name> (<ClassName>)"
  std::string displayName() const;

  // Life steps.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The empty defaults mark the component, so that the world stops calling
  // a step the class does not have.
  virtual void Update() { noUpdate_ = true; }
  virtual void FixedUpdate() { noFixedUpdate_ = true; }
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) { noTriggerStay_ = true; }
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(Collision& collision) {}
  virtual void OnCollisionExit(Collision& collision) {}

  // Runs the sequence's first segment now, hosted by this component.
  SeqHandle start(Seq seq);
  SeqHandle start(Seq seq, std::string label);
  void stop(const SeqHandle& h);
  // Calls a registered no-argument method by name after `delay` scaled
  // seconds (and every `period` after that).
  void callLater(const std::string& method, float delay);
  void callRepeating(const std::string& method, float delay, float period);

  // Shortcuts to the same object's components and the world's finds.
  template <class T>
  T* getComponent() const;

 private:
  friend class World;
  friend class SceneBuilder;
  friend class Object;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool on_ = false;          // OnEnable ran and OnDisable has not since
  bool startQueued_ = false;
  bool noUpdate_ = false;       // the class has no Update of its own
  bool noFixedUpdate_ = false;  // the class has no FixedUpdate of its own
  bool noTriggerStay_ = false;  // the class has no OnTriggerStay of its own
  uint64_t creationOrder_ = 0;
};

}  // namespace engine
