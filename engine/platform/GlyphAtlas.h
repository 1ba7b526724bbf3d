#pragma once
// Glyph bitmaps packed in rows into one coverage texture. When it is full,
// `beforeReset` runs (to draw what uses it) and the texture starts over.
#include <functional>
#include <map>
#include <tuple>

#include "engine/platform/Font.h"
#include "engine/platform/Gl.h"

namespace engine::platform {

struct AtlasGlyph {
  Vec2 uv0{0, 0}, uv1{0, 0};  // lower left and upper right of the bitmap
  int width = 0, height = 0, left = 0, top = 0;
};

class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;
  explicit GlyphAtlas(FontSet& fonts);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  const AtlasGlyph& glyph(int face, uint32_t index, int pixels, const std::function<void()>& beforeReset);
  GLuint texture() const { return texture_; }

 private:
  FontSet& fonts_;
  GLuint texture_ = 0;
  int x_ = 0, y_ = 0, rowHeight_ = 0;
  std::map<std::tuple<int, uint32_t, int>, AtlasGlyph> glyphs_;
};

}  // namespace engine::platform
