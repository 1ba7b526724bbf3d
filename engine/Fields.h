/*
 * Maps each C++ field type to a FieldTraits specialisation whose read checks a JSON value and
 * stores it, and whose kind names the expected form for messages. ClassDef::field picks the traits
 * at compile time and wraps them in closures kept in the class's FieldInfo, so a component can be
 * filled without its type being known to the caller. Lists and value classes call the traits of
 * their parts, and errors travel outward as FieldError, gaining an item number or key at each
 * level. Paths and asset names are resolved through the LoadContext passed along.
 */
#pragma once
// How scene files fill component fields. Supported kinds: bool, int, float,
// text (std::string, or std::optional<std::string> where absent differs from
// ""), Vec2, Vec3, Quat (Euler degrees), Color, registered enums (by name),
// Ref<Object> and Ref<Component class> (object paths within the file),
// templates, clips, sprites, materials, Binding lists, value classes with a
// static DescribeValue, and std::vector of any of these.
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Arg.h"
#include "engine/Assets.h"
#include "engine/LoadContext.h"
#include "engine/Ref.h"
#include "engine/Registry.h"
#include "engine/Values.h"

namespace engine {

// Only declared here, so the templates below reach its components through detail::componentOn,
// whose body sits where Object is complete.
class Object;

// Enum names for files: specialise with ENGINE_ENUM(Type, {{"Name", value}, ...}).
template <class E>
struct EnumTraits;

// A button, slider, edit or animation binding: calls a registered method on
// the target's components with a constant argument (or the event's value), or
// shows or hides the target.
struct Binding {
  enum class Action { Call, Show, Hide };
  Ref<Object> target;
  Action action = Action::Call;
  std::string method;
  // Separates a constant argument from none given; arg holds a meaningful value only when this is
  // true.
  bool hasArg = false;
  Arg arg;
};

namespace detail {
Component* componentOn(Object* object, const ClassInfo& cls);
std::string jsonKind(const nlohmann::json& v);
void readBinding(Binding& out, const nlohmann::json& v, LoadContext& ctx);
[[noreturn]] void badValue(const std::string& want, const nlohmann::json& v);
float readFloat(const nlohmann::json& v);
std::vector<float> readFloats(const nlohmann::json& v, size_t n, const char* what);
}  // namespace detail

// The primary template has no body, so describing a field of an unsupported type fails to compile.
// The second parameter gives the enable_if specialisations their place.
template <class T, class = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
  static const char* kind() { return "bool"; }
  static void read(bool& out, const nlohmann::json& v, LoadContext&) {
    if (!v.is_boolean()) detail::badValue(kind(), v);
    out = v.get<bool>();
  }
};
template <>
struct FieldTraits<int> {
  static const char* kind() { return "int"; }
  static void read(int& out, const nlohmann::json& v, LoadContext&) {
    if (!v.is_number_integer()) detail::badValue(kind(), v);
    auto x = v.get<int64_t>();
    // The value is held in 64 bits up to this test, so 2147483648 is reported rather than wrapped.
    if (x < INT32_MIN || x > INT32_MAX) throw FieldError("int out of range: " + v.dump());
    out = static_cast<int>(x);
  }
};
template <>
struct FieldTraits<float> {
  static const char* kind() { return "float"; }
  static void read(float& out, const nlohmann::json& v, LoadContext&) { out = detail::readFloat(v); }
};
template <>
struct FieldTraits<std::string> {
  static const char* kind() { return "text"; }
  static void read(std::string& out, const nlohmann::json& v, LoadContext&) {
    if (!v.is_string()) detail::badValue(kind(), v);
    out = v.get<std::string>();
  }
};
template <>
struct FieldTraits<std::optional<std::string>> {
  static const char* kind() { return "text or null"; }
  static void read(std::optional<std::string>& out, const nlohmann::json& v, LoadContext&) {
    if (v.is_null()) out.reset();
    else if (v.is_string()) out = v.get<std::string>();
    else detail::badValue(kind(), v);
  }
};
template <>
struct FieldTraits<Vec2> {
  static const char* kind() { return "[x, y]"; }
  static void read(Vec2& out, const nlohmann::json& v, LoadContext&) {
    auto f = detail::readFloats(v, 2, kind());
    out = Vec2(f[0], f[1]);
  }
};
template <>
struct FieldTraits<Vec3> {
  static const char* kind() { return "[x, y, z]"; }
  static void read(Vec3& out, const nlohmann::json& v, LoadContext&) {
    auto f = detail::readFloats(v, 3, kind());
    out = Vec3(f[0], f[1], f[2]);
  }
};
// Declared ahead of the Quat traits because a full specialisation is no longer a dependent
// template: the name must be known where its body stands.
Quat eulerToQuat(const Vec3& degrees);
template <>
struct FieldTraits<Quat> {
  static const char* kind() { return "Euler angles [x, y, z] in degrees"; }
  static void read(Quat& out, const nlohmann::json& v, LoadContext&) {
    auto f = detail::readFloats(v, 3, kind());
    out = eulerToQuat(Vec3(f[0], f[1], f[2]));
  }
};
template <>
struct FieldTraits<Color> {
  static const char* kind() { return "colour [r, g, b] or [r, g, b, a]"; }
  static void read(Color& out, const nlohmann::json& v, LoadContext&) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) detail::badValue(kind(), v);
    auto f = detail::readFloats(v, v.size(), kind());
    // Three numbers give an opaque colour: [1, 0, 0] becomes 1, 0, 0 with alpha 1. Values are not
    // limited to 0..1.
    out = Color{f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
  }
};
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const char* kind() { return "enumerator"; }
  static void read(E& out, const nlohmann::json& v, LoadContext&) {
    if (!v.is_string()) detail::badValue("enumerator name", v);
    const auto name = v.get<std::string>();
    for (const auto& [n, value] : EnumTraits<E>::names())
      if (n == name) {
        out = static_cast<E>(value);
        return;
      }
    throw FieldError("unknown enumerator \"" + name + "\" of " + EnumTraits<E>::typeName());
  }
};
template <>
struct FieldTraits<Ref<Object>> {
  static const char* kind() { return "object path"; }
  static void read(Ref<Object>& out, const nlohmann::json& v, LoadContext& ctx);
};
template <class C>
struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static const char* kind() { return "object path of a component"; }
  static void read(Ref<C>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return;
    }
    if (!v.is_string()) detail::badValue(kind(), v);
    const auto path = v.get<std::string>();
    Object* o = ctx.object(path);
    if (!o) throw FieldError("reference \"" + path + "\" does not resolve");
    Component* c = detail::componentOn(o, C::StaticClass());
    if (!c) throw FieldError("reference \"" + path + "\" has no " + C::StaticClass().name);
    // Relies on the lookup by C's ClassInfo returning a C or a class derived from it; the cast
    // itself checks nothing.
    out.reset(static_cast<C*>(c));
  }
};
template <>
struct FieldTraits<const Template*> {
  static const char* kind() { return "template path"; }
  static void read(const Template*& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_null()) out = nullptr;
    else if (v.is_string()) out = ctx.templ(v.get<std::string>());
    else detail::badValue(kind(), v);
  }
};
// fn is the LoadContext method that finds the asset by name; its result is stored as it comes, and
// null in the file gives a null pointer.
#define ENGINE_ASSET_FIELD(Type, fn, what)                                       \
  template <>                                                                    \
  struct FieldTraits<Type*> {                                                    \
    static const char* kind() { return what; }                                   \
    static void read(Type*& out, const nlohmann::json& v, LoadContext& ctx) {    \
      if (v.is_null()) out = nullptr;                                            \
      else if (v.is_string()) out = ctx.fn(v.get<std::string>());               \
      else detail::badValue(kind(), v);                                          \
    }                                                                            \
  };
