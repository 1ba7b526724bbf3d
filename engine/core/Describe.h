#pragma once
// What a component's .cpp includes to define its class: the field readers and
// ClassDef for Describe, and ENGINE_CLASS, which makes T::StaticClass().
//
//   void Quorvet::Describe(engine::ClassDef<Quorvet>& d) {
//     d.field("Level", &Quorvet::Level);
//     d.method("AddXP", &Quorvet::AddXP);
//   }
//   ENGINE_CLASS(Quorvet)
//
// The class is then listed in its folder's Types.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Sequence.h"

namespace engine {

namespace detail {
bool convertArg(const Arg& in, ArgKind want, Arg& out);
}  // namespace detail

// Starts a sequence returned by a method called by name, hosted by the receiver.
void startHosted(Component& host, Seq seq, const std::string& label);

namespace detail {
inline bool within(const void* address, const void* begin, size_t bytes) {
  auto a = reinterpret_cast<uintptr_t>(address), b = reinterpret_cast<uintptr_t>(begin);
  return a >= b && a < b + bytes;
}
template <class F>
bool holdsAddress(const F& value, const void* address) {
  return within(address, &value, sizeof value);
}
template <class T>
bool holdsAddress(const std::vector<T>& value, const void* address) {
  if (within(address, &value, sizeof value)) return true;
  if constexpr (std::is_same_v<T, bool>) return false;
  else return !value.empty() && within(address, value.data(), value.size() * sizeof(T));
}
}  // namespace detail

template <class T>
class ClassDef {
 public:
  explicit ClassDef(ClassInfo& info) : info_(info) {}

  template <class F>
  ClassDef& field(const std::string& name, F T::*member) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldTraits<F>::kind();
    f.read = [member](Component& c, const nlohmann::json& v, LoadContext& ctx) {
      FieldTraits<F>::read(static_cast<T&>(c).*member, v, ctx);
    };
    f.holds = [member](const Component& c, const void* address) {
      return detail::holdsAddress(static_cast<const T&>(c).*member, address);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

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
  ClassDef& add(const std::string& name, ArgKind kind, std::function<bool(Component&, const Arg&)> fn) {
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

  ClassInfo& info_;
};

namespace detail {

template <class T>
concept HasDescribe = requires(ClassDef<T>& d) { T::Describe(d); };
template <class T>
concept HasEngineBase = requires { typename T::EngineBase; };

template <class T>
ClassInfo* buildClass(const char* name) {
  auto* info = new ClassInfo();  // lives for the process, like the class itself
  info->name = name;
  info->typeName = qualifiedName(typeid(T));
  if constexpr (std::is_default_constructible_v<T>) info->create = [] { return std::unique_ptr<Component>(new T()); };
  if constexpr (HasEngineBase<T>) {
    info->base = &T::EngineBase::StaticClass();
  }
  ClassDef<T> def(*info);
  if constexpr (HasDescribe<T>) T::Describe(def);
  return info;
}

// A new ClassInfo kept for the process (reachable, like a class's own).
ClassInfo& keptClassInfo();

}  // namespace detail

// One class under another name, with that name's data: a ClassInfo of its
// own (the name, the fields and methods `describe(def, data)` gives, when
// given), whose base is T's class, so finds by T match every name. Made as
// `T(variant, data)`; T is declared with ENGINE_VARIANT_COMPONENT(T) and
// defined with ENGINE_CLASS(T). `data` must outlive the program's worlds.
// Register the result with Registry::add; each call makes a new class.
template <class T, class Data>
const ClassInfo& variantClass(const std::string& name, const Data& data,
                              void (*describe)(ClassDef<T>&, const Data&) = nullptr) {
  ClassInfo* info = &detail::keptClassInfo();
  info->name = name;
  info->typeName = qualifiedName(typeid(T)) + " as \"" + name + "\"";
  info->base = &T::StaticClass();
  info->create = [info, &data] { return std::unique_ptr<Component>(new T(*info, data)); };
  ClassDef<T> def(*info);
  if (describe) describe(def, data);
  return *info;
}

}  // namespace engine

// Defines T::StaticClass(): the class under the name T, with what its Describe
// declares. Written in the namespace of T, after Describe.
#define ENGINE_CLASS(T)                                                           \
  const ::engine::ClassInfo& T::StaticClass() {                                   \
    static const ::engine::ClassInfo* info = ::engine::detail::buildClass<T>(#T); \
    return *info;                                                                 \
  }
