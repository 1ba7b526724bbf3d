#pragma once
// Draws the scene's world: every active renderer on an object shown in the
// hierarchy, as its mesh scaled by the transform, in its material's colour,
// lit by the active lights (directional, along each light's forward) plus an
// ambient term, under the scene fog (exponential squared), through the main
// camera (else the first active camera) with its field of view and the
// recorded camera shakes (engine/render/View.h).
#include <array>
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Gl.h"
#include "engine/platform/GlProgram.h"

namespace engine::platform {

class WorldPass {
 public:
  WorldPass();
  ~WorldPass();
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;

  // Clears the bound framebuffer and draws into it at `size` pixels.
  void draw(World& world, const Vec2& size);

 private:
  struct MeshBuffer {
    GLuint vao = 0, vbo = 0;
    int count = 0;
  };
  std::unique_ptr<GlProgram> program_;
  std::array<MeshBuffer, 5> meshes_;
};

}  // namespace engine::platform
