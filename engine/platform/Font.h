#pragma once
// The UI's type: a chain of FreeType faces (Latin first, then Korean and
// Thai), each character taken from the first face that has it (a combining
// mark from its base's face), each run of one face shaped by HarfBuzz so that
// marks sit where the font puts them (Thai tone marks over upper vowels), and
// text laid out in a rectangle: wrapped at its width (at spaces, or between
// any two clusters of a word too long for a line, as in Thai), shrunk until it
// fits, aligned. Kerning and ligatures are off, so Latin and Korean keep their
// plain advances. Works without a display: the layout needs no GL.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Values.h"
#include "engine/ui/Widgets.h"

namespace engine::platform {

struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  // from the pen position on the baseline to the bitmap's upper left
  std::vector<uint8_t> coverage;
};

struct PlacedGlyph {
  int face = 0;
  uint32_t index = 0;
  Vec2 pen{0, 0};  // on the baseline, from the rectangle's lower left, in the layout's units
};

struct TextLayout {
  float size = 0;      // the size it was laid out at
  bool fits = true;    // false when even the smallest size overflows the rectangle
  int lines = 0;
  Vec2 extent{0, 0};   // the widest line and the height of all lines
  std::vector<PlacedGlyph> glyphs;
};

class FontSet {
 public:
  // Loads the installed faces; throws std::runtime_error when no Latin face is found.
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The smallest size a text is shrunk to, in the layout's units.
  static constexpr float kMinSize = 12.0f;
  // The files in use.
  const std::vector<std::string>& files() const { return files_; }

  // Lays out `text` in a rectangle of `box` units, at `maxSize` or smaller.
  TextLayout layout(const std::string& text, float maxSize, const Vec2& box, TextAnchor alignment);
  // True when some face has the character.
  bool covers(char32_t c);
  // A glyph drawn at `pixels` per em.
  const GlyphBitmap& bitmap(int face, uint32_t index, int pixels);

 private:
  struct Face;
  struct Resolved {
    int face;
    uint32_t index;
    float advance;  // em fraction
  };
  // A glyph as shaped, in em fractions; a new cluster may start a new line.
  struct Shaped {
    int face;
    uint32_t index;
    float advance, dx, dy;
    bool clusterStart;
  };
  struct Token {
    enum class Kind { Word, Space, Newline } kind;
    std::vector<Shaped> glyphs;  // a word's
  };
  Resolved resolve(char32_t c);
  int faceFor(char32_t c, int previous);
  void shapeRun(const std::vector<char32_t>& text, size_t begin, size_t end, int face, std::vector<Shaped>& out);
  std::vector<Token> shape(const std::vector<char32_t>& text);
  bool tryLayout(const std::vector<Token>& text, float size, const Vec2& box, TextAnchor alignment, TextLayout& out);

  void* library_ = nullptr;
  std::vector<Face*> faces_;
  std::vector<std::string> files_;
  std::map<char32_t, Resolved> resolved_;
  std::map<std::tuple<int, uint32_t, int>, GlyphBitmap> bitmaps_;
};

// UTF-8 to code points; bad bytes become U+FFFD.
std::vector<char32_t> decodeUtf8(const std::string& text);

}  // namespace engine::platform
