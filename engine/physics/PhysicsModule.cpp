#include "engine/physics/PhysicsModule.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlap.h"

namespace engine {

namespace {

constexpr float kContactSlop = 0.01f;  // solids this close count as touching
constexpr float kSkin = 0.002f;        // gap a controller keeps from what it meets
constexpr float kLongRay = 1000.0f;    // longer rays are refined near the hit
constexpr float kMaxRay = 1e5f;
// A body slower than these for two seconds sleeps until something wakes it.
constexpr float kSleepSpeed = 0.05f;    // m/s
constexpr float kSleepTurning = 0.05f;  // rad/s
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;

btVector3 toBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
Vec3 toVec(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
btQuaternion toBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// Changes whenever a transform on the object or an ancestor is written by code.
uint64_t poseKey(const Object& o) {
  uint64_t k = 1469598103934665603ull;
  for (const Object* p = &o; p; p = p->parent()) {
    k = (k ^ p->transformVersion()) * 1099511628211ull;
    k = (k ^ reinterpret_cast<uintptr_t>(p)) * 1099511628211ull;
  }
  return k;
}

// The same geometry: the fields its kind reads are equal.
inline bool sameShape(const ColliderShape& a, const ColliderShape& b) {
  if (a.kind != b.kind || a.upright != b.upright || !(a.center == b.center)) return false;
  switch (a.kind) {
    case ColliderShape::Kind::Box: return a.size == b.size;
    case ColliderShape::Kind::Sphere: return a.radius == b.radius;
    case ColliderShape::Kind::Capsule:
      return a.radius == b.radius && a.height == b.height && a.direction == b.direction;
  }
  return false;
}

// The same transform to the bit (x, y and z of the basis rows and the origin).
bool sameBits(const btTransform& a, const btTransform& b) {
  auto same = [](const btVector3& u, const btVector3& v) {
    for (int i = 0; i < 3; ++i)
      if (std::memcmp(&u[i], &v[i], sizeof(btScalar)) != 0) return false;
    return true;
  };
  for (int i = 0; i < 3; ++i)
    if (!same(a.getBasis()[i], b.getBasis()[i])) return false;
  return same(a.getOrigin(), b.getOrigin());
}

bool isBelow(const Object& o, const Object& ancestor) {
  for (const Object* p = o.parent(); p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

std::pair<uint64_t, uint64_t> ordered(uint64_t a, uint64_t b) { return a < b ? std::pair(a, b) : std::pair(b, a); }

enum class Ev { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

}  // namespace

struct PhysicsModule::Impl {
  struct BodyRec;

  struct ColliderRec {
    Collider* c = nullptr;
    uint64_t serial = 0;
    ColliderShape desc;
    Vec3 scale{1, 1, 1};
    std::shared_ptr<btCollisionShape> shape;
    // Scaled geometry for the containment test.
    Vec3 half{0, 0, 0};
    float radius = 0, halfSegment = 0;
    int axis = 1;
    std::unique_ptr<btCollisionObject> det;   // detection world: every collider taking part
    std::unique_ptr<btCollisionObject> stat;  // dynamics world: solid colliders without a body
    bool inDet = false, inDyn = false;
    bool part = false, trigger = false, mover = false;
    bool controller = false;  // a character controller (fixed for the collider's life)
    bool fresh = true;  // placed, changed or taken out since the last contact detection
    uint64_t pose = 0;
    bool hearsStays = false;
    uint64_t staysVersion = ~uint64_t(0);
    bool onBodyObject = false;  // its object carries a registered body
    uint64_t bodiesSeen = ~uint64_t(0);
  };

  struct BodyRec {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;
    std::unique_ptr<btRigidBody> body;
    std::vector<std::pair<ColliderRec*, std::shared_ptr<btCollisionShape>>> members;
    bool inWorld = false, want = false, kinematic = false;
    float mass = -1;
    uint64_t pose = 0;
    Vec3 before{0, 0, 0};
    Quat beforeRot{1, 0, 0, 0};
    // What the last step left and the settings it ran with: a body asleep
    // wakes when code changes any of them.
    Vec3 leftVelocity{0, 0, 0}, leftTurning{0, 0, 0};
    struct Settings {
      bool gravity = true;
      bool freeze[6] = {};
      float drag = 0, angularDrag = 0;
      bool operator==(const Settings&) const = default;
    } settings;
    bool asleep = false;  // skipped by the last step
    // The registered colliders of the body's object, as of the versions below.
    std::vector<ColliderRec*> recs;
    uint64_t recsObjects = ~uint64_t(0), recsRegistrations = ~uint64_t(0);
  };

  using PairKey = std::tuple<uint64_t, uint64_t, bool>;  // low serial, high serial, trigger
  struct Contact {
    ColliderRec* a;
    ColliderRec* b;
    bool trigger;
    Vec3 point, normal;  // normal from b towards a
    uint64_t seen = 0;   // the contact detection that last found it in touch
    bool begun = false;  // began at that detection
  };
  struct Event {
    Ev kind;
    Ref<Collider> a, b;
    Vec3 point, normal;
  };

  class Dispatcher : public btCollisionDispatcher {
   public:
    Dispatcher(btCollisionConfiguration* cfg, Impl& impl, bool detection)
        : btCollisionDispatcher(cfg), impl_(impl), detection_(detection) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
      return detection_ ? impl_.worthTesting(a, b) : impl_.collidable(a, b);
    }

   private:
    Impl& impl_;
    bool detection_;
  };

  explicit Impl(World& w) : world(w) {
    detConfig = std::make_unique<btDefaultCollisionConfiguration>();
    detDispatcher = std::make_unique<Dispatcher>(detConfig.get(), *this, true);
    detBroadphase = std::make_unique<btDbvtBroadphase>();
    det = std::make_unique<btCollisionWorld>(detDispatcher.get(), detBroadphase.get(), detConfig.get());
    det->setForceUpdateAllAabbs(false);  // poses are pushed one by one
    det->getPairCache()->setOverlapFilterCallback(&pairFilter);
    // Trigger pairs of a capsule and a box take the overlap test alone.
    for (bool boxFirst : {false, true}) {
      int first = boxFirst ? BOX_SHAPE_PROXYTYPE : CAPSULE_SHAPE_PROXYTYPE;
      int second = boxFirst ? CAPSULE_SHAPE_PROXYTYPE : BOX_SHAPE_PROXYTYPE;
      auto& f = triggerOverlap[boxFirst];
      f = std::make_unique<TriggerOverlapCreateFunc>(detConfig->getCollisionAlgorithmCreateFunc(first, second),
                                                     &triggerPair, boxFirst);
      detDispatcher->registerCollisionCreateFunc(first, second, f.get());
    }
    dynConfig = std::make_unique<btDefaultCollisionConfiguration>();
    dynDispatcher = std::make_unique<Dispatcher>(dynConfig.get(), *this, false);
    dynBroadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dyn = std::make_unique<btDiscreteDynamicsWorld>(dynDispatcher.get(), dynBroadphase.get(), solver.get(),
                                                    dynConfig.get());
    dyn->setGravity(btVector3(0, -9.81f, 0));
    dyn->setForceUpdateAllAabbs(false);  // bodies awake, and solids as they are placed
  }

  ~Impl() {
    for (auto& b : bodies)
      if (b->inWorld) dyn->removeRigidBody(b->body.get());
    for (auto& r : colliders) {
      if (r->inDet) det->removeCollisionObject(r->det.get());
      if (r->inDyn) dyn->removeCollisionObject(r->stat.get());
    }
  }

  World& world;
  std::unique_ptr<TriggerOverlapCreateFunc> triggerOverlap[2];
  std::unique_ptr<btDefaultCollisionConfiguration> detConfig, dynConfig;
  std::unique_ptr<Dispatcher> detDispatcher, dynDispatcher;
  std::unique_ptr<btDbvtBroadphase> detBroadphase, dynBroadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btCollisionWorld> det;
  std::unique_ptr<btDiscreteDynamicsWorld> dyn;

  std::vector<std::unique_ptr<ColliderRec>> colliders;  // registration order
  std::unordered_map<const Collider*, ColliderRec*> byCollider;
  std::vector<std::unique_ptr<BodyRec>> bodies;
  std::unordered_map<const Rigidbody*, BodyRec*> byBody;
  std::unordered_set<const Object*> bodyObjects;  // the objects of `bodies`
  uint64_t bodiesVersion = 0;                      // changes whenever `bodies` does
  std::set<std::pair<uint64_t, uint64_t>> ignores;
  std::map<PairKey, Contact> pairs;
  std::vector<Event> stayBuffer;
  uint64_t contactStep = 0;
  uint64_t bodyObjectsVersion = ~uint64_t(0);
  uint64_t registrations = 0;  // changes whenever a collider is registered or removed
  uint64_t nextSerial = 1;
  int64_t steps = 0;
  int64_t syncedFrame = -1, syncedSteps = -1;
  bool dirty = true;

  // ---- filters --------------------------------------------------------------

  static ColliderRec* recOf(const btCollisionObject* o) {
    return o->getUserIndex() == kColliderTag ? static_cast<ColliderRec*>(o->getUserPointer()) : nullptr;
  }

  static bool triggerPair(const btCollisionObject* oa, const btCollisionObject* ob) {
    const ColliderRec* a = recOf(oa);
    const ColliderRec* b = recOf(ob);
    return a && b && (a->trigger || b->trigger);
  }

  uint64_t serialOf(Collider& c) {
    if (c.serial_ == 0) c.serial_ = nextSerial++;
    return c.serial_;
  }

  bool ignoredPair(const ColliderRec& a, const ColliderRec& b) const {
    return ignores.count(ordered(a.serial, b.serial)) != 0;
  }

  // A pair that can ever report a contact: colliders of different objects,
  // and unless one of them moves (a body or a controller), a trigger and a
  // solid. Two solids that stand still never touch anew, and neither do two
  // standing trigger volumes (a pile of copies of one volume would otherwise
  // be n * n pairs). Only what this reads decides it: the trigger and mover
  // flags (a collider whose flags change re-enters detection, see sync).
  static bool canReport(const ColliderRec& a, const ColliderRec& b) {
    if (&a.c->object() == &b.c->object()) return false;
    if (a.mover || b.mover) return true;
    return a.trigger != b.trigger;
  }

  // Detection: pairs that can report, taking part, not ignored.
  bool detectable(const btCollisionObject* oa, const btCollisionObject* ob) const {
    const ColliderRec* a = recOf(oa);
    const ColliderRec* b = recOf(ob);
    if (!a || !b || !a->part || !b->part) return false;
    if (!canReport(*a, *b)) return false;
    return !ignoredPair(*a, *b);
  }

  // Keeps pairs that can never report out of the broadphase's pair cache.
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
          !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
      const ColliderRec* a = recOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
      const ColliderRec* b = recOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
      return !a || !b || canReport(*a, *b);
    }
  };
  PairFilter pairFilter;

  // Two colliders of which neither was placed anew nor changed since the
  // last contact detection keep their last answer: the same shapes at the
  // same placements give the same contact (a mover at rest included).
  bool worthTesting(const btCollisionObject* oa, const btCollisionObject* ob) const {
    const ColliderRec* a = recOf(oa);
    const ColliderRec* b = recOf(ob);
    if (a && b && !a->fresh && !b->fresh) return false;
    return detectable(oa, ob);
  }

  // Places a collider in the detection world; a placement that differs in
  // any bit from the one it had makes it fresh.
  void placeForDetection(ColliderRec& r) {
    btTransform t = placement(r);
    if (!sameBits(t, r.det->getWorldTransform())) r.fresh = true;
    r.det->setWorldTransform(t);
  }

  // One side of a dynamics pair: a collider of its own, or a body's members.
  struct Side {
    const ColliderRec* single = nullptr;
    const BodyRec* body = nullptr;
    static Side of(const btCollisionObject* o) {
      Side s;
      if (o->getUserIndex() == kColliderTag) s.single = static_cast<const ColliderRec*>(o->getUserPointer());
      else s.body = static_cast<const BodyRec*>(o->getUserPointer());
      return s;
    }
    template <class F>
    bool any(F f) const {
      if (single) return f(single);
      for (auto& m : body->members)
        if (f(m.first)) return true;
      return false;
    }
  };

  // Dynamics: ignored pairs and a body's own child colliders never respond.
  bool collidable(const btCollisionObject* oa, const btCollisionObject* ob) const {
    // Solid colliders without a body stand still: a pair with no awake body
    // stays as it was.
    auto awake = [](const btCollisionObject* o) { return o->getUserIndex() == kBodyTag && o->isActive(); };
    if (!awake(oa) && !awake(ob)) return false;
    const Side a = Side::of(oa), b = Side::of(ob);
    if (a.body && b.any([&](const ColliderRec* r) { return isBelow(r->c->object(), a.body->rb->object()); }))
      return false;
    if (b.body && a.any([&](const ColliderRec* r) { return isBelow(r->c->object(), b.body->rb->object()); }))
      return false;
    if (ignores.empty()) return true;
    return !a.any([&](const ColliderRec* x) { return b.any([&](const ColliderRec* y) { return ignoredPair(*x, *y); }); });
  }

  // ---- shapes and poses -----------------------------------------------------

  void buildShape(ColliderRec& r, const ColliderShape& d, const Vec3& scale) {
    Vec3 s = glm::abs(scale);
    r.desc = d;
    r.scale = scale;
    switch (d.kind) {
      case ColliderShape::Kind::Box: {
        Vec3 half = glm::max(glm::abs(d.size) * s * 0.5f, Vec3(1e-4f));
        r.half = half;
        auto box = std::make_shared<btBoxShape>(toBt(half));
        box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
        r.shape = box;
        break;
      }
      case ColliderShape::Kind::Sphere: {
        r.radius = std::max(std::abs(d.radius) * std::max({s.x, s.y, s.z}), 1e-4f);
        r.shape = std::make_shared<btSphereShape>(r.radius);
        break;
      }
      case ColliderShape::Kind::Capsule: {
        int a = std::clamp(d.direction, 0, 2);
        float across = a == 0 ? std::max(s.y, s.z) : a == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
        r.axis = a;
        r.radius = std::max(std::abs(d.radius) * across, 1e-4f);
        float length = std::abs(d.height) * s[a];
        r.halfSegment = std::max(0.0f, length * 0.5f - r.radius);
        float cyl = r.halfSegment * 2;
        if (a == 0) r.shape = std::make_shared<btCapsuleShapeX>(r.radius, cyl);
        else if (a == 1) r.shape = std::make_shared<btCapsuleShape>(r.radius, cyl);
        else r.shape = std::make_shared<btCapsuleShapeZ>(r.radius, cyl);
        break;
      }
    }
    r.det->setCollisionShape(r.shape.get());
    r.stat->setCollisionShape(r.shape.get());
  }

  btTransform placement(const ColliderRec& r) const {
    const Object& o = r.c->object();
    Quat rot = o.rotation();
    Vec3 at = o.position() + rot * (r.desc.center * r.scale);
    btTransform t;
    t.setOrigin(toBt(at));
    t.setRotation(r.desc.upright ? btQuaternion(0, 0, 0, 1) : toBt(rot));
    return t;
  }

  static btTransform objectPose(const Object& o) {
    btTransform t;
    t.setOrigin(toBt(o.position()));
    t.setRotation(toBt(o.rotation()));
    return t;
  }

  bool contains(const ColliderRec& r, const btVector3& p) const {
    Vec3 l = toVec(r.det->getWorldTransform().invXform(p));
    switch (r.desc.kind) {
      case ColliderShape::Kind::Box:
        return std::abs(l.x) < r.half.x && std::abs(l.y) < r.half.y && std::abs(l.z) < r.half.z;
      case ColliderShape::Kind::Sphere: return glm::dot(l, l) < r.radius * r.radius;
      case ColliderShape::Kind::Capsule: {
        Vec3 q = l;
        q[r.axis] -= std::clamp(l[r.axis], -r.halfSegment, r.halfSegment);
        return glm::dot(q, q) < r.radius * r.radius;
      }
    }
    return false;
  }

  // ---- registration ---------------------------------------------------------

  void addCollider(Collider& c) {
    if (byCollider.count(&c)) return;
    auto r = std::make_unique<ColliderRec>();
    r->c = &c;
    r->serial = serialOf(c);
    r->controller = dynamic_cast<CharacterController*>(&c) != nullptr;
    r->det = std::make_unique<btCollisionObject>();
    r->stat = std::make_unique<btCollisionObject>();
    for (auto* o : {r->det.get(), r->stat.get()}) {
      o->setUserIndex(kColliderTag);
      o->setUserPointer(r.get());
    }
    r->det->setActivationState(ISLAND_SLEEPING);  // aabbs are updated when poses change
    // Static to the dynamics: bodies at rest on it may sleep (a solid that
    // moves wakes what it meets, see wakeAround). Its bounds are updated
    // when it is placed, as in the detection world.
    r->stat->setActivationState(ISLAND_SLEEPING);
    r->stat->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    byCollider[&c] = r.get();
    colliders.push_back(std::move(r));
    ++registrations;
    dirty = true;
  }

  void addBody(Rigidbody& b) {
    if (byBody.count(&b)) return;
    auto r = std::make_unique<BodyRec>();
    r->rb = &b;
    byBody[&b] = r.get();
    bodies.push_back(std::move(r));
    ++bodiesVersion;
    dirty = true;
  }

  // ---- synchronisation ------------------------------------------------------

  void sync() {
    if (bodyObjectsVersion != bodiesVersion) {
      bodyObjects.clear();
      for (auto& b : bodies) bodyObjects.insert(&b->rb->object());
      bodyObjectsVersion = bodiesVersion;
    }
    for (auto& b : bodies) {
      const Object& o = b->rb->object();
      b->want = !o.destroying() && o.shownInHierarchy();
    }
    for (auto& r : colliders) syncCollider(*r);
    for (auto& b : bodies) syncBody(*b);
    syncedFrame = world.frameCount();
    syncedSteps = steps;
    dirty = false;
  }

  // After the dynamics step only bodies have moved (with the colliders on
  // them); everything else is as the sync before the step left it.
  void syncMovers() {
    for (auto& r : colliders)
      if (r->mover) syncCollider(*r);
    for (auto& b : bodies) syncBody(*b);
    syncedFrame = world.frameCount();
    syncedSteps = steps;
  }

  void syncIfStale() {
    if (dirty || syncedFrame != world.frameCount() || syncedSteps != steps) sync();
  }

  // Wakes the sleeping bodies whose bounds meet those of a solid that is
  // about to go or to move, or has just come or moved.
  void wakeAround(const btCollisionObject& o) {
    const btBroadphaseProxy* p = o.getBroadphaseHandle();
    if (!p) return;
    const btVector3 pad(0.1f, 0.1f, 0.1f);
    const btVector3 lo = p->m_aabbMin - pad, hi = p->m_aabbMax + pad;
    for (auto& b : bodies) {
      if (!b->inWorld || b->body.get() == &o || b->body->getActivationState() != ISLAND_SLEEPING) continue;
      const btBroadphaseProxy* q = b->body->getBroadphaseHandle();
      if (q && TestAabbAgainstAabb2(lo, hi, q->m_aabbMin, q->m_aabbMax)) b->body->activate(true);
    }
  }

  void wakeAll() {
    for (auto& b : bodies)
      if (b->inWorld) b->body->activate(true);
  }

  void removeBody(BodyRec& b) {
    if (!b.inWorld) return;
    wakeAround(*b.body);
    dyn->removeRigidBody(b.body.get());
    b.inWorld = false;
  }

  void leaveDynamics(ColliderRec& r) {
    if (!r.inDyn) return;
    wakeAround(*r.stat);
    dyn->removeCollisionObject(r.stat.get());
    r.inDyn = false;
  }

  // A solid collider without a body placed anew in the dynamics world.
  void moveStatic(ColliderRec& r) {
    wakeAround(*r.stat);
    r.stat->setWorldTransform(placement(r));
    dyn->updateSingleAabb(r.stat.get());
    wakeAround(*r.stat);
  }

  void leaveWorlds(ColliderRec& r) {
    if (r.inDet) {
      det->removeCollisionObject(r.det.get());
      r.fresh = true;
    }
    leaveDynamics(r);
    r.inDet = false;
  }

  void syncCollider(ColliderRec& r) {
    Collider& c = *r.c;
    const Object& o = c.object();
    if (!c.isActive()) {
      leaveWorlds(r);
      r.part = false;
      return;
    }
    ColliderShape d = c.shape();
    // Any write to a transform of the object or an ancestor changes its key,
    // so an unchanged key keeps the scale the shape was built at.
    uint64_t key = poseKey(o);
    const bool samePose = r.shape && key == r.pose;
    // Most colliders stand as they stood: a solid or a trigger of an object
    // without a body, neither moved nor changed, already in both worlds it
    // belongs to.
    if (samePose && r.part && r.inDet && !r.controller && r.bodiesSeen == bodiesVersion && !r.onBodyObject &&
        c.isTrigger == r.trigger && r.inDyn == !r.trigger && sameShape(d, r.desc))
      return;
    Vec3 scale = samePose ? r.scale : o.lossyScale();
    if (!r.shape || !sameShape(d, r.desc) || scale != r.scale) {
      leaveWorlds(r);
      buildShape(r, d, scale);
    }
    // Only an object that carries a registered body can be on one.
    if (r.bodiesSeen != bodiesVersion) {
      r.onBodyObject = bodyObjects.count(&o) != 0;
      r.bodiesSeen = bodiesVersion;
    }
    Rigidbody* rb = r.onBodyObject ? c.attachedRigidbody() : nullptr;
    auto it = rb ? byBody.find(rb) : byBody.end();
    bool onBody = it != byBody.end() && it->second->want;
    bool trigger = c.isTrigger;
    bool mover = onBody || r.controller;
    if (trigger != r.trigger) r.fresh = true;
    // The broadphase chose this collider's pairs by these flags: it pairs anew.
    if (r.inDet && (trigger != r.trigger || mover != r.mover)) {
      det->removeCollisionObject(r.det.get());
      r.inDet = false;
      r.fresh = true;
    }
    r.trigger = trigger;
    r.mover = mover;
    r.part = true;
    bool moved = key != r.pose;
    r.pose = key;
    if (!r.inDet) {
      r.det->setWorldTransform(placement(r));
      det->addCollisionObject(r.det.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      r.inDet = true;
      r.fresh = true;
    } else if (moved) {
      placeForDetection(r);
      det->updateSingleAabb(r.det.get());
    }
    bool wantStat = !trigger && !onBody;
    if (wantStat && !r.inDyn) {
      r.stat->setWorldTransform(placement(r));
      dyn->addCollisionObject(r.stat.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      r.inDyn = true;
      wakeAround(*r.stat);
    } else if (!wantStat && r.inDyn) {
      leaveDynamics(r);
    } else if (r.inDyn && moved) {
      moveStatic(r);
    }
  }

  void syncBody(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    Object& o = rb.object();
    if (!b.want) {
      removeBody(b);
      return;
    }
    // Components are never taken off an object, so its colliders change only
    // with the world's objects or the colliders registered.
    if (b.recsObjects != world.objectsVersion() || b.recsRegistrations != registrations) {
      b.recs.clear();
      for (auto* c : o.getComponents<Collider>())
        if (auto it = byCollider.find(c); it != byCollider.end()) b.recs.push_back(it->second);
      b.recsObjects = world.objectsVersion();
      b.recsRegistrations = registrations;
    }
    // The solid colliders taking part, each with the shape it has now.
    auto isMember = [](const ColliderRec* r) { return r->part && !r->trigger; };
    size_t k = 0;
    bool same = true;
    for (ColliderRec* r : b.recs) {
      if (!isMember(r)) continue;
      if (k >= b.members.size() || b.members[k].first != r || b.members[k].second != r->shape) {
        same = false;
        break;
      }
      ++k;
    }
    same = same && k == b.members.size();
    // A body taken out while hidden comes back rebuilt at its object's pose.
    if (!b.body || !b.inWorld || !same || rb.isKinematic != b.kinematic) {
      std::vector<std::pair<ColliderRec*, std::shared_ptr<btCollisionShape>>> members;
      for (ColliderRec* r : b.recs)
        if (isMember(r)) members.emplace_back(r, r->shape);
      rebuildBody(b, std::move(members));
    }
    if (rb.mass != b.mass && !b.kinematic) {
      setMass(b);
      b.body->activate(true);
    }
    uint64_t key = poseKey(o);
    if (key != b.pose) {  // written by code: teleport
      wakeAround(*b.body);
      b.body->setWorldTransform(objectPose(o));
      b.body->setInterpolationWorldTransform(objectPose(o));
      dyn->updateSingleAabb(b.body.get());
      b.body->activate(true);
      wakeAround(*b.body);
      b.pose = key;
    }
  }

  void setMass(BodyRec& b) {
    float m = std::max(b.rb->mass, 1e-7f);
    btVector3 inertia(0, 0, 0);
    b.body->getCollisionShape()->calculateLocalInertia(m, inertia);
    b.body->setMassProps(m, inertia);
    b.body->updateInertiaTensor();
    b.mass = b.rb->mass;
  }

  void rebuildBody(BodyRec& b, std::vector<std::pair<ColliderRec*, std::shared_ptr<btCollisionShape>>> members) {
    Rigidbody& rb = *b.rb;
    Object& o = rb.object();
    removeBody(b);
    b.body.reset();
    b.members = std::move(members);
    b.compound = std::make_unique<btCompoundShape>(false);
    for (auto& [r, shape] : b.members) {
      btTransform local;
      local.setIdentity();
      local.setOrigin(toBt(r->desc.center * r->scale));
      b.compound->addChildShape(local, shape.get());
    }
    if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.5f);
    btCollisionShape* shape = b.members.empty() ? static_cast<btCollisionShape*>(b.placeholder.get()) : b.compound.get();
    b.kinematic = rb.isKinematic;
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape, btVector3(0, 0, 0));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(kBodyTag);
    b.body->setUserPointer(&b);
    b.body->setWorldTransform(objectPose(o));
    b.body->setInterpolationWorldTransform(objectPose(o));
    int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
    // Bodies at rest sleep; kinematic ones are moved by code and never do.
    b.body->setSleepingThresholds(kSleepSpeed, kSleepTurning);
    b.body->setActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b.asleep = false;
    if (b.kinematic) {
      b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      group = btBroadphaseProxy::KinematicFilter;
      mask = btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);
      b.mass = -1;
    } else {
      setMass(b);
    }
    if (b.members.empty()) mask = 0;
    dyn->addRigidBody(b.body.get(), group, mask);
    b.inWorld = true;
    b.pose = poseKey(o);
  }

