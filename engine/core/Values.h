#pragma once
// Value helpers shared by the screen and the stores: exact rounding, the one
// invariant float format, and whole-text number parsing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static Color white() { return {1, 1, 1, 1}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color blue() { return {0, 0, 1, 1}; }
  static Color yellow() { return {1, 0.9215686f, 0.0156863f, 1}; }
  static Color red() { return {1, 0, 0, 1}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};
// Colours and vectors compare equal when the sum of squared differences is below 1e-10.
bool operator==(const Color& a, const Color& b);
bool nearlyEqual(const Vec3& a, const Vec3& b);
bool nearlyEqual(const Vec2& a, const Vec2& b);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
float roundHalfEven(float x);
// Largest whole number not above x.
float floorToWhole(float x);

// Invariant general form: at most 7 significant digits, '.', no trailing zeros
// (19, 18.5, -100, 33.33333). The process locale never changes it.
std::string formatFloat(float v);
std::string formatInt(int v);

// Whole-text, non-throwing parses. An optional sign and digits for ints; floats
// accept '.' or ',' as the decimal mark and an exponent. "nan", "inf",
// out-of-range values, surrounding blanks and partial text ("12abc") fail.
std::optional<int32_t> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

}  // namespace engine
