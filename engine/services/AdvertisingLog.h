#pragma once
// The record an advertising stand-in keeps: each call with its arguments as
// texts and the frame it came in. Bounded like the debug log.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AdvertisingCall {
  int64_t frame;
  std::string name;
  std::vector<std::string> args;
  // "name(arg, arg)"
  std::string text() const;
};

class AdvertisingLog {
 public:
  static constexpr size_t kKeptCalls = 20000;

  explicit AdvertisingLog(std::function<int64_t()> frame) : frame_(std::move(frame)) {}

  void record(std::string name, std::vector<std::string> args = {});
  const std::vector<AdvertisingCall>& calls() const { return calls_; }
  // Calls of that name.
  int count(const std::string& name) const;
  // The latest call of that name, or null.
  const AdvertisingCall* last(const std::string& name) const;
  // Every call as text, oldest first.
  std::vector<std::string> texts() const;
  void clear() { calls_.clear(); }

 private:
  std::function<int64_t()> frame_;
  std::vector<AdvertisingCall> calls_;
};

}  // namespace engine