  // ---- the step -------------------------------------------------------------

  static Vec3 mask(const Vec3& v, bool x, bool y, bool z) { return Vec3(x ? 0 : v.x, y ? 0 : v.y, z ? 0 : v.z); }

  void beforeStep() {
    btVector3 g = dyn->getGravity();
    for (auto& b : bodies) {
      if (!b->inWorld || b->kinematic) continue;
      Rigidbody& rb = *b->rb;
      btRigidBody& body = *b->body;
      bool px = rb.freezePositionX, py = rb.freezePositionY, pz = rb.freezePositionZ;
      bool rx = rb.freezeRotationX, ry = rb.freezeRotationY, rz = rb.freezeRotationZ;
      const BodyRec::Settings settings{rb.useGravity, {px, py, pz, rx, ry, rz}, rb.drag, rb.angularDrag};
      const Vec3 zero(0, 0, 0);
      const bool touched = settings != b->settings || rb.velocity_ != b->leftVelocity ||
                           rb.angularVelocity_ != b->leftTurning || rb.force_ != zero || rb.torque_ != zero ||
                           rb.velocityChange_ != zero || rb.angularImpulse_ != zero || rb.angularChange_ != zero;
      b->settings = settings;
      b->asleep = !touched && body.getActivationState() == ISLAND_SLEEPING;
      if (b->asleep) continue;
      if (touched) body.activate(true);
      body.setLinearFactor(btVector3(px ? 0 : 1, py ? 0 : 1, pz ? 0 : 1));
      body.setAngularFactor(btVector3(rx ? 0 : 1, ry ? 0 : 1, rz ? 0 : 1));
      body.setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
      body.setGravity(rb.useGravity ? g : btVector3(0, 0, 0));
      body.setLinearVelocity(toBt(mask(rb.velocity_ + rb.velocityChange_, px, py, pz)));
      body.setAngularVelocity(toBt(mask(rb.angularVelocity_ + rb.angularChange_, rx, ry, rz)));
      body.applyTorqueImpulse(toBt(rb.angularImpulse_));
      body.applyCentralForce(toBt(rb.force_));
      body.applyTorque(toBt(rb.torque_));
      rb.force_ = rb.torque_ = rb.velocityChange_ = rb.angularImpulse_ = rb.angularChange_ = Vec3(0, 0, 0);
      b->before = rb.object().position();
      b->beforeRot = rb.object().rotation();
    }
  }

