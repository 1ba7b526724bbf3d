#pragma once
// A renderer's material slot. material() gives the renderer its own copy of
// the material in the slot, cloned at the first call and never again, so
// changing it leaves the shared asset and other renderers alone.
#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {

class Renderer : public Component {
  ENGINE_COMPONENT(Renderer)
 public:
  static void Describe(ClassDef<Renderer>& d);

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
