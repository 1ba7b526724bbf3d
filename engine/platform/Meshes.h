#pragma once
// Triangle lists (position, normal) of the renderers' shapes, centred on
// the origin: unit box; sphere of diameter 1; capsule and cylinder of
// diameter 1 and height 2 along y; a 10 × 10 plane facing +y.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::platform {

struct MeshData {
  std::vector<float> vertices;  // x, y, z, nx, ny, nz per vertex, three vertices a triangle
  int count() const { return static_cast<int>(vertices.size() / 6); }
};

MeshData buildMesh(Mesh mesh);

}  // namespace engine::platform
