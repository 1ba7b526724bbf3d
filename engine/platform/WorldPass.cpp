#include "engine/platform/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Object.h"
#include "engine/platform/Meshes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine::platform {

namespace {

const char* kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 viewProjection;
uniform mat3 normalMatrix;
uniform vec3 eye;
out vec3 worldNormal;
out vec3 worldPosition;
out float distanceToEye;
void main() {
  vec4 w = model * vec4(position, 1.0);
  gl_Position = viewProjection * w;
  worldNormal = normalMatrix * normal;
  worldPosition = w.xyz;
  distanceToEye = length(w.xyz - eye);
}
)";

// The directional lights, then the local ones chosen for the shape: each
// falls off as Light.h says, a spot light also fades over the outer fifth of
// its cone (localCone: the cosines of its outer and inner edges).
const char* kWorldFragment = R"(#version 330 core
in vec3 worldNormal;
in vec3 worldPosition;
in float distanceToEye;
uniform vec4 color;
uniform vec3 ambient;
uniform int lightCount;
uniform vec3 lightDirection[8];
uniform vec3 lightColor[8];
uniform int localCount;
uniform vec3 localPosition[8];
uniform vec3 localColor[8];
uniform float localRange[8];
uniform vec3 localDirection[8];
uniform vec2 localCone[8];
uniform int fogOn;
uniform vec3 fogColor;
uniform float fogDensity;
out vec4 fragment;
void main() {
  vec3 n = normalize(worldNormal);
  vec3 light = ambient;
  for (int i = 0; i < lightCount; ++i) light += lightColor[i] * max(dot(n, -lightDirection[i]), 0.0);
  for (int i = 0; i < localCount; ++i) {
    vec3 toLight = localPosition[i] - worldPosition;
    float d = length(toLight);
    float x = d / localRange[i];
    if (x >= 1.0) continue;
    vec3 l = toLight / max(d, 1e-4);
    float x2 = x * x;
    float w = 1.0 - x2 * x2;
    float falloff = w * w / (1.0 + 25.0 * x2);
    float cone = clamp((dot(-l, localDirection[i]) - localCone[i].x) / max(localCone[i].y - localCone[i].x, 1e-4), 0.0, 1.0);
    light += localColor[i] * (falloff * cone * max(dot(n, l), 0.0));
  }
  vec3 c = color.rgb * light;
  if (fogOn == 1) {
    float f = exp(-pow(fogDensity * distanceToEye, 2.0));
    c = mix(fogColor, c, clamp(f, 0.0, 1.0));
  }
  fragment = vec4(c, color.a);
}
)";

const Vec3 kAmbient(0.28f, 0.28f, 0.31f);

// Half the extent of each mesh along its own axes (engine/platform/Meshes.h).
Vec3 halfExtents(Mesh m) {
  switch (m) {
    case Mesh::Capsule:
    case Mesh::Cylinder: return {0.5f, 1.0f, 0.5f};
    case Mesh::Plane: return {5.0f, 0.0f, 5.0f};
    default: return {0.5f, 0.5f, 0.5f};
  }
}

// The distance from `point` to the box around a shape placed by `model`.
float distanceToShape(const glm::mat4& model, Mesh mesh, const Vec3& point) {
  const Vec3 centre(model[3]), h = halfExtents(mesh), d = point - centre;
  Vec3 closest = centre;
  for (int i = 0; i < 3; ++i) {
    const Vec3 axis(model[i]);
    const float length = glm::length(axis);
    if (length <= 0) continue;
    const Vec3 u = axis / length;
    const float e = h[i] * length;
    closest += u * std::clamp(glm::dot(d, u), -e, e);
  }
  return glm::length(point - closest);
}
const Color kSky{0.47f, 0.58f, 0.70f, 1};
const Color kNoMaterial{0.75f, 0.75f, 0.75f, 1};

}  // namespace

WorldPass::WorldPass() {
  program_ = std::make_unique<GlProgram>(kWorldVertex, kWorldFragment);
  for (int m = 0; m < 5; ++m) {
    MeshData data = buildMesh(static_cast<Mesh>(m));
    MeshBuffer& b = meshes_[m];
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    b.count = data.count();
  }
  glBindVertexArray(0);
}

void WorldPass::warnOnce(World& world, Warning kind, const std::string& text) {
  bool& warned = warned_[static_cast<size_t>(kind)];
  if (warned) return;
  warned = true;
  world.log().warning("window: " + text);
}

WorldPass::~WorldPass() {
  for (MeshBuffer& b : meshes_) {
    glDeleteBuffers(1, &b.vbo);
    glDeleteVertexArrays(1, &b.vao);
  }
}