ENGINE_ASSET_FIELD(AudioClip, clip, "clip name")
ENGINE_ASSET_FIELD(Sprite, sprite, "sprite name")
ENGINE_ASSET_FIELD(Material, material, "material name")
#undef ENGINE_ASSET_FIELD

template <>
struct FieldTraits<Binding> {
  static const char* kind() { return "binding"; }
  static void read(Binding& out, const nlohmann::json& v, LoadContext& ctx) { detail::readBinding(out, v, ctx); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  // Returns a std::string, unlike the fixed texts elsewhere, because it is put together from the
  // item's kind: a nested list gives "list of list of float".
  static std::string kind() { return std::string("list of ") + FieldTraits<T>::kind(); }
  static void read(std::vector<T>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_array()) detail::badValue("list", v);
    // Items are read into a separate list that replaces the old one only at the end, so a bad item
    // leaves the field as it was.
    std::vector<T> items(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      try {
        FieldTraits<T>::read(items[i], v[i], ctx);
      } catch (const FieldError& e) {
        // In a list of Stat, the text "x" for maxVal of the third item gives: item 2: maxVal: bad
        // value "x" (a text), expected float.
        throw FieldError("item " + std::to_string(i) + ": " + e.what());
      }
    }
    out = std::move(items);
  }
};

