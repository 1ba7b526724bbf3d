/*
 * Turns UTF-8 text into placed glyphs and renders their bitmaps. The constructor opens up to one
 * face for each script group, and their order decides which face serves a character. Layout
 * decodes the text, shapes it once into tokens measured in ems, then tries smaller and smaller
 * sizes until the lines fit the box. FreeType finds glyphs and draws them, while HarfBuzz shapes
 * each run of one face. Resolved characters and bitmaps are cached in the object, so even lookups
 * change it.
 */
#include "engine/platform/Font.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <hb.h>

namespace engine::platform {

struct FontSet::Face {
  FT_Face ft = nullptr;
  hb_font_t* hb = nullptr;  // the same file and face, for shaping in font units
  float upem = 1000;
  float ascender = 0.8f, descender = -0.2f, lineGap = 1.2f;  // em fractions
};

namespace {

struct Candidate {
  const char* file;
  int index;  // face within a collection
};

// Latin first (it also gives the line metrics), then Korean, then Thai.
const std::vector<std::vector<Candidate>>& candidates() {
  // Each inner list is one script's choices, of which the first that opens is used. A script with
  // none gets no face, so a face's number need not equal its group's.
  static const std::vector<std::vector<Candidate>> c = {
      {{"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0},
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}},
      // Noto Sans CJK collection: face 1 is the Korean one.
      {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1},
       {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf", 0}},
      {{"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", 0},
       {"/usr/share/fonts/truetype/tlwg/Loma.ttf", 0}},
  };
  return c;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Combining marks that ride on the character before them.
bool isCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
         (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

hb_font_t* shapingFont(const char* file, int index) {
  hb_blob_t* blob = hb_blob_create_from_file(file);
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
  hb_font_t* font = hb_font_create(face);
  unsigned upem = hb_face_get_upem(face);
  // With the scale equal to the units per em, HarfBuzz reports positions in font units, which
  // shapeRun divides back to ems.
  hb_font_set_scale(font, static_cast<int>(upem), static_cast<int>(upem));
  // The font holds its own reference to the face, and the face to the blob; only the local ones
  // are dropped.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return font;
}

}  // namespace

// The lead byte gives the number of bytes that follow, each adding six bits: E0 B8 81 has two, and
// 0, then 0x38, then 0xE01 makes U+0E01.
std::vector<char32_t> decodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    unsigned char b = s[i];
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t c = extra <= 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // A sequence cut off by the end of the text fails here, before any byte past the end is read.
    bool ok = extra >= 0 && i + extra < n;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + k >= n || (s[i + k] & 0xC0) != 0x80) ok = false;
      else c = (c << 6) | (s[i + k] & 0x3F);
    }
    // A bad sequence costs one byte only, so a valid character right after it is still found.
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += 1 + extra;
  }
  return out;
}

FontSet::FontSet() {
  FT_Library lib;
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("cannot start FreeType");
  library_ = lib;
  for (const auto& group : candidates()) {
    for (const Candidate& c : group) {
      if (!std::filesystem::exists(c.file)) continue;
      FT_Face ft;
      if (FT_New_Face(lib, c.file, c.index, &ft) != 0) continue;
      auto* f = new Face;
      f->ft = ft;
      f->hb = shapingFont(c.file, c.index);
      float em = static_cast<float>(ft->units_per_EM ? ft->units_per_EM : 1000);
      f->upem = em;
      f->ascender = ft->ascender / em;
      f->descender = ft->descender / em;
      f->lineGap = ft->height / em;
      faces_.push_back(f);
      files_.push_back(c.file);
      break;
    }
    // This can only be true after the first group, so the Latin face is required and is always
    // face 0, while later groups may be absent. The destructor does not run when a constructor
    // throws, so the library is closed here.
    if (faces_.empty()) {
      FT_Done_FreeType(lib);
      library_ = nullptr;
      throw std::runtime_error("no UI font found (scripts/setup installs fonts-noto-core)");
    }
  }
}

