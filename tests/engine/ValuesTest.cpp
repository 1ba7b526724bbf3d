/*
 * Pins how floats round, how numbers turn into text and back, and how colours compare. The tests
 * feed literal inputs to one helper each and share no state, apart from the process locale that
 * the formatting test switches.
 */
#include "engine/core/Values.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace engine;

TEST(Values, RoundsHalvesToEven) {
  struct Case { float in, out; } cases[] = {
      {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {12.5f, 12}, {13.5f, 14}, {0.4f, 0}, {7.5f, 8}, {6.5f, 6}, {0.25f, 0}};
  for (auto c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(Values, FormatsFloatsInOneInvariantForm) {
  // 100/3 shows the limit of seven significant digits, and negative zero loses its sign.
  struct Case { float in; const char* out; } cases[] = {
      {19, "19"}, {18.5f, "18.5"}, {-100, "-100"}, {100.0f / 3, "33.33333"}, {0, "0"}, {-0.0f, "0"},
      {0.1f, "0.1"}, {1234567, "1234567"}};
  for (auto c : cases) EXPECT_EQ(formatFloat(c.in), c.out);
  // A locale with a decimal comma changes nothing.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
    EXPECT_EQ(formatFloat(18.5f), "18.5");
    // The locale belongs to the whole process, so later tests would inherit the German one.
    std::setlocale(LC_ALL, "C");
  }
}

TEST(Values, ParsesWholeTextOnly) {
  EXPECT_EQ(parseInt("7"), 7);
  EXPECT_EQ(parseInt("-100"), -100);
  EXPECT_EQ(parseInt("+3"), 3);
  // 2147483648 is one more than a 32-bit int holds.
  for (const char* bad : {"", "12abc", "abc", " 7", "7 ", "2147483648", "1.5", "+-1", "nan"})
    EXPECT_FALSE(parseInt(bad).has_value()) << bad;

  EXPECT_EQ(parseFloat("18.5"), 18.5f);
  // A single comma counts as the decimal point.
  EXPECT_EQ(parseFloat("18,5"), 18.5f);
  EXPECT_EQ(parseFloat("-100"), -100.0f);
  EXPECT_EQ(parseFloat("1e3"), 1000.0f);
  for (const char* bad : {"", "nan", "NaN", "inf", "-inf", "Infinity", "12abc", "1e40", "1.2.3", "1,2,3", " 1", "."})
    EXPECT_FALSE(parseFloat(bad).has_value()) << bad;
}

TEST(Values, ColoursCompareWithinTolerance) {
  EXPECT_TRUE((Color{1, 0.9215686f, 0.0156863f, 1} == Color::yellow()));
  // An alpha gap of 0.01 is already outside the tolerance.
  EXPECT_FALSE((Color{1, 1, 1, 0.99f} == Color::white()));
}
