#pragma once
// Screen-space quads in window pixels ((0, 0) lower left), batched by how
// they are filled: flat colour, an RGBA texture, a glyph atlas (coverage as
// alpha) or a round disc. Drawn with alpha blending in the order given; quads
// given a depth are tested against the world drawn before them (not written).
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Values.h"
#include "engine/platform/Gl.h"
#include "engine/platform/GlProgram.h"

namespace engine::platform {

enum class Fill { Flat = 0, Texture = 1, Glyph = 2, Disc = 3 };

class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  void begin(const Vec2& screen);
  // uv: (u0, v0) at min, (u1, v1) at max.
  void quad(const Vec2& min, const Vec2& max, const Color& color, Fill fill = Fill::Flat, GLuint texture = 0,
            const Vec2& uv0 = {0, 0}, const Vec2& uv1 = {1, 1});
  void flush();
  // The normalised device depth of the quads that follow; nullopt for none.
  void setDepth(std::optional<float> depth);

 private:
  std::unique_ptr<GlProgram> program_;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<float> vertices_;
  Fill fill_ = Fill::Flat;
  GLuint texture_ = 0;
  Vec2 screen_{1, 1};
  std::optional<float> depth_;
};

}  // namespace engine::platform
