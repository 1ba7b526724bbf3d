#pragma once
// A test component that records the messages it gets, with their frames.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace mediatest {

struct Received {
  std::string what;
  int64_t frame;
  bool operator==(const Received&) const = default;
};

class MediaProbe : public engine::Component {
  ENGINE_COMPONENT(MediaProbe)
 public:
  std::vector<Received> got;
  void Ping() { got.push_back({"Ping", world().frameCount()}); }
  void Take(int v) { got.push_back({"Take " + std::to_string(v), world().frameCount()}); }
  static void Describe(engine::ClassDef<MediaProbe>& d);
};

}  // namespace mediatest
