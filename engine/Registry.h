#pragma once
// The registry of component classes: each class declares its name, its fields
// (read from scene files) and the methods callable by name (messages, button
// bindings, animation actions, trigger-volume names).
//
//   class Quorvet : public engine::Component {
//     ENGINE_COMPONENT(Quorvet)
//    public:
//     static void Describe(engine::ClassDef<Quorvet>& d) {
//       d.field("Level", &Quorvet::Level);
//       d.method("AddXP", &Quorvet::AddXP);
//     }
//   };
//   ENGINE_REGISTER(Quorvet)   // in the .cpp
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Arg.h"
#include "engine/Sequence.h"

namespace engine {

class Component;
class LoadContext;
struct ClassInfo;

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

class Registry {
 public:
  static Registry& instance();
  void add(const ClassInfo& info);
  const ClassInfo* find(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::unordered_map<std::string, const ClassInfo*> classes_;
};

namespace detail {
bool convertArg(const Arg& in, ArgKind want, Arg& out);
}  // namespace detail

// Starts a sequence returned by a method called by name, hosted by the receiver.
void startHosted(Component& host, Seq seq, const std::string& label);

template <class T>
class ClassDef {
 public:
  explicit ClassDef(ClassInfo& info) : info_(info) {}

  template <class F>
  ClassDef& field(const std::string& name, F T::*member);

  // A method callable by name. Return values are ignored, but a returned Seq
  // runs as a sequence hosted by the receiver.
  template <class R>
  ClassDef& method(const std::string& name, R (T::*fn)()) {
    return add(name, ArgKind::None, [fn, name, this_name = info_.name](Component& c, const Arg&) {
      call(static_cast<T&>(c), name, this_name, [&](T& t) { return (t.*fn)(); });
      return true;
    });
  }
  template <class R, class A>
  ClassDef& method(const std::string& name, R (T::*fn)(A)) {
    using P = std::remove_cvref_t<A>;
    constexpr ArgKind kind = kindFor<P>();
    return add(name, kind, [fn, name, this_name = info_.name](Component& c, const Arg& a) {
      P value = unpack<P>(a);
      if constexpr (kind == ArgKind::Component) {
        if (!value) return false;  // a component of another class
      }
      call(static_cast<T&>(c), name, this_name, [&](T& t) { return (t.*fn)(value); });
      return true;
    });
  }
  // A name served by a shared handler (e.g. a table of names).
  ClassDef& handler(const std::string& name, ArgKind kind, std::function<void(T&, const std::string&, const Arg&)> fn) {
    return add(name, kind, [fn, name](Component& c, const Arg& a) {
      fn(static_cast<T&>(c), name, a);
      return true;
    });
  }

 private:
  template <class P>
  static constexpr ArgKind kindFor() {
    if constexpr (std::is_same_v<P, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<P, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<P, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<P, std::string>) return ArgKind::Text;
    else if constexpr (std::is_same_v<P, Object*>) return ArgKind::Object;
    else if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Component, std::remove_pointer_t<P>>)
      return ArgKind::Component;
    else static_assert(sizeof(P) == 0, "unsupported argument type for a method called by name");
  }
  template <class P>
  static P unpack(const Arg& a) {
    if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Component, std::remove_pointer_t<P>>)
      return dynamic_cast<P>(std::get<Component*>(a));
    else
      return std::get<P>(a);
  }
  template <class Fn>
  static void call(T& t, const std::string& name, const std::string& cls, Fn&& fn) {
    using R = decltype(fn(t));
    if constexpr (std::is_same_v<R, Seq>)
      startHosted(t, fn(t), cls + "." + name);
    else
      (void)fn(t);
  }
  ClassDef& add(const std::string& name, ArgKind kind, std::function<bool(Component&, const Arg&)> fn);

  ClassInfo& info_;
};

template <class T>
ClassDef<T>& ClassDef<T>::add(const std::string& name, ArgKind kind, std::function<bool(Component&, const Arg&)> fn) {
  MethodInfo m;
  m.name = name;
  m.kind = kind;
  m.invoke = [fn = std::move(fn), kind](Component& c, const Arg& a) {
    Arg converted;
    if (!detail::convertArg(a, kind, converted)) return InvokeResult::Mismatch;
    return fn(c, converted) ? InvokeResult::Done : InvokeResult::Mismatch;
  };
  info_.methods[name] = std::move(m);
  return *this;
}

namespace detail {

template <class T>
concept HasDescribe = requires(ClassDef<T>& d) { T::Describe(d); };
template <class T>
concept HasEngineBase = requires { typename T::EngineBase; };

template <class T>
ClassInfo* buildClass(const char* name) {
  auto* info = new ClassInfo();  // lives for the process, like the class itself
  info->name = name;
  if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::unique_ptr<Component>(new T()); };
  if constexpr (HasEngineBase<T>) {
    info->base = &T::EngineBase::StaticClass();
  }
  ClassDef<T> def(*info);
  if constexpr (HasDescribe<T>) T::Describe(def);
  return info;
}

template <class T>
struct Registrar {
  Registrar() { Registry::instance().add(T::StaticClass()); }
};

}  // namespace detail
}  // namespace engine

#define ENGINE_COMPONENT(T)                                                                      \
 public:                                                                                         \
  static const ::engine::ClassInfo& StaticClass();                                               \
  const ::engine::ClassInfo& classInfo() const override { return StaticClass(); }                \
                                                                                                 \
 public:

// For a class derived from another registered component class: inherits its
// fields and methods.
#define ENGINE_DERIVED_COMPONENT(T, B) \
  ENGINE_COMPONENT(T)                  \
  using EngineBase = B;

#define ENGINE_REGISTER(T)                                                      \
  const ::engine::ClassInfo& T::StaticClass() {                                 \
    static const ::engine::ClassInfo* info = ::engine::detail::buildClass<T>(#T); \
    return *info;                                                               \
  }                                                                             \
  static ::engine::detail::Registrar<T> engine_registrar_##T;
