#include "Probe.h"

namespace enginetest {
std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}
}  // namespace enginetest

using enginetest::Probe;
ENGINE_REGISTER(Probe)
