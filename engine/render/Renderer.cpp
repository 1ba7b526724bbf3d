/*
 * Gives a renderer its private material copy on demand, and registers the renderer classes with
 * their described fields.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace engine {

Material* Renderer::material() {
  // An empty slot leaves cloned_ false, so a material put there later can still be cloned.
  if (!cloned_ && material_) {
    material_ = world().assets().cloneMaterial(*material_);
    cloned_ = true;
  }
  return material_;
}

void Renderer::Describe(ClassDef<Renderer>& d) {
  d.field("sharedMaterial", &Renderer::material_).field("mesh", &Renderer::mesh).field("size", &Renderer::size);
}

ENGINE_CLASS(Renderer)
ENGINE_CLASS(MeshRenderer)
ENGINE_CLASS(SkinnedMeshRenderer)

}  // namespace engine
