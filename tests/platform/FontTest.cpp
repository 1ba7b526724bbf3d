// Text in the UI's type: every language the game shows is covered, and text
// is wrapped, shrunk to fit and aligned in its rectangle.
#include <gtest/gtest.h>

#include "engine/platform/Font.h"

using namespace engine;
using namespace engine::platform;

namespace {

FontSet& fonts() {
  static FontSet f;
  return f;
}

TEST(Font, CoversLatinKoreanAndThai) {
  for (const char* text : {"Continue", "¡Completa el segundo episodio!", "먼저 두 번째 에피소드를 완료하십시오!",
                           "ตอนที่สองเสร็จสมบูรณ์!", "Продолжить"}) {
    for (char32_t c : decodeUtf8(text)) EXPECT_TRUE(fonts().covers(c)) << text << " U+" << std::hex << unsigned(c);
  }
}

TEST(Font, WrapsAtSpacesShrinksToFitAndAligns) {
  const std::string line = "Complete the second episode first!";
  // Wide enough: one line at the size asked for.
  TextLayout one = fonts().layout(line, 32, {2000, 100}, TextAnchor::MiddleCenter);
  EXPECT_TRUE(one.fits);
  EXPECT_EQ(one.lines, 1);
  EXPECT_EQ(one.size, 32);
  // Narrow: wrapped at spaces, every line within the width.
  TextLayout wrapped = fonts().layout(line, 32, {260, 400}, TextAnchor::UpperLeft);
  EXPECT_TRUE(wrapped.fits);
  EXPECT_GT(wrapped.lines, 1);
  EXPECT_LE(wrapped.extent.x, 260.01f);
  // Low: shrunk until the lines fit the height, never below the floor.
  TextLayout shrunk = fonts().layout(line, 48, {260, 60}, TextAnchor::MiddleCenter);
  EXPECT_LT(shrunk.size, 48);
  EXPECT_GE(shrunk.size, FontSet::kMinSize);
  EXPECT_LE(shrunk.extent.y, 60.01f);
  TextLayout hopeless = fonts().layout(line, 48, {40, 10}, TextAnchor::MiddleCenter);
  EXPECT_FALSE(hopeless.fits);
  EXPECT_EQ(hopeless.size, FontSet::kMinSize);

  // Alignment moves the line's start: left at 0, right ending at the width, centre between.
  auto firstX = [&](TextAnchor a) { return fonts().layout("Run", 32, {400, 60}, a).glyphs.front().pen.x; };
  EXPECT_FLOAT_EQ(firstX(TextAnchor::MiddleLeft), 0);
  TextLayout right = fonts().layout("Run", 32, {400, 60}, TextAnchor::MiddleRight);
  EXPECT_NEAR(right.glyphs.front().pen.x + right.extent.x, 400, 0.01);
  EXPECT_NEAR(firstX(TextAnchor::MiddleCenter), (400 - right.extent.x) / 2, 0.01);
  // Upper sits higher than lower.
  float upper = fonts().layout("Run", 32, {400, 200}, TextAnchor::UpperCenter).glyphs.front().pen.y;
  float lower = fonts().layout("Run", 32, {400, 200}, TextAnchor::LowerCenter).glyphs.front().pen.y;
  EXPECT_GT(upper, lower + 100);
}

TEST(Font, ThaiWithoutSpacesBreaksBetweenCharacters) {
  const std::string thai = "ตอนที่สองเสร็จสมบูรณ์ตอนที่สองเสร็จสมบูรณ์";
  TextLayout l = fonts().layout(thai, 32, {200, 400}, TextAnchor::UpperLeft);
  EXPECT_TRUE(l.fits);
  EXPECT_GT(l.lines, 1);
  EXPECT_LE(l.extent.x, 200.01f);
  // Every character is drawn; the marks above and below ride on their base.
  EXPECT_EQ(l.glyphs.size(), decodeUtf8(thai).size());
}

// Shaped, a Thai tone mark over an upper vowel is drawn above the vowel, not
// into it; Latin and Korean keep one glyph per character on the baseline.
TEST(Font, ThaiToneMarksStandAboveUpperVowels) {
  const float size = 100;
  auto glyphs = [&](const char* text) { return fonts().layout(text, size, {2000, 300}, TextAnchor::MiddleLeft).glyphs; };
  auto top = [&](const PlacedGlyph& g) { return g.pen.y + static_cast<float>(fonts().bitmap(g.face, g.index, 100).top); };
  auto bottom = [&](const PlacedGlyph& g) {
    const GlyphBitmap& b = fonts().bitmap(g.face, g.index, 100);
    return g.pen.y + static_cast<float>(b.top - b.height);
  };
  // "ที่นี่": consonant, upper vowel, tone mark, twice.
  std::vector<PlacedGlyph> here = glyphs("ที่นี่");
  ASSERT_EQ(here.size(), 6u);
  for (size_t vowel : {1u, 4u}) {
    SCOPED_TRACE(vowel);
    EXPECT_GE(bottom(here[vowel + 1]), top(here[vowel]) - 0.02f * size) << "the tone mark runs into the vowel";
    EXPECT_NEAR(here[vowel + 1].pen.x, here[vowel].pen.x, 0.05f * size) << "the mark has left its cluster";
  }
  // Over a bare consonant the same mark sits lower, just above it.
  std::vector<PlacedGlyph> bare = glyphs("ท่");
  ASSERT_EQ(bare.size(), 2u);
  EXPECT_LT(top(bare[1]), top(here[2]) - 0.1f * size);
  EXPECT_GE(bottom(bare[1]), top(bare[0]));

  for (const char* text : {"Continue", "먼저 두 번째"}) {
    SCOPED_TRACE(text);
    std::vector<PlacedGlyph> g = glyphs(text);
    size_t letters = 0;
    for (char32_t c : decodeUtf8(text)) letters += c != U' ';
    ASSERT_EQ(g.size(), letters);
    for (size_t i = 1; i < g.size(); ++i) {
      EXPECT_EQ(g[i].pen.y, g[0].pen.y);
      EXPECT_GT(g[i].pen.x, g[i - 1].pen.x);
    }
  }
}

TEST(Font, BadUtf8BecomesReplacementCharacters) {
  std::vector<char32_t> c = decodeUtf8(std::string("a\xff" "b\xe0\x80", 5));
  std::vector<char32_t> want = {U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD};
  EXPECT_EQ(c, want);
}

}  // namespace
