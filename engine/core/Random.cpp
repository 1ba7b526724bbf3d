/*
 * Draws numbers either from a seeded generator or from a queue of prepared answers. Both count a
 * call on entry, so a scripted draw that throws is counted too.
 */
#include "engine/core/Random.h"

#include <stdexcept>

namespace engine {

GeneratorRandom::GeneratorRandom() : gen_(std::random_device{}()) {}
GeneratorRandom::GeneratorRandom(uint64_t seed) : gen_(seed) {}

float GeneratorRandom::rangeFloat(float a, float b) {
  ++calls_;
  // 24 random bits over [0, 1] inclusive, so both ends can come up.
  uint64_t bits = gen_() >> 40;
  float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  float v = a + (b - a) * t;
  // Rounding in the sum can overshoot an end, so the result is held within [a, b].
  if (a <= b) {
    if (v < a) v = a;
    if (v > b) v = b;
  }
  return v;
}

int GeneratorRandom::rangeInt(int a, int b) {
  ++calls_;
  if (b <= a) return a;
  // The distribution includes both bounds, hence b - 1: rangeInt(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int64_t> d(a, static_cast<int64_t>(b) - 1);
  return static_cast<int>(d(gen_));
}

float ScriptedRandom::rangeFloat(float a, float b) {
  ++calls_;
  if (queue_.empty()) throw std::logic_error("ScriptedRandom: no answer queued for rangeFloat");
  auto v = queue_.front();
  // Popped before the checks, so an answer of the wrong type or range is used up.
  queue_.pop_front();
  if (!std::holds_alternative<float>(v)) throw std::logic_error("ScriptedRandom: int queued, float drawn");
  float f = std::get<float>(v);
  if (f < a || f > b) throw std::logic_error("ScriptedRandom: float answer outside [a, b]");
  return f;
}

int ScriptedRandom::rangeInt(int a, int b) {
  ++calls_;
  if (queue_.empty()) throw std::logic_error("ScriptedRandom: no answer queued for rangeInt");
  auto v = queue_.front();
  queue_.pop_front();
  if (!std::holds_alternative<int>(v)) throw std::logic_error("ScriptedRandom: float queued, int drawn");
  int i = std::get<int>(v);
  if (b <= a ? i != a : (i < a || i >= b)) throw std::logic_error("ScriptedRandom: int answer outside [a, b)");
  return i;
}

}  // namespace engine
