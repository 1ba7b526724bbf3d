/*
 * Makes type names readable for messages, falling back to the raw name when demangling fails.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>
#include <cstdlib>

namespace engine {

std::string qualifiedName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  // The demangler allocates with malloc; out already holds a copy.
  std::free(name);
  return out;
}

std::string demangledName(const std::type_info& type) {
  std::string out = qualifiedName(type);
  auto colon = out.rfind("::");
  return colon == std::string::npos ? out : out.substr(colon + 2);
}

}  // namespace engine
