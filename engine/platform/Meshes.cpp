/*
 * Builds each shape on the CPU as a plain triangle list without indices, so corners shared by
 * triangles are repeated. The box and the plane are made of quads; the sphere, capsule and
 * cylinder come from turning a profile about the y axis. All of them append through one helper
 * that writes six floats a vertex, the layout that count() relies on.
 */
#include "engine/platform/Meshes.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine::platform {

namespace {

constexpr float kPi = 3.14159265358979f;

void vertex(MeshData& m, const Vec3& p, const Vec3& n) {
  m.vertices.insert(m.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

// A quad a-b-c-d, wound so that its front faces `n` in the engine's left-handed axes.
void quad(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& n) {
  vertex(m, a, n), vertex(m, b, n), vertex(m, c, n);
  vertex(m, a, n), vertex(m, c, n), vertex(m, d, n);
}

void box(MeshData& m) {
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      Vec3 n(0), u(0), v(0);
      n[axis] = static_cast<float>(sign);
      // The face's half edges lie along the two other axes, taken cyclically: for axis 2, u runs
      // along x and v along y.
      u[(axis + 1) % 3] = h;
      v[(axis + 2) % 3] = h;
      Vec3 c = n * h;
      if (sign > 0) quad(m, c - u - v, c - u + v, c + u + v, c + u - v, n);
      else quad(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
}

// A surface of revolution about y: profile points (radius, y) with their normals' (radial, y) parts.
void lathe(MeshData& m, const std::vector<Vec2>& profile, const std::vector<Vec2>& normals, int segments) {
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    for (int s = 0; s < segments; ++s) {
      // Angles start at +z and turn towards +x; with 24 segments each step is 15 degrees, and the
      // last one ends at the full circle.
      float a0 = 2 * kPi * s / segments, a1 = 2 * kPi * (s + 1) / segments;
      auto at = [&](size_t k, float a) { return Vec3(profile[k].x * std::sin(a), profile[k].y, profile[k].x * std::cos(a)); };
      auto nat = [&](size_t k, float a) {
        Vec3 n(normals[k].x * std::sin(a), normals[k].y, normals[k].x * std::cos(a));
        // Normalizing a zero vector would give NaN, so a zero normal becomes straight up.
        return glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
      };
      Vec3 p00 = at(i, a0), p01 = at(i, a1), p10 = at(i + 1, a0), p11 = at(i + 1, a1);
      Vec3 n00 = nat(i, a0), n01 = nat(i, a1), n10 = nat(i + 1, a0), n11 = nat(i + 1, a1);
      vertex(m, p00, n00), vertex(m, p10, n10), vertex(m, p11, n11);
      vertex(m, p00, n00), vertex(m, p11, n11), vertex(m, p01, n01);
    }
}

void rounded(MeshData& m, float radius, float halfStraight) {
  std::vector<Vec2> profile, normals;
  const int rings = 12;
  for (int i = 0; i <= rings; ++i) {  // lower cap, from the bottom pole
    float t = -kPi / 2 + (kPi / 2) * i / rings;
    profile.emplace_back(radius * std::cos(t), -halfStraight + radius * std::sin(t));
    normals.emplace_back(std::cos(t), std::sin(t));
  }
  // The lower cap ends and this one begins at full radius, so the band between them is the
  // straight side. For the capsule it runs from y = -0.5 to 0.5, making the height 2; for the
  // sphere both points coincide and the band has no area. The 26 profile points make 25 bands, or
  // 3600 vertices with 24 segments.
  for (int i = 0; i <= rings; ++i) {  // upper cap, to the top pole
    float t = (kPi / 2) * i / rings;
    profile.emplace_back(radius * std::cos(t), halfStraight + radius * std::sin(t));
    normals.emplace_back(std::cos(t), std::sin(t));
  }
  lathe(m, profile, normals, 24);
}

// Bottom, side and top are turned separately because a profile point carries one normal: a shared
// rim point would blend the side's shading into the caps and hide the sharp edge.
void cylinder(MeshData& m) {
  lathe(m, {{0, -1}, {0.5f, -1}}, {{0, -1}, {0, -1}}, 24);
  lathe(m, {{0.5f, -1}, {0.5f, 1}}, {{1, 0}, {1, 0}}, 24);
  lathe(m, {{0.5f, 1}, {0, 1}}, {{0, 1}, {0, 1}}, 24);
}

}  // namespace

MeshData buildMesh(Mesh mesh) {
  MeshData m;
  switch (mesh) {
    case Mesh::Box: box(m); break;
    case Mesh::Sphere: rounded(m, 0.5f, 0); break;
    case Mesh::Capsule: rounded(m, 0.5f, 0.5f); break;
    case Mesh::Cylinder: cylinder(m); break;
    case Mesh::Plane: quad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0}); break;
  }
  return m;
}

}  // namespace engine::platform