  void afterStep() {
    for (auto& b : bodies) {
      if (!b->inWorld || b->kinematic) continue;
      const bool sleeping = b->body->getActivationState() == ISLAND_SLEEPING;
      if (b->asleep && sleeping) continue;  // nothing moved it
      Rigidbody& rb = *b->rb;
      Object& o = rb.object();
      if (b->asleep) {  // woken in the step by a body that reached it
        b->before = o.position();
        b->beforeRot = o.rotation();
      }
      const btTransform& t = b->body->getWorldTransform();
      Vec3 p = toVec(t.getOrigin());
      if (rb.freezePositionX) p.x = b->before.x;
      if (rb.freezePositionY) p.y = b->before.y;
      if (rb.freezePositionZ) p.z = b->before.z;
      bool frozen = rb.freezeRotationX && rb.freezeRotationY && rb.freezeRotationZ;
      Quat q = frozen ? b->beforeRot : toQuat(t.getRotation());
      o.setPosition(p);
      o.setRotation(q);
      rb.velocity_ = mask(toVec(b->body->getLinearVelocity()), rb.freezePositionX, rb.freezePositionY,
                          rb.freezePositionZ);
      rb.angularVelocity_ = mask(toVec(b->body->getAngularVelocity()), rb.freezeRotationX, rb.freezeRotationY,
                                 rb.freezeRotationZ);
      if (sleeping) {  // fell asleep: it rests
        rb.velocity_ = rb.angularVelocity_ = Vec3(0, 0, 0);
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
      }
      b->leftVelocity = rb.velocity_;
      b->leftTurning = rb.angularVelocity_;
      b->body->setWorldTransform(objectPose(o));
      b->pose = poseKey(o);
    }
  }