FontSet::~FontSet() {
  // The faces belong to the library and must be released before it.
  for (Face* f : faces_) {
    hb_font_destroy(f->hb);
    FT_Done_Face(f->ft);
    delete f;
  }
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

FontSet::Resolved FontSet::resolve(char32_t c) {
  auto it = resolved_.find(c);
  if (it != resolved_.end()) return it->second;
  Resolved r{0, 0, 0};
  for (size_t i = 0; i < faces_.size(); ++i) {
    FT_UInt index = FT_Get_Char_Index(faces_[i]->ft, c);
    if (index != 0) {
      r.face = static_cast<int>(i);
      r.index = index;
      break;
    }
  }
  if (r.index == 0) {  // nobody has it: the primary face's missing-glyph box
    r.face = 0;
    r.index = 0;
  }
  // The unscaled advance is in font units, so 600 of 1000 is kept as 0.6 em and serves every size.
  FT_Face ft = faces_[r.face]->ft;
  FT_Fixed adv = 0;
  if (FT_Get_Advance(ft, r.index, FT_LOAD_NO_SCALE, &adv) == 0)
    r.advance = static_cast<float>(adv) / static_cast<float>(ft->units_per_EM ? ft->units_per_EM : 1000);
  resolved_.emplace(c, r);
  return r;
}

bool FontSet::covers(char32_t c) {
  for (Face* f : faces_)
    if (FT_Get_Char_Index(f->ft, c) != 0) return true;
  return false;
}

int FontSet::faceFor(char32_t c, int previous) {
  // A mark stays in its base's face even if an earlier face has it too, since shaping can place it
  // on the base only within one run.
  if (previous >= 0 && isCombiningMark(c) && FT_Get_Char_Index(faces_[previous]->ft, c) != 0) return previous;
  return resolve(c).face;
}

void FontSet::shapeRun(const std::vector<char32_t>& text, size_t begin, size_t end, int face, std::vector<Shaped>& out) {
  const Face& f = *faces_[face];
  hb_buffer_t* buffer = hb_buffer_create();
  // The whole text is passed with the run marked in it, so HarfBuzz sees the neighbouring
  // characters and numbers its clusters by their place in the text.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(begin), static_cast<int>(end - begin));
  hb_buffer_guess_segment_properties(buffer);
  static const hb_feature_t plain[] = {
      {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
  };
  hb_shape(f.hb, buffer, plain, 3);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  for (unsigned g = 0; g < count; ++g) {
    // Glyphs of one cluster, such as a letter and its mark, must stay together; the layout breaks
    // lines only where this flag is set.
    bool start = g == 0 || info[g].cluster != info[g - 1].cluster;
    // After shaping, HarfBuzz's codepoint field holds the glyph's index in the face, not a
    // character.
    out.push_back({face, info[g].codepoint, static_cast<float>(pos[g].x_advance) / f.upem,
                   static_cast<float>(pos[g].x_offset) / f.upem, static_cast<float>(pos[g].y_offset) / f.upem, start});
  }
  hb_buffer_destroy(buffer);
}

// Nothing here depends on the size, so one result serves every attempt of layout. A tab becomes a
// single space token.
std::vector<FontSet::Token> FontSet::shape(const std::vector<char32_t>& text) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == U'\n' || isSpace(text[i])) {
      out.push_back({text[i] == U'\n' ? Token::Kind::Newline : Token::Kind::Space, {}});
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && !isSpace(text[end]) && text[end] != U'\n') ++end;
    Token word{Token::Kind::Word, {}};
    // Runs of one face, each shaped whole.
    int previous = -1;
    for (size_t run = i; run < end;) {
      int face = faceFor(text[run], previous);
      size_t next = run + 1;
      while (next < end && faceFor(text[next], face) == face) ++next;
      shapeRun(text, run, next, face, word.glyphs);
      previous = face;
      run = next;
    }
    out.push_back(std::move(word));
    i = end;
  }
  return out;
}

