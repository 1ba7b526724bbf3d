/*
 * Hands out texture coordinates for glyphs, uploading a bitmap on the first request for its face,
 * index and size and serving it from the map until a reset. New bitmaps go left to right from (x_,
 * y_); a full row moves y_ on by its tallest entry, and a full texture empties the map.
 */
#include "engine/platform/GlyphAtlas.h"

#include <vector>

namespace engine::platform {

GlyphAtlas::GlyphAtlas(FontSet& fonts) : fonts_(fonts) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  std::vector<uint8_t> empty(static_cast<size_t>(kSize) * kSize, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

const AtlasGlyph& GlyphAtlas::glyph(int face, uint32_t index, int pixels, const std::function<void()>& beforeReset) {
  auto key = std::make_tuple(face, index, pixels);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  const GlyphBitmap& b = fonts_.bitmap(face, index, pixels);
  const int w = b.width + 1, h = b.height + 1;  // a blank pixel between neighbours
  if (x_ + w > kSize) {
    x_ = 0;
    y_ += rowHeight_;
    rowHeight_ = 0;
  }
  if (y_ + h > kSize) {
    // Must run before the map and texels are reused: quads the caller has already collected still
    // point at the old places.
    if (beforeReset) beforeReset();
    glyphs_.clear();
    x_ = y_ = rowHeight_ = 0;
  }
  AtlasGlyph g;
  g.width = b.width;
  g.height = b.height;
  g.left = b.left;
  g.top = b.top;
  // An empty bitmap uploads nothing and takes no room, but its entry is still cached.
  if (b.width > 0 && b.height > 0 && b.width < kSize && b.height < kSize) {
    // Bitmap rows run downward; the texture's v runs upward, so row 0 sits at v1.
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Coverage rows are packed bytes; at GL's default alignment of 4, a 7-wide bitmap would be
    // read 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x_, y_, b.width, b.height, GL_RED, GL_UNSIGNED_BYTE, b.coverage.data());
    const float s = 1.0f / kSize;
    g.uv0 = Vec2(x_ * s, (y_ + b.height) * s);
    g.uv1 = Vec2((x_ + b.width) * s, y_ * s);
    x_ += w;
    rowHeight_ = std::max(rowHeight_, h);
  }
  // The reference survives later insertions but not the next reset.
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace engine::platform
