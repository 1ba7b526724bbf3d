#pragma once
// Draws the scene's world: every active renderer on an object shown in the
// hierarchy, as its mesh scaled by the transform, in its material's colour,
// lit by the active lights plus an ambient term, under the scene fog
// (exponential squared), through the main camera (else the first active
// camera) with its field of view and the recorded camera shakes
// (engine/render/View.h).
//
// Lights (engine/render/Light.h), per pixel: every directional light, up to
// kMaxDirectional, lights every shape along its forward; of the point and
// spot lights, those whose range reaches a shape's box light it, the
// kMaxLocal nearest when more reach it. A light left out by either bound is
// named in the log, once. A light adds its colour times 0.75 times its
// intensity (times the falloff and the cone of a local light) times the
// cosine of the angle between the face and the way to the light; a scene
// without any light is drawn under a default sun.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Gl.h"
#include "engine/platform/GlProgram.h"

namespace engine {
class Light;
}

namespace engine::platform {

class WorldPass {
 public:
  static constexpr size_t kMaxDirectional = 8;
  static constexpr size_t kMaxLocal = 8;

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
  // A point or spot light as the shader takes it; a point light's cone
  // (-2, 1) lets everything through.
  struct LocalLight {
    const Light* light = nullptr;
    Vec3 position{0}, color{0}, direction{0, 0, 1};
    float range = 0;
    Vec2 cone{-2, 1};
  };
  enum class Warning { Directional, Local };
  void warnOnce(World& world, Warning kind, const std::string& text);

  // The program for a count of directional and of local lights, made at its
  // first use, and its uniforms' locations (indexed by U).
  struct U {
    enum : size_t {
      ViewProjection, Eye, Ambient, LightDirection, LightColor, FogOn, FogColor, FogDensity,
      Model, NormalMatrix, Color, LocalPosition, LocalColor, LocalInverseRange2, LocalDirection, LocalCone
    };
  };
  struct Shading {
    Shading(size_t directionals, size_t locals);
    std::unique_ptr<GlProgram> program;
    std::vector<GLint> at;
    uint64_t frame = 0;  // the frame whose settings it holds
  };

  std::array<std::unique_ptr<Shading>, (kMaxDirectional + 1) * (kMaxLocal + 1)> shadings_;
  uint64_t frame_ = 0;
  std::array<MeshBuffer, 5> meshes_;
  std::array<bool, 2> warned_{};
};

}  // namespace engine::platform
