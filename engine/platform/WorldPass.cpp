/*
 * Draws the world in one forward pass: it collects the lights, lists the visible shapes with the
 * local lights that reach each, then draws the opaque shapes and after them the transparent ones.
 * Shader programs are built on demand, one for each pair of light counts, and kept between frames.
 * Settings common to a frame are uploaded when a program is first used in that frame, the rest for
 * each shape. The OpenGL context must be current from construction through destruction.
 */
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

// Has no #version line of its own: Shading puts that and the two light counts in front. The
// attribute locations must match those set up in the WorldPass constructor.
const char* kWorldVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 viewProjection;
uniform mat3 normalMatrix;
uniform vec3 eye;
out vec3 worldNormal;
#if LOCALS > 0
out vec3 worldPosition;
#endif
out float distanceToEye;
void main() {
  vec4 w = model * vec4(position, 1.0);
  gl_Position = viewProjection * w;
  worldNormal = normalMatrix * normal;
#if LOCALS > 0
  worldPosition = w.xyz;
#endif
  distanceToEye = length(w.xyz - eye);
}
)";

// The directional lights, then the local ones chosen for the shape: each
// falls off as Light.h says, a spot light also fades over the outer fifth of
// its cone (localCone: the cosine of its outer edge and 1 over the step to
// the cosine of its inner edge). One program for each count of directional
// lights, DIRECTIONALS, and of local lights, LOCALS, so that the loops have
// constant bounds and index the arrays by constants: a software renderer runs
// every branch of a shader and pays for an array indexed by a variable as
// for its whole length, on every pixel.
const char* kWorldFragment = R"(
in vec3 worldNormal;
#if LOCALS > 0
in vec3 worldPosition;
#endif
in float distanceToEye;
uniform vec4 color;
uniform vec3 ambient;
#if DIRECTIONALS > 0
uniform vec3 lightDirection[DIRECTIONALS];
uniform vec3 lightColor[DIRECTIONALS];
#endif
#if LOCALS > 0
uniform vec3 localPosition[LOCALS];
uniform vec3 localColor[LOCALS];
uniform float localInverseRange2[LOCALS];
uniform vec3 localDirection[LOCALS];
uniform vec2 localCone[LOCALS];
#endif
uniform int fogOn;
uniform vec3 fogColor;
uniform float fogDensity;
out vec4 fragment;
void main() {
  vec3 n = normalize(worldNormal);
  vec3 light = ambient;
#if DIRECTIONALS > 0
  for (int i = 0; i < DIRECTIONALS; ++i) light += lightColor[i] * max(dot(n, -lightDirection[i]), 0.0);
#endif
#if LOCALS > 0
  for (int i = 0; i < LOCALS; ++i) {
    vec3 toLight = localPosition[i] - worldPosition;
    float d2 = dot(toLight, toLight);
    float x2 = d2 * localInverseRange2[i];
    vec3 l = toLight * inversesqrt(max(d2, 1e-8));
    float w = max(1.0 - x2 * x2, 0.0);
    float falloff = w * w / (1.0 + 25.0 * x2);
    float cone = clamp((dot(-l, localDirection[i]) - localCone[i].x) * localCone[i].y, 0.0, 1.0);
    light += localColor[i] * (falloff * cone * max(dot(n, l), 0.0));
  }
#endif
  vec3 c = color.rgb * light;
  if (fogOn == 1) {
    float f = exp(-pow(fogDensity * distanceToEye, 2.0));
    c = mix(fogColor, c, clamp(f, 0.0, 1.0));
  }
  fragment = vec4(c, color.a);
}
)";

// Added to every shape whatever its lights. A white light of intensity 1 adds 0.75 to a face
// turned to it, so red comes to 0.28 + 0.75 = 1.03.
const Vec3 kAmbient(0.28f, 0.28f, 0.31f);

