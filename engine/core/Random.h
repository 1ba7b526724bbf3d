#pragma once
// Random numbers. rangeFloat includes both ends; rangeInt excludes the upper
// bound and gives a when b <= a. Every call is one draw.
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <variant>

namespace engine {

class Random {
 public:
  virtual ~Random() = default;
  virtual float rangeFloat(float a, float b) = 0;
  virtual int rangeInt(int a, int b) = 0;
  int64_t calls() const { return calls_; }

 protected:
  int64_t calls_ = 0;
};

// Mersenne Twister; seeded from system entropy unless given a seed.
class GeneratorRandom : public Random {
 public:
  GeneratorRandom();
  explicit GeneratorRandom(uint64_t seed);
  float rangeFloat(float a, float b) override;
  int rangeInt(int a, int b) override;

 private:
  std::mt19937_64 gen_;
};

// Answers from a queue that a test fills; each answer is checked against the
// range of the call that takes it. Throws std::logic_error when the queue is
// empty or an answer is out of range.
class ScriptedRandom : public Random {
 public:
  void pushFloat(float v) { queue_.push_back(v); }
  void pushInt(int v) { queue_.push_back(v); }
  size_t pending() const { return queue_.size(); }
  float rangeFloat(float a, float b) override;
  int rangeInt(int a, int b) override;

 private:
  std::deque<std::variant<float, int>> queue_;
};

}  // namespace engine
