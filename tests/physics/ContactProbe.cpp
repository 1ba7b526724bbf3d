#include "ContactProbe.h"

namespace physicstest {

std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

ENGINE_REGISTER(ContactProbe)

}  // namespace physicstest
