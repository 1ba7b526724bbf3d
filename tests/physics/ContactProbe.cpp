/*
 * Holds the one journal that probes write to and makes their label settable from scene data.
 */
#include "ContactProbe.h"

#include "engine/core/Describe.h"

namespace physicstest {

std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

void ContactProbe::Describe(engine::ClassDef<ContactProbe>& d) {
  d.field("label", &ContactProbe::label);
}

ENGINE_CLASS(ContactProbe)

}  // namespace physicstest
