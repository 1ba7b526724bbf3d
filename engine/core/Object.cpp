/*
 * Keeps a tree of objects whose transforms are stored local to the parent. World values are
 * computed on demand by walking up the parents, so no cached pose can go stale, and the world
 * setters convert back into the parent's space before storing. Parent and child links are plain
 * pointers, while an object owns its components. The World is told of visibility changes and new
 * components after the object's own state is updated. The free functions convert between Euler
 * degrees, quaternions and directions for the methods below.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/World.h"

namespace engine {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;

float wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which would break the [0, 360)
  // range; -90 simply becomes 270.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Quat eulerToQuat(const Vec3& d) {
  Quat qy = glm::angleAxis(d.y * kDeg, Vec3(0, 1, 0));
  Quat qx = glm::angleAxis(d.x * kDeg, Vec3(1, 0, 0));
  Quat qz = glm::angleAxis(d.z * kDeg, Vec3(0, 0, 1));
  // The rightmost factor acts first: roll, then pitch, then yaw. quatToEuler relies on this order
  // when it picks matrix elements.
  return glm::normalize(qy * qx * qz);
}

namespace {
// The rotation's matrix (m[col][row]) and the sine of its pitch.
struct Basis {
  glm::mat3 m;
  float sp;
  // Rounding can push the sine just past 1, where asin would give NaN, hence the clamp.
  explicit Basis(const Quat& q) : m(glm::mat3_cast(glm::normalize(q))) { sp = std::clamp(-R(1, 2), -1.0f, 1.0f); }
  float R(int row, int col) const { return m[col][row]; }
  // Written as a negation so that a NaN sine also counts as gimbal. Looking straight up or down,
  // yaw and roll turn about the same axis, so quatToEuler gives the whole turn to the heading and
  // sets roll to 0.
  bool gimbal() const { return !(std::abs(sp) < 0.9999999f); }
  float heading() const { return gimbal() ? std::atan2(-R(2, 0), R(0, 0)) : std::atan2(R(0, 2), R(2, 2)); }
};
}  // namespace

Vec3 quatToEuler(const Quat& q) {
  const Basis b(q);
  float p = std::asin(b.sp);
  float h = b.heading();
  float r = b.gimbal() ? 0 : std::atan2(b.R(1, 0), b.R(1, 1));
  return Vec3(wrap360(p / kDeg), wrap360(h / kDeg), wrap360(r / kDeg));
}

float yawDegrees(const Quat& q) { return wrap360(Basis(q).heading() / kDeg); }

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  float len = glm::length(forward);
  // The negated test also catches a NaN length; both cases give the identity rotation.
  if (!(len > 1e-6f)) return Quat(1, 0, 0, 0);
  Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);  // looking straight up or down
  if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxDelta) {
  Vec3 d = to - from;
  float dist = glm::length(d);
  // The zero test matters when maxDelta is negative, since the division below would otherwise be
  // by zero. From 0 towards 10 with maxDelta 3 the result is 3; with 12 it is exactly 10.
  if (dist <= maxDelta || dist == 0.0f) return to;
  return from + d / dist * maxDelta;
}

Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::path() const {
  size_t size = 0;
  for (const Object* o = this; o; o = o->parent_) size += o->name_.size() + 1;
  // The string starts as all slashes and names are written from the leaf backwards. For
  // "Root/Child" the size is 5 + 6 - 1 = 10: "Child" lands at 5, end steps to 4 over the slash,
  // and "Root" lands at 0.
  std::string out(size - 1, '/');
  size_t end = out.size();
  for (const Object* o = this; o; o = o->parent_) {
    end -= o->name_.size();
    out.replace(end, o->name_.size(), o->name_);
    if (end) --end;
  }
  return out;
}

bool Object::shownInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->shown_) return false;
  return true;
}

void Object::setShown(bool shown) {
  if (shown_ == shown) return;
  // Must be read before the flag changes, as the World needs the old effective state to compare
  // with.
  bool was = shownInHierarchy();
  shown_ = shown;
  world_->onShownChanged(*this, was);
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void Object::setParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // no cycles
  // The pose and visibility depend on parent_, so they are read before the links change.
  Vec3 pos = position();
  Quat rot = rotation();
  bool was = shownInHierarchy();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Only position and rotation are preserved; the local scale stays, so the world scale may change
  // with the parent. The version is bumped once, by the call below, whether or not the pose is
  // kept.
  if (keepWorldPose) setWorldPoseNoTouch(pos, rot);
  touchTransform();
  if (was != shownInHierarchy()) world_->onShownChanged(*this, was);
}

int Object::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Object::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after the removal, so the index counts among the remaining siblings. For the last of
  // three, setAsLastSibling passes 3 and this makes it 2.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Object::setAsLastSibling() {
  if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Object* Object::child(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    // The first child with a matching name is taken and there is no backtracking: with two
    // children "A", "A/B" fails if only the second holds "B".
    for (Object* c : cur->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // An empty path never leaves this object and yields nullptr, not the object itself.
  return const_cast<Object*>(cur == this ? nullptr : cur);
}

Object& Object::requireChild(std::string_view path) const {
  if (Object* o = child(path)) return *o;
  throw UnsetReference("no child \"" + cutForMessage(std::string(path)) + "\" under \"" + cutForMessage(name_) + "\"");
}

std::vector<Object*> Object::descendants() const {
  std::vector<Object*> out;
  std::function<void(const Object*)> walk = [&](const Object* o) {
    for (Object* c : o->children_) {
      out.push_back(c);
      walk(c);
    }
  };
  walk(this);
  return out;
}

Component* Object::addComponent(const ClassInfo& cls) {
  if (!cls.create) throw std::invalid_argument("class " + cls.name + " cannot be instantiated");
  auto c = cls.create();
  // The owner is set and the component stored before the World hears of it, so code run from that
  // call can already find it on the object.
  c->object_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  world_->onComponentAdded(*raw);
  return raw;
}

Component* Object::getComponent(const ClassInfo& cls) const {
  // Attach order decides when several match, and a component of a derived class satisfies a
  // request for its base.
  for (auto& c : components_)
    if (c->classInfo().isA(cls)) return c.get();
  return nullptr;
}

Component* Object::getComponentInChildren(const ClassInfo& cls) const {
  // Ancestors are checked once here; the walk below then needs only each object's own flag, and a
  // hidden child prunes its whole subtree.
  if (!shownInHierarchy()) return nullptr;
  std::function<Component*(const Object*)> walk = [&](const Object* o) -> Component* {
    if (!o->shown_) return nullptr;
    if (auto* c = o->getComponent(cls)) return c;
    for (Object* ch : o->children_)
      if (auto* c = walk(ch)) return c;
    return nullptr;
  };
  return walk(this);
}

Component* Object::getComponentInParent(const ClassInfo& cls) const {
  for (const Object* o = this; o; o = o->parent_)
    if (auto* c = o->getComponent(cls)) return c;
  return nullptr;
}

void Object::touchTransform() { ++transformVersion_; }

void Object::setLocalPosition(const Vec3& p) {
  localPosition_ = p;
  touchTransform();
}
void Object::setLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  touchTransform();
}
void Object::setLocalScale(const Vec3& s) {
  localScale_ = s;
  touchTransform();
}
Vec3 Object::localEulerAngles() const { return quatToEuler(localRotation_); }
void Object::setLocalEulerAngles(const Vec3& d) { setLocalRotation(eulerToQuat(d)); }

Vec3 Object::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quat Object::rotation() const { return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_; }

// Multiplied per axis without regard to rotations between the levels, so it is only approximate
// under a rotated child of an unevenly scaled parent.
Vec3 Object::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

// Leaves transformVersion_ alone; the caller must bump it.
void Object::setWorldPoseNoTouch(const Vec3& p, const Quat& q) {
  if (parent_) {
    localPosition_ = parent_->inverseTransformPoint(p);
    localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * q);
  } else {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
  }
}

void Object::setPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  touchTransform();
}

void Object::setRotation(const Quat& q) {
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
  touchTransform();
}

Vec3 Object::eulerAngles() const { return quatToEuler(rotation()); }
void Object::setEulerAngles(const Vec3& d) { setRotation(eulerToQuat(d)); }
Vec3 Object::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Object::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Object::up() const { return rotation() * Vec3(0, 1, 0); }

Vec3 Object::transformPoint(const Vec3& local) const {
  // Scale, then rotate, then offset, and on up through the parents. inverseTransformPoint undoes
  // these steps in reverse, starting from the root.
  Vec3 p = localRotation_ * (localScale_ * local) + localPosition_;
  return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Object::inverseTransformPoint(const Vec3& world) const {
  Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  p = glm::inverse(localRotation_) * (p - localPosition_);
  // A zero scale cannot be undone, so that axis is divided by 1: scale (2, 0, 1) turns an offset
  // of (4, 3, 5) into (2, 3, 5).
  auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
  return Vec3(p.x / safe(localScale_.x), p.y / safe(localScale_.y), p.z / safe(localScale_.z));
}

Vec3 Object::transformDirection(const Vec3& local) const { return rotation() * local; }

void Object::translate(const Vec3& delta, bool selfSpace) {
  setPosition(position() + (selfSpace ? rotation() * delta : delta));
}

void Object::rotate(const Vec3& degrees, bool selfSpace) {
  Quat r = eulerToQuat(degrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  setRotation(selfSpace ? rotation() * r : r * rotation());
}

void Object::lookAt(const Vec3& target, const Vec3& worldUp) {
  Vec3 dir = target - position();
  if (!(glm::length(dir) > 1e-6f)) return;
  setRotation(lookRotation(dir, worldUp));
}

}  // namespace engine