void WorldPass::draw(World& world, const Vec2& size) {
  const World::Fog& fog = world.fog();
  Color clear = fog.enabled ? fog.color : kSky;
  glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  auto view = View::of(world, size);
  if (!view) return;
  const Vec3 eye = view->eye;
  const glm::mat4 viewProjection = view->viewProjection;

  // Lights and ambient add up to about 1 for a face turned to the light, so colours keep their hue.
  auto strength = [](const Light& l) {
    const float k = 0.75f * l.intensity;
    return Vec3(l.color.r * k, l.color.g * k, l.color.b * k);
  };
  std::vector<Vec3> dirs, colors;
  std::vector<LocalLight> locals;
  for (Light* l : world.findComponents<Light>()) {
    if (!l->isActive()) continue;
    if (!l->local()) {
      if (dirs.size() == kMaxDirectional) {
        warnOnce(world, Warning::Directional, "more than " + std::to_string(kMaxDirectional) + " directional lights are on; " +
                            l->object().path() + " and any after it are not drawn");
        continue;
      }
      dirs.push_back(glm::normalize(l->object().forward()));
      colors.push_back(strength(*l));
    } else if (l->range > 0) {
      LocalLight ll;
      ll.light = l;
      ll.position = l->object().position();
      ll.color = strength(*l);
      ll.range = l->range;
      ll.direction = glm::normalize(l->object().forward());
      if (l->type == LightType::Spot) {
        const float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) / 2);
        ll.cone = {std::cos(half), std::cos(half * 0.8f)};
      }
      locals.push_back(ll);
    }
  }
  if (dirs.empty() && locals.empty()) {  // an unlit scene still shows its shapes
    dirs.push_back(glm::normalize(Vec3(0.3f, -1.0f, 0.5f)));
    colors.emplace_back(0.75f, 0.75f, 0.72f);
  }

  program_->use();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glUniformMatrix4fv(program_->uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(program_->uniform("eye"), 1, glm::value_ptr(eye));
  glUniform3fv(program_->uniform("ambient"), 1, glm::value_ptr(kAmbient));
  glUniform1i(program_->uniform("lightCount"), static_cast<GLint>(dirs.size()));
  if (!dirs.empty()) {
    glUniform3fv(program_->uniform("lightDirection"), static_cast<GLsizei>(dirs.size()), glm::value_ptr(dirs[0]));
    glUniform3fv(program_->uniform("lightColor"), static_cast<GLsizei>(colors.size()), glm::value_ptr(colors[0]));
  }
  glUniform1i(program_->uniform("fogOn"), fog.enabled ? 1 : 0);
  glUniform3f(program_->uniform("fogColor"), fog.color.r, fog.color.g, fog.color.b);
  glUniform1f(program_->uniform("fogDensity"), fog.density);
  GLint modelAt = program_->uniform("model"), normalAt = program_->uniform("normalMatrix"),
        colorAt = program_->uniform("color");
  const GLint localCountAt = program_->uniform("localCount"), localPositionAt = program_->uniform("localPosition"),
              localColorAt = program_->uniform("localColor"), localRangeAt = program_->uniform("localRange"),
              localDirectionAt = program_->uniform("localDirection"), localConeAt = program_->uniform("localCone");

  struct Item {
    glm::mat4 model;
    Color color;
    Mesh mesh;
    Object* object;
  };
  std::vector<Item> opaque, clearItems;
  for (Object* o : world.objects()) {
    if (o->destroying() || !o->shownInHierarchy()) continue;
    for (Renderer* r : o->getComponents<Renderer>()) {
      if (!r->enabled()) continue;
      Material* m = r->sharedMaterial();
      Color c = m ? m->color : kNoMaterial;
      if (c.a <= 0) continue;
      glm::mat4 model = glm::translate(glm::mat4(1), o->position()) * glm::mat4_cast(o->rotation()) *
                        glm::scale(glm::mat4(1), o->lossyScale() * r->size);
      (c.a < 1 ? clearItems : opaque).push_back({model, c, r->mesh, o});
    }
  }
  // The local lights that reach a shape, nearest first, at most kMaxLocal.
  std::vector<std::pair<float, const LocalLight*>> reaching;
  std::array<Vec3, kMaxLocal> lp, lc, ld;
  std::array<float, kMaxLocal> lr;
  std::array<Vec2, kMaxLocal> lcone;
  int lastLocalCount = -1;
  auto setLocals = [&](const Item& it) {
    reaching.clear();
    for (const LocalLight& l : locals) {
      const float d = distanceToShape(it.model, it.mesh, l.position);
      if (d < l.range) reaching.emplace_back(d / l.range, &l);
    }
    if (reaching.size() > kMaxLocal) {
      std::partial_sort(reaching.begin(), reaching.begin() + kMaxLocal, reaching.end(),
                        [](const auto& a, const auto& b) { return a.first < b.first; });
      warnOnce(world, Warning::Local, std::to_string(reaching.size()) + " local lights reach " + it.object->path() + "; the " +
                          std::to_string(kMaxLocal) + " nearest light it, " + reaching[kMaxLocal].second->light->object().path() +
                          " is among those left out");
      reaching.resize(kMaxLocal);
    }
    const int n = static_cast<int>(reaching.size());
    if (n == 0 && lastLocalCount == 0) return;
    lastLocalCount = n;
    glUniform1i(localCountAt, n);
    if (n == 0) return;
    for (int i = 0; i < n; ++i) {
      const LocalLight& l = *reaching[static_cast<size_t>(i)].second;
      lp[i] = l.position;
      lc[i] = l.color;
      ld[i] = l.direction;
      lr[i] = l.range;
      lcone[i] = l.cone;
    }
    glUniform3fv(localPositionAt, n, glm::value_ptr(lp[0]));
    glUniform3fv(localColorAt, n, glm::value_ptr(lc[0]));
    glUniform3fv(localDirectionAt, n, glm::value_ptr(ld[0]));
    glUniform1fv(localRangeAt, n, lr.data());
    glUniform2fv(localConeAt, n, glm::value_ptr(lcone[0]));
  };
  auto drawItem = [&](const Item& it) {
    setLocals(it);
    glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it.model)));
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, glm::value_ptr(it.model));
    glUniformMatrix3fv(normalAt, 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4f(colorAt, it.color.r, it.color.g, it.color.b, it.color.a);
    const MeshBuffer& b = meshes_[static_cast<int>(it.mesh)];
    glBindVertexArray(b.vao);
    glDrawArrays(GL_TRIANGLES, 0, b.count);
  };
  glDisable(GL_BLEND);
  for (const Item& it : opaque) drawItem(it);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item& it : clearItems) drawItem(it);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace engine::platform