// Half the extent of each mesh along its own axes (engine/platform/Meshes.h).
Vec3 halfExtents(Mesh m) {
  // Sizes before any scaling; distanceToShape applies the scale. A plane has no height, so its box
  // is flat.
  switch (m) {
    case Mesh::Capsule:
    case Mesh::Cylinder: return {0.5f, 1.0f, 0.5f};
    case Mesh::Plane: return {5.0f, 0.0f, 5.0f};
    default: return {0.5f, 0.5f, 0.5f};
  }
}

// The distance from `point` to the box around a shape placed by `model`.
float distanceToShape(const glm::mat4& model, Mesh mesh, const Vec3& point) {
  // Column 3 of the matrix is the centre, columns 0 to 2 are the box's axes, each as long as its
  // scale. The offset to the point is projected on each axis and clamped to the box. For a cube
  // scaled by 2 at the origin and the point (3, 0, 0), e is 0.5 * 2 = 1, the closest point is (1,
  // 0, 0) and the distance 2. A point inside gives 0.
  const Vec3 centre(model[3]), h = halfExtents(mesh), d = point - centre;
  Vec3 closest = centre;
  for (int i = 0; i < 3; ++i) {
    const Vec3 axis(model[i]);
    const float length = glm::length(axis);
    // An axis scaled to zero has no direction to normalise; the box is flat there, so the centre's
    // coordinate stands.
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

WorldPass::Shading::Shading(size_t directionals, size_t locals) {
  // GLSL wants #version ahead of everything but comments and white space, so the header precedes
  // the source.
  const std::string head = "#version 330 core\n#define DIRECTIONALS " + std::to_string(directionals) +
                           "\n#define LOCALS " + std::to_string(locals) + "\n";
  program = std::make_unique<GlProgram>((head + kWorldVertex).c_str(), (head + kWorldFragment).c_str());
  // The order must match the enum U, since draw looks up locations by it. A new uniform goes into
  // both at the same place.
  for (const char* name : {"viewProjection", "eye", "ambient", "lightDirection", "lightColor", "fogOn",
                           "fogColor", "fogDensity", "model", "normalMatrix", "color", "localPosition", "localColor",
                           "localInverseRange2", "localDirection", "localCone"})
    at.push_back(program->uniform(name));
}

WorldPass::WorldPass() {
  // The index is the numeric value of Mesh, and drawItem finds the buffer by the same cast.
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
    // Each vertex is six floats, position then normal: a stride of 24 bytes with the normal
    // starting at byte 12.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    b.count = data.count();
  }
  glBindVertexArray(0);
}

void WorldPass::warnOnce(World& world, Warning kind, const std::string& text) {
  // One flag for each kind, kept as long as the pass lives: after the first shape with too many
  // local lights, later ones go unreported.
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
  // Clearing comes first, so a frame without a view still shows the fog or sky colour.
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
  // `reaching` and `chosen` hold pointers into this vector, so it must be complete before the
  // shapes are gathered: growing it later would leave them dangling.
  std::vector<LocalLight> locals;
  for (Light* l : world.findComponents<Light>()) {
    if (!l->isActive()) continue;
    if (!l->local()) {
      if (dirs.size() == kMaxDirectional) {
        warnOnce(world, Warning::Directional, "more than " + std::to_string(kMaxDirectional) + " directional lights are on; " +
                            l->object().path() + " and any after it are not drawn");
        continue;
      }
      // Pushed in step with `colors`: the shader pairs the two arrays by index.
      dirs.push_back(glm::normalize(l->object().forward()));
      colors.push_back(strength(*l));
    } else if (l->range > 0) {
      // Only a positive range gets here, which keeps the division by its square in drawItem valid.
      LocalLight ll;
      ll.light = l;
      ll.position = l->object().position();
      ll.color = strength(*l);
      ll.range = l->range;
      ll.direction = glm::normalize(l->object().forward());
      // A point light keeps the cone (-2, 1): the shader's cosine is at least -1, so (cosine + 2)
      // * 1 is at least 1 and clamps to 1.
      if (l->type == LightType::Spot) {
        // For a spotAngle of 30, half is 15 degrees: outer is cos 15 = 0.9659, inner is cos 12 =
        // 0.9781, and the factor is 1 / 0.0122, about 82. The clamp keeps the half angle below 90
        // degrees, and the floor of 1e-4 bounds the factor for very narrow cones.
        const float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) / 2);
        const float outer = std::cos(half), inner = std::cos(half * 0.8f);
        ll.cone = {outer, 1.0f / std::max(inner - outer, 1e-4f)};
      }
      locals.push_back(ll);
    }
  }
  if (dirs.empty() && locals.empty()) {  // an unlit scene still shows its shapes
    // An active directional light of intensity 0 still fills `dirs` and so prevents this sun; a
    // local light without a positive range does not.
    dirs.push_back(glm::normalize(Vec3(0.3f, -1.0f, 0.5f)));
    colors.emplace_back(0.75f, 0.75f, 0.72f);
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides of each triangle are drawn.
  glDisable(GL_CULL_FACE);
  // Raised before any program is used, so a new Shading, whose frame is 0, is never taken for one
  // already set up.
  ++frame_;
  // A program's settings for the whole frame, set when it is first used in it.
  const Shading* current = nullptr;
  auto shadingFor = [&](size_t n) -> Shading& {
    // The table has a row of 9 local counts for each directional count: 2 directional and 3 local
    // lights use slot 2 * 9 + 3 = 21. Both counts stop at 8, so the index stays within the 81
    // slots.
    std::unique_ptr<Shading>& s = shadings_[dirs.size() * (kMaxLocal + 1) + n];
    if (!s) s = std::make_unique<Shading>(dirs.size(), n);
    if (s.get() == current) return *s;
    current = s.get();
    s->program->use();
    // Uniform values stay with their program, so one that returns later in the frame, say for a
    // transparent shape, only needs to be made current.
    if (s->frame == frame_) return *s;
    s->frame = frame_;
    const auto& at = s->at;
    glUniformMatrix4fv(at[U::ViewProjection], 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(at[U::Eye], 1, glm::value_ptr(eye));
    glUniform3fv(at[U::Ambient], 1, glm::value_ptr(kAmbient));
    if (!dirs.empty()) {
      glUniform3fv(at[U::LightDirection], static_cast<GLsizei>(dirs.size()), glm::value_ptr(dirs[0]));
      glUniform3fv(at[U::LightColor], static_cast<GLsizei>(colors.size()), glm::value_ptr(colors[0]));
    }
    glUniform1i(at[U::FogOn], fog.enabled ? 1 : 0);
    glUniform3f(at[U::FogColor], fog.color.r, fog.color.g, fog.color.b);
    glUniform1f(at[U::FogDensity], fog.density);
    return *s;
  };

  struct Item {
    glm::mat4 model;
    Color color;
    Mesh mesh;
    Object* object;
    // An index rather than a pointer, because `chosen` may reallocate while later shapes are
    // added.
    size_t firstLocal = 0, localCount = 0;  // in `chosen`
  };
  // The local lights that reach each shape, nearest first, at most kMaxLocal.
  std::vector<const LocalLight*> chosen;
  std::vector<std::pair<float, const LocalLight*>> reaching;
  auto chooseLocals = [&](Item& it) {
    reaching.clear();
    for (const LocalLight& l : locals) {
      // Lights are ranked by distance over range, not by distance alone: one 4 away with range 10
      // scores 0.4 and goes before one 3 away with range 5, at 0.6. A light exactly at its range
      // is dropped, since its falloff there is 0.
      const float d = distanceToShape(it.model, it.mesh, l.position);
      if (d < l.range) reaching.emplace_back(d / l.range, &l);
    }
    if (reaching.size() > kMaxLocal) {
      // Only the first kMaxLocal entries end up sorted; the rest are in no set order. Up to that
      // count nothing is sorted, as all of them are used.
      std::partial_sort(reaching.begin(), reaching.begin() + kMaxLocal, reaching.end(),
                        [](const auto& a, const auto& b) { return a.first < b.first; });
      // Must come before the resize, since it reads the full count and the first entry beyond the
      // limit.
      warnOnce(world, Warning::Local,
               std::to_string(reaching.size()) + " local lights reach " + it.object->path() + "; the " +
                   std::to_string(kMaxLocal) + " nearest light it, " +
                   reaching[kMaxLocal].second->light->object().path() + " is among those left out");
      reaching.resize(kMaxLocal);
    }
    it.firstLocal = chosen.size();
    it.localCount = reaching.size();
    for (const auto& r : reaching) chosen.push_back(r.second);
  };
  std::vector<Item> opaque, clearItems;
  for (Object* o : world.objects()) {
    if (o->destroying() || !o->shownInHierarchy()) continue;
    for (Renderer* r : o->getComponents<Renderer>()) {
      if (!r->enabled()) continue;
      Material* m = r->sharedMaterial();
      Color c = m ? m->color : kNoMaterial;
      if (c.a <= 0) continue;
      // Read from the right: scale, then rotate, then translate. Rotating after scaling keeps the
      // three axes at right angles, which distanceToShape relies on.
      glm::mat4 model = glm::translate(glm::mat4(1), o->position()) * glm::mat4_cast(o->rotation()) *
                        glm::scale(glm::mat4(1), o->lossyScale() * r->size);
      Item it{model, c, r->mesh, o};
      if (!locals.empty()) chooseLocals(it);
      (c.a < 1 ? clearItems : opaque).push_back(it);
    }
  }
  // Opaque shapes by their count of local lights, so each program is set up once.
  std::stable_sort(opaque.begin(), opaque.end(),
                   [](const Item& a, const Item& b) { return a.localCount < b.localCount; });

  std::array<Vec3, kMaxLocal> lp, lc, ld;
  std::array<float, kMaxLocal> lr;
  std::array<Vec2, kMaxLocal> lcone;
  auto drawItem = [&](const Item& it) {
    const Shading& s = shadingFor(it.localCount);
    const auto& at = s.at;
    const auto n = static_cast<GLsizei>(it.localCount);
    if (n > 0) {
      for (size_t i = 0; i < it.localCount; ++i) {
        const LocalLight& l = *chosen[it.firstLocal + i];
        lp[i] = l.position;
        lc[i] = l.color;
        ld[i] = l.direction;
        // Lets the shader find (d / range)^2 without a square root. With range 10 and d = 5 that
        // is 25 * 0.01 = 0.25, so w is 0.9375 and the falloff 0.879 / 7.25, about 0.12.
        lr[i] = 1.0f / (l.range * l.range);
        lcone[i] = l.cone;
      }
      glUniform3fv(at[U::LocalPosition], n, glm::value_ptr(lp[0]));
      glUniform3fv(at[U::LocalColor], n, glm::value_ptr(lc[0]));
      glUniform3fv(at[U::LocalDirection], n, glm::value_ptr(ld[0]));
      glUniform1fv(at[U::LocalInverseRange2], n, lr.data());
      glUniform2fv(at[U::LocalCone], n, glm::value_ptr(lcone[0]));
    }
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale: with
    // scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0). The fragment shader restores unit
    // length.
    glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it.model)));
    glUniformMatrix4fv(at[U::Model], 1, GL_FALSE, glm::value_ptr(it.model));
    glUniformMatrix3fv(at[U::NormalMatrix], 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4f(at[U::Color], it.color.r, it.color.g, it.color.b, it.color.a);
    const MeshBuffer& b = meshes_[static_cast<int>(it.mesh)];
    glBindVertexArray(b.vao);
    glDrawArrays(GL_TRIANGLES, 0, b.count);
  };
  // Opaque shapes go first and fill the depth buffer; the transparent ones then blend over them
  // and are still hidden behind them.
  glDisable(GL_BLEND);
  for (const Item& it : opaque) drawItem(it);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent shapes test depth but do not write it, so one does not cut out another drawn after
  // it.
  glDepthMask(GL_FALSE);
  for (const Item& it : clearItems) drawItem(it);
  // glClear obeys this mask, so leaving it off would keep this frame's depths into the next.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace engine::platform