// Fills lines greedily and then places them in a box whose origin is the bottom left, y upwards.
// The result is written even when it does not fit, so that the caller can use the last attempt.
bool FontSet::tryLayout(const std::vector<Token>& text, float size, const Vec2& box, TextAnchor alignment,
                        TextLayout& out) {
  const Face& primary = *faces_[0];
  const float lineHeight = primary.lineGap * size;
  struct Placed {
    int face;
    uint32_t index;
    float x;
    Vec2 offset;
    bool space;
  };
  struct Line {
    std::vector<Placed> glyphs;
    float width = 0;
  };
  std::vector<Line> lines(1);
  bool fits = true;
  auto dropTrailingSpaces = [](Line& line) {  // trailing spaces take no room
    while (!line.glyphs.empty() && line.glyphs.back().space) {
      line.width = line.glyphs.back().x;
      line.glyphs.pop_back();
    }
  };
  auto newLine = [&] {
    dropTrailingSpaces(lines.back());
    lines.emplace_back();
  };
  const Resolved space = resolve(U' ');
  // Words break at spaces; a word wider than the line breaks between any two clusters.
  for (const Token& t : text) {
    if (t.kind == Token::Kind::Newline) {
      newLine();
      continue;
    }
    if (t.kind == Token::Kind::Space) {
      Line& line = lines.back();
      // The same holds after a newline in the text; only the first line keeps its leading spaces.
      if (!(line.glyphs.empty() && lines.size() > 1)) {  // no spaces at the start of a wrapped line
        line.glyphs.push_back({space.face, space.index, line.width, Vec2(0), true});
        line.width += space.advance * size;
      }
      continue;
    }
    float wordWidth = 0;
    for (const Shaped& g : t.glyphs) wordWidth += g.advance * size;
    // The small allowance absorbs rounding in the summed advances. An empty line takes the word
    // however wide it is, which avoids a blank line before it.
    if (lines.back().width + wordWidth > box.x + 0.01f && !lines.back().glyphs.empty()) newLine();
    for (size_t g = 0; g < t.glyphs.size();) {
      size_t end = g + 1;
      while (end < t.glyphs.size() && !t.glyphs[end].clusterStart) ++end;
      float w = 0;
      for (size_t k = g; k < end; ++k) w += t.glyphs[k].advance * size;
      // In a box 100 wide, a word of six clusters of 40 goes two to a line over three lines and
      // still fits the width. A cluster without width stays on the line it follows.
      if (lines.back().width + w > box.x + 0.01f && !lines.back().glyphs.empty() && w > 0) newLine();
      Line& line = lines.back();
      for (; g < end; ++g) {
        const Shaped& s = t.glyphs[g];
        line.glyphs.push_back({s.face, s.index, line.width, Vec2(s.dx, s.dy) * size, false});
        line.width += s.advance * size;
      }
      if (line.width > box.x + 0.01f) fits = false;  // one cluster wider than the box
    }
  }
  dropTrailingSpaces(lines.back());
  float height = lineHeight * static_cast<float>(lines.size());
  if (height > box.y + 0.01f) fits = false;
  out = TextLayout{};
  out.size = size;
  out.fits = fits;
  out.lines = static_cast<int>(lines.size());
  // The anchors count along rows from the top left, so 5 is column 2, row 1: right, middle.
  int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float top = row == 0 ? box.y : row == 1 ? (box.y + height) * 0.5f : height;
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    out.extent.x = std::max(out.extent.x, line.width);
    float x0 = col == 0 ? 0 : col == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
    // The glyphs' height is centred in the line. At size 20, with a line of 1.2 em, ascender 0.8
    // and descender -0.2, the line is 24 high, 2 is left above, and the first baseline lies 2 + 16
    // = 18 below the top.
    float baseline = top - lineHeight * static_cast<float>(l) - (lineHeight - (primary.ascender - primary.descender) * size) * 0.5f -
                     primary.ascender * size;
    for (const Placed& g : line.glyphs)
      if (!g.space) out.glyphs.push_back({g.face, g.index, Vec2(x0 + g.x, baseline) + g.offset});
  }
  out.extent.y = height;
  return fits;
}

TextLayout FontSet::layout(const std::string& text, float maxSize, const Vec2& box, TextAnchor alignment) {
  const std::vector<Token> tokens = shape(decodeUtf8(text));
  TextLayout out;
  float size = std::max(maxSize, 1.0f);
  float floor = std::min(kMinSize, size);
  while (true) {
    if (tryLayout(tokens, size, box, alignment, out)) return out;
    if (size <= floor) return out;
    // Each step takes a tenth off and rounds down: 20, 18, 16, 14, 12. The floor is tried last,
    // and its layout is returned even if it does not fit.
    size = std::max(floor, std::floor(size * 0.9f));
  }
}

const GlyphBitmap& FontSet::bitmap(int face, uint32_t index, int pixels) {
  auto key = std::make_tuple(face, index, pixels);
  auto it = bitmaps_.find(key);
  if (it != bitmaps_.end()) return it->second;
  GlyphBitmap b;
  FT_Face ft = faces_[face]->ft;
  // The pixel size stays set on the shared face, but layout is not affected, since it measures in
  // unscaled units. If either call fails, the empty bitmap is cached and the glyph is not tried
  // again.
  if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(std::max(pixels, 1))) == 0 &&
      FT_Load_Glyph(ft, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
    const FT_Bitmap& bm = ft->glyph->bitmap;
    b.width = static_cast<int>(bm.width);
    b.height = static_cast<int>(bm.rows);
    b.left = ft->glyph->bitmap_left;
    b.top = ft->glyph->bitmap_top;
    b.coverage.resize(static_cast<size_t>(b.width) * b.height);
    // FreeType's rows may be padded to a longer pitch, so they are copied pixel by pixel into rows
    // of exactly the width.
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) b.coverage[static_cast<size_t>(y) * b.width + x] = bm.buffer[y * bm.pitch + x];
  }
  return bitmaps_.emplace(key, std::move(b)).first->second;
}

}  // namespace engine::platform
