/*
 * Converts numbers to text and back independently of the process locale, and compares colours and
 * vectors with a small tolerance. The parsers screen the text first and then insist that the
 * conversion used all of it.
 */
#include "engine/core/Values.h"

#include <charconv>
#include <cfenv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

// The limit is on the squared distance, so the distance itself must stay below 1e-5: one channel
// off by 0.000005 gives 2.5e-11 and counts as equal.
bool operator==(const Color& a, const Color& b) {
  float d = (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) +
            (a.a - b.a) * (a.a - b.a);
  return d < 1e-10f;
}

bool nearlyEqual(const Vec3& a, const Vec3& b) {
  Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

bool nearlyEqual(const Vec2& a, const Vec2& b) {
  Vec2 d = a - b;
  return d.x * d.x + d.y * d.y < 1e-10f;
}

float roundHalfEven(float x) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even
  // unless someone changed it; guard against that.
  int mode = std::fegetround();
  if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  float r = std::nearbyint(x);
  if (mode != FE_TONEAREST) std::fesetround(mode);
  return r;
}

float floorToWhole(float x) { return std::floor(x); }

std::string formatFloat(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0.0f) v = 0.0f;  // no "-0"
  char buf[64];
  // With 7 digits the general form turns to an exponent from 1e7 on: 1234567 stays as it is,
  // 10000000 becomes "1e+07".
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  return std::string(buf, res.ptr);
}

std::string formatInt(int v) { return std::to_string(v); }

std::optional<int32_t> parseInt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string_view body = text;
  // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" would then read as
  // -5, which the next check refuses.
  if (body.front() == '+') body.remove_prefix(1);
  if (body.empty() || (body.front() == '-' && text.front() == '+')) return std::nullopt;
  int32_t value = 0;
  auto res = std::from_chars(body.data(), body.data() + body.size(), value);
  if (res.ec != std::errc() || res.ptr != body.data() + body.size()) return std::nullopt;
  return value;
}

std::optional<float> parseFloat(std::string_view text) {
  if (text.empty() || text.size() > 256) return std::nullopt;
  std::string buf(text);
  if (buf.front() == '+') buf.erase(0, 1);
  if (buf.empty()) return std::nullopt;
  bool mark = false;
  for (char& c : buf) {
    // A comma is a decimal mark, not a thousands separator: "1,234" reads as 1.234, and "1,234.5"
    // fails on its second mark.
    if (c == ',') c = '.';
    if (c == '.') {
      if (mark) return std::nullopt;
      mark = true;
    } else if (!(c >= '0' && c <= '9') && c != '-' && c != 'e' && c != 'E' && c != '+') {
      return std::nullopt;  // rejects "nan", "inf", blanks and anything else
    }
  }
  float value = 0;
  auto res = std::from_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != buf.data() + buf.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace engine
