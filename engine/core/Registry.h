#pragma once
// The registry of component classes: each class declares its name, its fields
// (read from scene files) and the methods callable by name (messages, button
// bindings, animation actions, trigger-volume names). How to write one is at
// the top of engine/core/Component.h.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Arg.h"

namespace engine {

class Component;
class LoadContext;
template <class T>
class ClassDef;
template <class V>
class ValueDef;

// Thrown by field readers; the loader adds file, object, component and field.
class FieldError : public std::runtime_error {
 public:
  explicit FieldError(const std::string& what) : std::runtime_error(what) {}
};

struct FieldInfo {
  std::string name;
  std::string kind;  // for messages: "float", "Ref<Object>", ...
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  // Whether the address lies in this field of the component (in a list's items too).
  std::function<bool(const Component&, const void*)> holds;
};

enum class InvokeResult { Done, Mismatch };

struct MethodInfo {
  std::string name;
  ArgKind kind = ArgKind::None;
  std::function<InvokeResult(Component&, const Arg&)> invoke;
};

struct ClassInfo {
  std::string name;
  std::string typeName;  // the C++ type, for messages ("enginetest::Probe")
  const ClassInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
  std::vector<FieldInfo> fields;
  std::unordered_map<std::string, MethodInfo> methods;

  const FieldInfo* field(const std::string& n) const;
  // The field of c (its own class's or a base's) that holds the address, if any.
  const FieldInfo* fieldHolding(const Component& c, const void* address) const;
  const MethodInfo* method(const std::string& n) const;
  bool isA(const ClassInfo& other) const;
};

// The classes scene files can name. Filled at start by each folder's
// registerTypes(); adding the same class again does nothing, another class
// under a taken name throws std::logic_error naming both.
class Registry {
 public:
  static Registry& instance();
  void add(const ClassInfo& info);
  template <class T>
  void add() {
    add(T::StaticClass());
  }
  const ClassInfo* find(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::unordered_map<std::string, const ClassInfo*> classes_;
};

// Enum names for files: specialise with ENGINE_ENUM(Type, {{"Name", value}, ...}).
template <class E>
struct EnumTraits;

}  // namespace engine

#define ENGINE_COMPONENT(T)                                                                      \
 public:                                                                                         \
  static const ::engine::ClassInfo& StaticClass();                                               \
  const ::engine::ClassInfo& classInfo() const override { return StaticClass(); }                \
                                                                                                 \
 public:

// For one class registered under several names, each with its own data
// (engine::variantClass in engine/core/Describe.h): an instance answers with the
// ClassInfo of the name it was made under, which its constructor receives
// first and hands to `engineVariant_`.
#define ENGINE_VARIANT_COMPONENT(T)                                                        \
 public:                                                                                   \
  static const ::engine::ClassInfo& StaticClass();                                         \
  const ::engine::ClassInfo& classInfo() const override { return engineVariant_; }         \
                                                                                           \
 private:                                                                                  \
  const ::engine::ClassInfo& engineVariant_;                                               \
                                                                                           \
 public:

// For a class derived from another registered component class: inherits its
// fields and methods.
#define ENGINE_DERIVED_COMPONENT(T, B) \
  ENGINE_COMPONENT(T)                  \
  using EngineBase = B;

// Components no longer register themselves: define the class with
// ENGINE_CLASS(T) (engine/core/Describe.h) and list it in the folder's Types.cpp.
#define ENGINE_REGISTER(T) \
  static_assert(false, "ENGINE_REGISTER is gone: write ENGINE_CLASS(" #T ") and list " #T " in the folder's Types.cpp");

#define ENGINE_ENUM(E, ...)                                                          \
  template <>                                                                        \
  struct engine::EnumTraits<E> {                                                     \
    static const char* typeName() { return #E; }                                     \
    static const std::vector<std::pair<std::string, int>>& names() {                 \
      static const std::vector<std::pair<std::string, int>> n = __VA_ARGS__;         \
      return n;                                                                      \
    }                                                                                \
  };