// Plain value classes filled as nested objects:
//   static void DescribeValue(engine::ValueDef<Stat>& d) { d.field("MaxValue", &Stat::MaxValue); }
template <class V>
class ValueDef {
 public:
  using Reader = std::function<void(V&, const nlohmann::json&, LoadContext&)>;
  template <class F>
  ValueDef& field(const std::string& name, F V::*member) {
    // Captures the member pointer, not an object, so one reader serves every V.
    fields_.emplace_back(name, [member](V& v, const nlohmann::json& j, LoadContext& ctx) {
      FieldTraits<F>::read(v.*member, j, ctx);
    });
    return *this;
  }
  const std::vector<std::pair<std::string, Reader>>& fields() const { return fields_; }

 private:
  std::vector<std::pair<std::string, Reader>> fields_;
};

template <class V>
concept HasDescribeValue = requires(ValueDef<V>& d) { V::DescribeValue(d); };

template <class V>
struct FieldTraits<V, std::enable_if_t<HasDescribeValue<V>>> {
  static const char* kind() { return "object of fields"; }
  static const ValueDef<V>& def() {
    // Built on first use and shared from then on; DescribeValue runs once per value class.
    static const ValueDef<V> d = [] {
      ValueDef<V> x;
      V::DescribeValue(x);
      return x;
    }();
    return d;
  }
  static void read(V& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object()) detail::badValue(kind(), v);
    // Driven by the keys in the file: a member not mentioned keeps its value, and fields read
    // before a failing one stay changed.
    for (auto it = v.begin(); it != v.end(); ++it) {
      bool found = false;
      for (const auto& [name, reader] : def().fields())
        if (name == it.key()) {
          try {
            reader(out, it.value(), ctx);
          } catch (const FieldError& e) {
            throw FieldError(it.key() + ": " + e.what());
          }
          found = true;
          break;
        }
      if (!found) throw FieldError("unknown field \"" + it.key() + "\"");
    }
  }
};

namespace detail {
inline bool within(const void* address, const void* begin, size_t bytes) {
  // Compared as integers because ordering pointers to unrelated objects is unspecified. The end is
  // excluded: 12 bytes from 100 cover 100 to 111.
  auto a = reinterpret_cast<uintptr_t>(address), b = reinterpret_cast<uintptr_t>(begin);
  return a >= b && a < b + bytes;
}
template <class F>
bool holdsAddress(const F& value, const void* address) {
  return within(address, &value, sizeof value);
}
template <class T>
bool holdsAddress(const std::vector<T>& value, const void* address) {
  // A list's items live outside the component, so both the vector object and its buffer are
  // tested.
  if (within(address, &value, sizeof value)) return true;
  // vector<bool> packs its bits and offers no data() to compare with.
  if constexpr (std::is_same_v<T, bool>) return false;
  else return !value.empty() && within(address, value.data(), value.size() * sizeof(T));
}
}  // namespace detail

// Defined here and not beside ClassDef, since it needs FieldTraits; code that describes fields
// must include this header.
template <class T>
template <class F>
ClassDef<T>& ClassDef<T>::field(const std::string& name, F T::*member) {
  FieldInfo f;
  f.name = name;
  f.kind = FieldTraits<F>::kind();
  // The static_cast expects a component of class T or one derived from it; the caller must pair
  // the FieldInfo with the right object.
  f.read = [member](Component& c, const nlohmann::json& v, LoadContext& ctx) {
    FieldTraits<F>::read(static_cast<T&>(c).*member, v, ctx);
  };
  f.holds = [member](const Component& c, const void* address) {
    return detail::holdsAddress(static_cast<const T&>(c).*member, address);
  };
  info_.fields.push_back(std::move(f));
  return *this;
}

}  // namespace engine

// Use it at global scope, where a specialisation of engine::EnumTraits may be declared, and before
// the first field of type E is described. The variadic part lets the braced table carry its commas
// through the macro, and values of an enum class need a cast to int.
#define ENGINE_ENUM(E, ...)                                                          \
  template <>                                                                        \
  struct engine::EnumTraits<E> {                                                     \
    static const char* typeName() { return #E; }                                     \
    static const std::vector<std::pair<std::string, int>>& names() {                 \
      static const std::vector<std::pair<std::string, int>> n = __VA_ARGS__;         \
      return n;                                                                      \
    }                                                                                \
  };
