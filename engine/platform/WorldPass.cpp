#include "engine/platform/WorldPass.h"

#include <cmath>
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
out float distanceToEye;
void main() {
  vec4 w = model * vec4(position, 1.0);
  gl_Position = viewProjection * w;
  worldNormal = normalMatrix * normal;
  distanceToEye = length(w.xyz - eye);
}
)";

const char* kWorldFragment = R"(#version 330 core
in vec3 worldNormal;
in float distanceToEye;
uniform vec4 color;
uniform vec3 ambient;
uniform int lightCount;
uniform vec3 lightDirection[4];
uniform vec3 lightColor[4];
uniform int fogOn;
uniform vec3 fogColor;
uniform float fogDensity;
out vec4 fragment;
void main() {
  vec3 n = normalize(worldNormal);
  vec3 light = ambient;
  for (int i = 0; i < lightCount; ++i) light += lightColor[i] * max(dot(n, -lightDirection[i]), 0.0);
  vec3 c = color.rgb * light;
  if (fogOn == 1) {
    float f = exp(-pow(fogDensity * distanceToEye, 2.0));
    c = mix(fogColor, c, clamp(f, 0.0, 1.0));
  }
  fragment = vec4(c, color.a);
}
)";

const Vec3 kAmbient(0.28f, 0.28f, 0.31f);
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

  std::vector<Vec3> dirs, colors;
  for (Light* l : world.findComponents<Light>()) {
    if (!l->isActive() || dirs.size() == 4) continue;
    dirs.push_back(glm::normalize(l->object().forward()));
    // Lights and ambient add up to about 1 for a face turned to the light, so colours keep their hue.
    const float k = 0.75f * l->intensity;
    colors.emplace_back(l->color.r * k, l->color.g * k, l->color.b * k);
  }
  if (dirs.empty()) {  // an unlit scene still shows its shapes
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
  glUniform3fv(program_->uniform("lightDirection"), static_cast<GLsizei>(dirs.size()), glm::value_ptr(dirs[0]));
  glUniform3fv(program_->uniform("lightColor"), static_cast<GLsizei>(colors.size()), glm::value_ptr(colors[0]));
  glUniform1i(program_->uniform("fogOn"), fog.enabled ? 1 : 0);
  glUniform3f(program_->uniform("fogColor"), fog.color.r, fog.color.g, fog.color.b);
  glUniform1f(program_->uniform("fogDensity"), fog.density);
  GLint modelAt = program_->uniform("model"), normalAt = program_->uniform("normalMatrix"),
        colorAt = program_->uniform("color");

  struct Item {
    glm::mat4 model;
    Color color;
    Mesh mesh;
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
      (c.a < 1 ? clearItems : opaque).push_back({model, c, r->mesh});
    }
  }
  auto drawItem = [&](const Item& it) {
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