  void step() {
    ++steps;
    sync();
    beforeStep();
    dyn->stepSimulation(kPhysicsStep, 0, kPhysicsStep);
    afterStep();
    syncMovers();
    det->performDiscreteCollisionDetection();
    contacts();
  }

  // Contacts are kept from step to step: each manifold in touch updates its
  // pair (a new pair begins), and pairs no manifold touched this step end.
  // A pair of which neither collider is fresh was not tested again and keeps
  // its last answer, so it is carried over without reading its manifold.
  // Events go out in pair order, leaves first, then enters, then stays.
  void contacts() {
    ++contactStep;
    std::vector<std::pair<PairKey, Event>> begun;
    int n = detDispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = detDispatcher->getManifoldByIndexInternal(i);
      const ColliderRec* ra = recOf(m->getBody0());
      const ColliderRec* rb = recOf(m->getBody1());
      if (!ra || !rb || (!ra->fresh && !rb->fresh)) continue;
      if (!detectable(m->getBody0(), m->getBody1())) continue;
      // The broadphase lets go of pairs that drifted apart a few at a time,
      // and a manifold it still holds may keep the points of their last
      // touch: pairs whose bounds no longer meet are not in touch.
      const btBroadphaseProxy* pa = m->getBody0()->getBroadphaseHandle();
      const btBroadphaseProxy* pb = m->getBody1()->getBroadphaseHandle();
      if (pa && pb && !TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax)) continue;
      ColliderRec* a = recOf(m->getBody0());
      ColliderRec* b = recOf(m->getBody1());
      int best = -1;
      for (int k = 0; k < m->getNumContacts(); ++k)
        if (best < 0 || m->getContactPoint(k).getDistance() < m->getContactPoint(best).getDistance()) best = k;
      if (best < 0) continue;
      const btManifoldPoint& pt = m->getContactPoint(best);
      bool trigger = a->trigger || b->trigger;
      if (trigger ? !(pt.getDistance() < 0) : !(pt.getDistance() <= kContactSlop)) continue;
      Vec3 normal = toVec(pt.m_normalWorldOnB);  // from b towards a
      if (a->serial > b->serial) {
        std::swap(a, b);
        normal = -normal;
      }
      const PairKey key{a->serial, b->serial, trigger};
      const Vec3 point = toVec(pt.getPositionWorldOnB());
      auto [it, isNew] = pairs.try_emplace(key, Contact{a, b, trigger, point, normal});
      Contact& c = it->second;
      if (!isNew) {
        if (c.seen == contactStep) continue;  // one manifold per pair and step
        c.a = a;
        c.b = b;
        c.point = point;
        c.normal = normal;
      }
      c.seen = contactStep;
      c.begun = isNew;
      if (isNew) begun.push_back({key, {trigger ? Ev::TriggerEnter : Ev::CollisionEnter, a->c, b->c, point, normal}});
    }
    // One pass in pair order: what no manifold touched ends, triggers still
    // in touch stay.
    std::vector<Event> ended;
    std::vector<Event>& stayed = stayBuffer;
    stayed.clear();
    for (auto it = pairs.begin(); it != pairs.end();) {
      Contact& c = it->second;
      if (c.seen != contactStep && !c.a->fresh && !c.b->fresh) {
        c.seen = contactStep;
        c.begun = false;
      }
      if (c.seen == contactStep) {
        if (c.trigger && !c.begun && (hearsStays(*c.a) || hearsStays(*c.b)))
          stayed.push_back({Ev::TriggerStay, c.a->c, c.b->c, c.point, c.normal});
        ++it;
        continue;
      }
      ended.push_back({c.trigger ? Ev::TriggerExit : Ev::CollisionExit, c.a->c, c.b->c, Vec3(0), Vec3(0)});
      it = pairs.erase(it);
    }
    std::sort(begun.begin(), begun.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& r : colliders) r->fresh = false;
    for (auto& e : ended) deliver(e);
    for (auto& [key, e] : begun) deliver(e);
    // Handlers may add or remove objects, but never step: the buffer is free
    // again only once every stay is out.
    std::vector<Event> out = std::move(stayed);
    for (auto& e : out) deliver(e);
    out.clear();
    stayBuffer = std::move(out);
  }

  // Whether a component of the collider's object may handle stays (read again
  // whenever the world's objects or their components change).
  bool hearsStays(ColliderRec& r) {
    if (r.staysVersion != world.objectsVersion()) {
      const auto& comps = r.c->object().components();
      r.hearsStays = std::any_of(comps.begin(), comps.end(), [](const auto& c) { return c->mayHandleTriggerStay(); });
      r.staysVersion = world.objectsVersion();
    }
    return r.hearsStays;
  }

  // ---- delivery -------------------------------------------------------------

  Vec3 velocityOf(const Collider& c) const {
    if (auto* rb = c.attachedRigidbody()) return rb->velocity();
    if (auto* cc = dynamic_cast<const CharacterController*>(&c)) return cc->velocity();
    return Vec3(0, 0, 0);
  }

  void deliver(const Event& e) {
    deliverTo(e.kind, e.a, e.b, e.point, e.normal);
    deliverTo(e.kind, e.b, e.a, e.point, -e.normal);
  }

  void deliverTo(Ev kind, const Ref<Collider>& self, const Ref<Collider>& other, const Vec3& point,
                 const Vec3& normal) {
    Collider* s = self.get();
    if (!s || !other.isSet()) return;
    Object& o = s->object();
    // Stays reach only classes that have a handler for them.
    const bool stay = kind == Ev::TriggerStay;
    if (stay && std::none_of(o.components().begin(), o.components().end(),
                             [](const auto& c) { return c->mayHandleTriggerStay(); }))
      return;
    Ref<Object> alive(&o);
    size_t n = o.components().size();
    for (size_t i = 0; i < n; ++i) {
      if (!alive.isSet() || !other.isSet()) return;
      Component* c = o.components()[i].get();
      if (stay && !c->mayHandleTriggerStay()) continue;
      if (!c->isActive()) continue;
      Collider& x = *other.get();
      switch (kind) {
        case Ev::TriggerEnter: world.guard(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(x); }); break;
        case Ev::TriggerStay: world.guard(c, "OnTriggerStay", [&] { c->OnTriggerStay(x); }); break;
        case Ev::TriggerExit: world.guard(c, "OnTriggerExit", [&] { c->OnTriggerExit(x); }); break;
        case Ev::CollisionEnter:
        case Ev::CollisionExit: {
          Collision col;
          col.collider = &x;
          col.gameObject = &x.object();
          col.rigidbody = x.attachedRigidbody();
          col.point = point;
          col.normal = normal;
          col.relativeVelocity = velocityOf(*s) - velocityOf(x);
          if (kind == Ev::CollisionEnter)
            world.guard(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(col); });
          else
            world.guard(c, "OnCollisionExit", [&] { c->OnCollisionExit(col); });
          break;
        }
      }
    }
  }

  // ---- removal --------------------------------------------------------------

  void removed(Object& object) {
    std::vector<Event> owed;
    std::set<ColliderRec*> gone;
    // The object's own colliders, found through it rather than by a walk over
    // every collider (a scene of thousands is removed object by object).
    for (const auto& comp : object.components())
      if (auto* c = dynamic_cast<Collider*>(comp.get()))
        if (auto it = byCollider.find(c); it != byCollider.end()) gone.insert(it->second);
    const bool hasBody = std::any_of(bodies.begin(), bodies.end(), [&](auto& b) { return &b->rb->object() == &object; });
    if (gone.empty() && !hasBody) return;
    for (auto it = pairs.begin(); it != pairs.end() && !gone.empty();) {
      Contact& c = it->second;
      bool ga = gone.count(c.a) != 0, gb = gone.count(c.b) != 0;
      if (!ga && !gb) {
        ++it;
        continue;
      }
      if (!ga || !gb)
        owed.push_back({c.trigger ? Ev::TriggerExit : Ev::CollisionExit, ga ? c.b->c : c.a->c, ga ? c.a->c : c.b->c,
                        Vec3(0), Vec3(0)});
      it = pairs.erase(it);
    }
    for (ColliderRec* r : gone) {
      for (auto it = ignores.begin(); it != ignores.end();)
        it = (it->first == r->serial || it->second == r->serial) ? ignores.erase(it) : std::next(it);
      for (auto& b : bodies) {
        auto& m = b->members;
        if (std::any_of(m.begin(), m.end(), [r](auto& x) { return x.first == r; })) {
          // Rebuilt at the next sync; the shapes stay alive through `members`.
          removeBody(*b);
          b->body.reset();
          b->members.clear();
        }
      }
      leaveWorlds(*r);
      byCollider.erase(r->c);
      ++registrations;
    }
    colliders.erase(std::remove_if(colliders.begin(), colliders.end(), [&](auto& r) { return gone.count(r.get()); }),
                    colliders.end());
    for (auto it = bodies.begin(); it != bodies.end();) {
      if (&(*it)->rb->object() == &object) {
        removeBody(**it);
        byBody.erase((*it)->rb);
        it = bodies.erase(it);
        ++bodiesVersion;
      } else {
        ++it;
      }
    }
    dirty = true;
    // The removed side hears nothing (it is being destroyed); the other side
    // hears the leave while it is active.
    for (auto& e : owed) deliverTo(e.kind, e.a, e.b, Vec3(0), Vec3(0));
  }

  // ---- queries ----------------------------------------------------------------

  struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const Impl& impl, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), impl_(impl) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
      const ColliderRec* r = recOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return r && r->part && !r->trigger && !impl_.contains(*r, m_rayFromWorld);
    }
    const Impl& impl_;
  };

  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit) {
    syncIfStale();
    float len = glm::length(direction);
    if (!(len > 1e-12f) || !(maxDistance > 0)) return false;
    Vec3 dir = direction / len;
    float reach = std::min(maxDistance, kMaxRay);
    btVector3 from = toBt(origin), to = toBt(origin + dir * reach);
    RayCallback cb(*this, from, to);
    det->rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    float distance = cb.m_closestHitFraction * reach;
    btVector3 normal = cb.m_hitNormalWorld;
    if (reach > kLongRay) {  // the fraction of a long ray is coarse: cast again just past the hit
      btVector3 near = toBt(origin + dir * (distance + 1.0f));
      btCollisionWorld::ClosestRayResultCallback again(from, near);
      btTransform a, b;
      a.setIdentity();
      a.setOrigin(from);
      b.setIdentity();
      b.setOrigin(near);
      const btCollisionObject* o = cb.m_collisionObject;
      btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(o), o->getCollisionShape(),
                                      o->getWorldTransform(), again);
      if (again.hasHit()) {
        distance = again.m_closestHitFraction * (distance + 1.0f);
        normal = again.m_hitNormalWorld;
      }
    }
    if (distance > maxDistance) return false;
    if (hit) {
      hit->distance = distance;
      hit->point = origin + dir * distance;
      hit->normal = normal.length2() > 0 ? toVec(normal.normalized()) : Vec3(0, 0, 0);
      hit->collider = recOf(cb.m_collisionObject)->c;
    }
    return true;
  }

  struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const Impl& impl, const ColliderRec& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), impl_(impl), self_(self), motion_(to - from) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
      const ColliderRec* r = recOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      if (!r || !r->part || r->trigger || r == &self_) return false;
      if (&r->c->object() == &self_.c->object()) return false;
      return !impl_.ignoredPair(*r, self_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
      btVector3 n = normalInWorld ? result.m_hitNormalLocal
                                  : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
      if (n.dot(motion_) >= -1e-4f * motion_.length()) return m_closestHitFraction;  // moving along or away
      result.m_hitNormalLocal = n;
      return ClosestConvexResultCallback::addSingleResult(result, true);
    }
    const Impl& impl_;
    const ColliderRec& self_;
    btVector3 motion_;
  };

  int moveController(CharacterController& cc, const Vec3& motion) {
    syncIfStale();
    auto it = byCollider.find(&cc);
    if (it == byCollider.end() || !it->second->inDet) return CollidedNone;
    ColliderRec& r = *it->second;
    auto* shape = static_cast<btConvexShape*>(r.shape.get());
    btTransform start = r.det->getWorldTransform();
    btVector3 pos = start.getOrigin();
    btVector3 rest = toBt(motion);
    int flags = CollidedNone;
    for (int pass = 0; pass < 4 && rest.length2() > 1e-12f; ++pass) {
      btTransform a = start, b = start;
      a.setOrigin(pos);
      b.setOrigin(pos + rest);
      SweepCallback cb(*this, r, a.getOrigin(), b.getOrigin());
      det->convexSweepTest(shape, a, b, cb);
      if (!cb.hasHit()) {
        pos += rest;
        break;
      }
      btVector3 n = cb.m_hitNormalWorld.length2() > 0 ? cb.m_hitNormalWorld.normalized() : -rest.normalized();
      float f = cb.m_closestHitFraction;
      pos += rest * f + n * kSkin;
      if (n.y() > 0.7f) flags |= CollidedBelow;
      else if (n.y() < -0.7f) flags |= CollidedAbove;
      else flags |= CollidedSides;
      rest *= (1 - f);
      rest -= n * rest.dot(n);
    }
    Object& o = cc.object();
    Vec3 delta = toVec(pos - start.getOrigin());
    o.setPosition(o.position() + delta);
    cc.flags_ = flags;
    float dt = world.frameTime();
    cc.velocity_ = dt > 0 ? delta / dt : Vec3(0, 0, 0);
    // Seen at once by later queries.
    r.pose = poseKey(o);
    placeForDetection(r);
    det->updateSingleAabb(r.det.get());
    if (r.inDyn) moveStatic(r);
    return flags;
  }
};

