#pragma once
// A scene object: name, tag, shown flag, parent and ordered children,
// transform, and components in attach order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Values.h"

namespace engine {

class World;

// A UI object's rectangle within its parent's, in canvas units: the anchors
// are fractions of the parent rectangle (min lower left, max upper right),
// the pivot a fraction of its own, and `size` is added to the anchor box
// (the size itself when both anchors meet). The anchored position moves the
// pivot away from the anchor box's pivot point. A rectangle without layout
// fields has no size, at the middle of its parent.
struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{0, 0};
};

class Object : public Lifetime {
 public:
  Object(World& world, std::string name);
  ~Object() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  // "Root/Child/Leaf"
  std::string path() const;

  // The own flag; setShown runs the activation batch (or the hide) inside the call.
  bool shown() const { return shown_; }
  bool shownInHierarchy() const;
  void setShown(bool shown);
  void show() { setShown(true); }
  void hide() { setShown(false); }
  bool destroying() const { return destroying_; }

  Object* parent() const { return parent_; }
  Object* root();
  const std::vector<Object*>& children() const { return children_; }
  // Re-parents keeping the world pose unless told otherwise.
  void setParent(Object* parent, bool keepWorldPose = true);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  // A child by name or by path ("Arm/Spot"), hidden ones included.
  Object* child(std::string_view path) const;
  // The same for a caller that goes on to use it: no such child is a missing
  // reference (UnsetReference naming this object and the path).
  Object& requireChild(std::string_view path) const;
  // The descendants, depth first, hidden ones included.
  std::vector<Object*> descendants() const;

  // Components.
  template <class T>
  T* addComponent() {
    return static_cast<T*>(addComponent(T::StaticClass()));
  }
  Component* addComponent(const ClassInfo& cls);
  Component* getComponent(const ClassInfo& cls) const;
  template <class T>
  T* getComponent() const {
    return static_cast<T*>(getComponent(T::StaticClass()));
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->classInfo().isA(T::StaticClass())) out.push_back(static_cast<T*>(c.get()));
    return out;
  }
  // Depth first, itself first, skipping what is not shown in the hierarchy.
  Component* getComponentInChildren(const ClassInfo& cls) const;
  template <class T>
  T* getComponentInChildren() const {
    return static_cast<T*>(getComponentInChildren(T::StaticClass()));
  }
  // On it or its ancestors, nearest first.
  Component* getComponentInParent(const ClassInfo& cls) const;
  template <class T>
  T* getComponentInParent() const {
    return static_cast<T*>(getComponentInParent(T::StaticClass()));
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Transform, local to the parent.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s);
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(const Vec3& degrees);
  // World space.
  Vec3 position() const;
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const;
  void setEulerAngles(const Vec3& degrees);
  Vec3 lossyScale() const;
  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const;
  // Moves by `delta` in world axes (or the object's own when `selfSpace`).
  void translate(const Vec3& delta, bool selfSpace = false);
  // Turns by Euler degrees about the object's own axes (or world axes).
  void rotate(const Vec3& degrees, bool selfSpace = true);
  // Left-handed look-at; a zero direction keeps the rotation.
  void lookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));
  // Bumped at every write by code, so physics can teleport bodies.
  uint64_t transformVersion() const { return transformVersion_; }

  // UI layout.
  Vec2 anchoredPosition() const { return Vec2(anchored_.x, anchored_.y); }
  void setAnchoredPosition(const Vec2& p) { anchored_ = Vec3(p.x, p.y, anchored_.z); }
  Vec3 anchoredPosition3D() const { return anchored_; }
  void setAnchoredPosition3D(const Vec3& p) { anchored_ = p; }
  const RectLayout& rect() const { return rect_; }
  RectLayout& rect() { return rect_; }
  // False while no layout field was given in a file or set by code.
  bool hasRect() const { return hasRect_; }
  void setRect(const RectLayout& r) {
    rect_ = r;
    hasRect_ = true;
  }

 private:
  friend class World;
  friend class SceneBuilder;
  friend class SceneLoader;
  void touchTransform();
  void setWorldPoseNoTouch(const Vec3& p, const Quat& q);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool shown_ = true;
  bool destroying_ = false;
  bool kept_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Vec3 anchored_{0, 0, 0};
  RectLayout rect_;
  bool hasRect_ = false;
  uint64_t transformVersion_ = 0;
  uint64_t entryOrder_ = 0;
};

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

// Transform maths in degrees: heading · pitch · roll (y, x, z).
Quat eulerToQuat(const Vec3& degrees);
Vec3 quatToEuler(const Quat& q);  // each angle in [0, 360)
float yawDegrees(const Quat& q);   // quatToEuler(q).y, without the other two
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxDelta);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);  // t clamped to 0..1
Quat slerp(const Quat& a, const Quat& b, float t);  // t clamped to 0..1

}  // namespace engine
