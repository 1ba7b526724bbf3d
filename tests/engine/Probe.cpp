/*
 * Keeps the journal the tests compare against and registers the Probe fields and methods that
 * scenes and messages reach by name.
 */
#include "Probe.h"

#include "engine/core/Describe.h"

namespace enginetest {
// Built on first call and shared by all callers.
std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}
}  // namespace enginetest

using enginetest::Probe;
void Probe::Describe(engine::ClassDef<Probe>& d) {
  d.field("label", &Probe::label).field("value", &Probe::value).field("amount", &Probe::amount);
  d.field("other", &Probe::other);
  d.method("Ping", &Probe::Ping).method("Take", &Probe::Take).method("TakeFloat", &Probe::TakeFloat);
  d.method("Fail", &Probe::Fail);
}

ENGINE_CLASS(Probe)
