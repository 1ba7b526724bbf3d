/*
 * Looks up component classes by name and finds their fields and methods through the chain of base
 * classes. Lookups start at the class itself, so a derived entry hides a base one of the same
 * name. Call arguments are tagged values, which convertArg fits to the kind a method wants. The
 * registry stores only pointers, so a ClassInfo must outlive its registration.
 */
#include "engine/core/Registry.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Describe.h"
#include "engine/core/Object.h"

namespace engine {

const char* toString(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "none";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::Bool: return "bool";
    case ArgKind::Text: return "text";
    case ArgKind::Object: return "object";
    case ArgKind::Component: return "component";
  }
  return "?";
}

ArgKind kindOf(const Arg& arg) {
  // The numbers follow the order of the alternatives in Arg; reordering those means changing these
  // cases too.
  switch (arg.index()) {
    case 0: return ArgKind::None;
    case 1: return ArgKind::Int;
    case 2: return ArgKind::Float;
    case 3: return ArgKind::Bool;
    case 4: return ArgKind::Text;
    case 5: return ArgKind::Object;
    default: return ArgKind::Component;
  }
}

std::string describe(const Arg& arg) {
  switch (kindOf(arg)) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "int " + std::to_string(std::get<int>(arg));
    case ArgKind::Float: return "float " + formatFloat(std::get<float>(arg));
    case ArgKind::Bool: return std::get<bool>(arg) ? "bool true" : "bool false";
    case ArgKind::Text: return "text \"" + std::get<std::string>(arg) + "\"";
    case ArgKind::Object: {
      auto* o = std::get<Object*>(arg);
      return o ? "object " + o->name() : "object (none)";
    }
    case ArgKind::Component: {
      auto* c = std::get<Component*>(arg);
      return c ? "component " + c->displayName() : "component (none)";
    }
  }
  return "?";
}

namespace detail {
// A target that wants no argument accepts and drops whatever is given. The only conversion is int
// to float, so int 3 becomes 3.0 but a float never becomes an int. On false, out is left
// untouched.
bool convertArg(const Arg& in, ArgKind want, Arg& out) {
  ArgKind have = kindOf(in);
  if (want == ArgKind::None) {
    out = std::monostate{};
    return true;
  }
  if (have == want) {
    out = in;
    return true;
  }
  if (want == ArgKind::Float && have == ArgKind::Int) {
    out = static_cast<float>(std::get<int>(in));
    return true;
  }
  return false;
}
}  // namespace detail

const FieldInfo* ClassInfo::field(const std::string& n) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (const auto& f : c->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const FieldInfo* ClassInfo::fieldHolding(const Component& c, const void* address) const {
  for (const ClassInfo* k = this; k; k = k->base)
    for (const auto& f : k->fields)
      if (f.holds && f.holds(c, address)) return &f;
  return nullptr;
}

const MethodInfo* ClassInfo::method(const std::string& n) const {
  for (const ClassInfo* c = this; c; c = c->base) {
    auto it = c->methods.find(n);
    if (it != c->methods.end()) return &it->second;
  }
  return nullptr;
}

bool ClassInfo::isA(const ClassInfo& other) const {
  // Classes are compared by address, not by name, so a class must be represented by one ClassInfo
  // object.
  for (const ClassInfo* c = this; c; c = c->base)
    if (c == &other) return true;
  return false;
}

Registry& Registry::instance() {
  static Registry r;
  return r;
}

void Registry::add(const ClassInfo& info) {
  // emplace keeps the existing entry. Adding the same object again is harmless, while a different
  // one under that name throws.
  auto [it, added] = classes_.emplace(info.name, &info);
  if (!added && it->second != &info)
    throw std::logic_error("two component classes are named \"" + info.name + "\": " + it->second->typeName + " and " +
                           info.typeName);
}

const ClassInfo* Registry::find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> n;
  for (auto& [k, v] : classes_) n.push_back(k);
  std::sort(n.begin(), n.end());
  return n;
}

namespace detail {
ClassInfo& keptClassInfo() {
  // Each entry has its own allocation, so references handed out earlier stay valid when the vector
  // grows. Leaking the vector keeps them usable while other statics are destroyed at exit.
  static auto* kept = new std::vector<std::unique_ptr<ClassInfo>>();  // never destroyed
  return *kept->emplace_back(std::make_unique<ClassInfo>());
}
}  // namespace detail

void startHosted(Component& host, Seq seq, const std::string& label) { host.start(std::move(seq), label); }

}  // namespace engine
