/*
 * Gathers quads as triangle vertices in memory and sends them to OpenGL in one draw call for as
 * long as fill, texture and depth stay the same. A frame starts with begin, which drops pending
 * vertices, and must end with flush, or the last batch is not drawn. In between, quad and setDepth
 * flush by themselves before changing a setting the pending vertices depend on, so the drawing
 * order stays the call order.
 */
#include "engine/platform/QuadBatch.h"

namespace engine::platform {

namespace {

// Maps pixels to clip space: with a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
uniform float depth;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(position / screen * 2.0 - 1.0, depth, 1.0);
  vUv = uv;
  vColor = color;
}
)";

// The numbers compared with fill are the values of the Fill enum, so change both together. For a
// disc, d is 0 at the quad's centre and 1 on the circle touching its sides; the edge fades over
// about one pixel.
const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform int fill;
uniform sampler2D picture;
out vec4 fragment;
void main() {
  if (fill == 1) {
    fragment = texture(picture, vUv) * vColor;
  } else if (fill == 2) {
    fragment = vec4(vColor.rgb, vColor.a * texture(picture, vUv).r);
  } else if (fill == 3) {
    float d = length(vUv * 2.0 - 1.0);
    float edge = fwidth(d);
    fragment = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(1.0 - edge, 1.0, d)));
  } else {
    fragment = vColor;
  }
}
)";

}  // namespace

QuadBatch::QuadBatch() {
  program_ = std::make_unique<GlProgram>(kQuadVertex, kQuadFragment);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Eight floats a vertex: position 2, uv 2, colour 4. The lambda in quad() must append them in
  // this order.
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::begin(const Vec2& screen) {
  screen_ = screen;
  vertices_.clear();
  depth_.reset();
}

void QuadBatch::setDepth(std::optional<float> depth) {
  if (depth == depth_) return;
  // Pending quads belong to the old depth, so they are drawn before it changes.
  flush();
  depth_ = depth;
}

void QuadBatch::quad(const Vec2& min, const Vec2& max, const Color& c, Fill fill, GLuint texture, const Vec2& uv0,
                     const Vec2& uv1) {
  if (c.a <= 0 || max.x <= min.x || max.y <= min.y) return;
  if (!vertices_.empty() && (fill != fill_ || texture != texture_)) flush();
  fill_ = fill;
  texture_ = texture;
  auto v = [&](float x, float y, float u, float w) { vertices_.insert(vertices_.end(), {x, y, u, w, c.r, c.g, c.b, c.a}); };
  v(min.x, min.y, uv0.x, uv0.y), v(max.x, min.y, uv1.x, uv0.y), v(max.x, max.y, uv1.x, uv1.y);
  v(min.x, min.y, uv0.x, uv0.y), v(max.x, max.y, uv1.x, uv1.y), v(min.x, max.y, uv0.x, uv1.y);
}

void QuadBatch::flush() {
  if (vertices_.empty()) return;
  program_->use();
  glUniform2f(program_->uniform("screen"), screen_.x, screen_.y);
  glUniform1i(program_->uniform("fill"), static_cast<int>(fill_));
  glUniform1i(program_->uniform("picture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUniform1f(program_->uniform("depth"), depth_ ? *depth_ : 0.0f);
  if (depth_) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  // One quad is 6 vertices, or 48 floats.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / 8));
  glBindVertexArray(0);
  if (depth_) {
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
  }
  vertices_.clear();
}

}  // namespace engine::platform
