#include "engine/render/Renderer.h"

#include "engine/World.h"

namespace engine {

Material* Renderer::material() {
  if (!cloned_ && material_) {
    material_ = world().assets().cloneMaterial(*material_);
    cloned_ = true;
  }
  return material_;
}

ENGINE_REGISTER(Renderer)
ENGINE_REGISTER(MeshRenderer)
ENGINE_REGISTER(SkinnedMeshRenderer)

}  // namespace engine