PhysicsModule::PhysicsModule(World& world) : impl_(std::make_unique<Impl>(world)) {}
PhysicsModule::~PhysicsModule() = default;

void PhysicsModule::onPhysicsStep(World&) { impl_->step(); }
void PhysicsModule::onSceneUnload(World&) { impl_->pairs.clear(); }
void PhysicsModule::onObjectRemoved(Object& object) { impl_->removed(object); }

bool PhysicsModule::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit) {
  return impl_->raycast(origin, direction, maxDistance, hit);
}

void PhysicsModule::ignore(Collider& a, Collider& b, bool on) {
  auto key = ordered(impl_->serialOf(a), impl_->serialOf(b));
  if (on) impl_->ignores.insert(key);
  else impl_->ignores.erase(key);
  for (Collider* c : {&a, &b}) {
    auto it = impl_->byCollider.find(c);
    if (it != impl_->byCollider.end()) it->second->fresh = true;
  }
  impl_->wakeAll();
}

bool PhysicsModule::ignored(const Collider& a, const Collider& b) const {
  return a.serial_ && b.serial_ && impl_->ignores.count(ordered(a.serial_, b.serial_));
}

Vec3 PhysicsModule::gravity() const { return toVec(impl_->dyn->getGravity()); }
void PhysicsModule::setGravity(const Vec3& g) {
  impl_->dyn->setGravity(toBt(g));
  impl_->wakeAll();
}
int64_t PhysicsModule::steps() const { return impl_->steps; }
int PhysicsModule::contactCount() const { return static_cast<int>(impl_->pairs.size()); }
void PhysicsModule::addCollider(Collider& c) { impl_->addCollider(c); }
void PhysicsModule::addBody(Rigidbody& b) { impl_->addBody(b); }
int PhysicsModule::moveController(CharacterController& cc, const Vec3& motion) {
  return impl_->moveController(cc, motion);
}
void PhysicsModule::sync() { impl_->sync(); }

}  // namespace engine
