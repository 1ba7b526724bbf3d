#pragma once
// A renderer's material slot. material() gives the renderer its own copy of
// the material in the slot, cloned at the first call and never again, so
// changing it leaves the shared asset and other renderers alone.
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

// The shape a renderer draws: a unit box, sphere (diameter 1), capsule and
// cylinder (diameter 1, height 2, along y), or a 10 × 10 plane facing up,
// stretched by the renderer's `size` (so that it can match a collider's),
// then placed by its object's transform.
enum class Mesh { Box, Sphere, Capsule, Cylinder, Plane };

class Renderer : public Component {
  ENGINE_COMPONENT(Renderer)
 public:
  static void Describe(ClassDef<Renderer>& d);

  Mesh mesh = Mesh::Box;
  Vec3 size{1, 1, 1};

  Material* sharedMaterial() const { return material_; }
  void setSharedMaterial(Material* m) { material_ = m; }
  // The renderer's own material: a copy made at the first call (nullptr while
  // the slot is empty).
  Material* material();
  // Puts a material in the slot; it is used as it is, uncopied.
  void setMaterial(Material* m) { material_ = m; }
  bool hasOwnCopy() const { return cloned_; }

 private:
  Material* material_ = nullptr;
  bool cloned_ = false;
};

class MeshRenderer : public Renderer {
  ENGINE_DERIVED_COMPONENT(MeshRenderer, Renderer)
};

class SkinnedMeshRenderer : public Renderer {
  ENGINE_DERIVED_COMPONENT(SkinnedMeshRenderer, Renderer)
};

}  // namespace engine

ENGINE_ENUM(engine::Mesh, {{"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4}})
