#pragma once
// Seeded random input for soaking: before each frame it may move a joystick
// or an axis, drag the look, click an interactable button that is shown,
// press a key, tap the screen, end an edit or slide a slider. The same seed
// over the same world gives the same input, so a failure replays.
#include <cstdint>
#include <random>
#include <string>

namespace engine {

class World;

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : seed_(seed), gen_(seed) {}

  // Injects this frame's input; call just before world.frame().
  void before(World& world);

  uint64_t seed() const { return seed_; }

  struct Counts {
    int64_t joysticks = 0, axes = 0, drags = 0, clicks = 0, keys = 0, taps = 0, edits = 0, slides = 0;
  };
  const Counts& counts() const { return counts_; }

 private:
  bool chance(double p) { return std::bernoulli_distribution(p)(gen_); }
  float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(gen_); }
  size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(gen_); }
  float axisValue();
  std::string text();

  uint64_t seed_;
  std::mt19937_64 gen_;
  Counts counts_;
};

}  // namespace engine
