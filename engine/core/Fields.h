#pragma once
// How scene files fill component fields. Supported kinds: bool, int, float,
// text (std::string, or std::optional<std::string> where absent differs from
// ""), Vec2, Vec3, Quat (Euler degrees), Color, registered enums (by name),
// Ref<Object> and Ref<Component class> (object paths within the file),
// templates, clips, sprites, materials, Binding lists, value classes with a
// static DescribeValue, and std::vector of any of these.
//
// The readers see the JSON value only through a reference; the JSON library
// itself is included by engine/core/Fields.cpp alone.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Binding.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Values.h"

namespace engine {

class Object;
struct Template;
struct AudioClip;
struct Sprite;
struct Material;

namespace detail {
// Throws FieldError "bad value <v> (<its kind>), expected <want>".
[[noreturn]] void badValue(const std::string& want, const nlohmann::json& v);
// The enumerator's value by its name in the file.
int readEnum(const nlohmann::json& v, const std::vector<std::pair<std::string, int>>& names, const char* typeName);
// The component of class `cls` on the object the path names; nullptr for null.
Component* readComponentRef(const nlohmann::json& v, LoadContext& ctx, const ClassInfo& cls);
// Checks for a list, sizes the target, then reads item by item ("item 2: ...").
void readList(const nlohmann::json& v, const std::function<void(size_t)>& resize,
              const std::function<void(size_t, const nlohmann::json&)>& readItem);
// Checks for an object and reads key by key ("Key: ..."); readField returns
// false for an unknown key.
void readObject(const nlohmann::json& v, const char* kind,
                const std::function<bool(const std::string&, const nlohmann::json&)>& readField);
}  // namespace detail

template <class T, class = void>
struct FieldTraits;

#define ENGINE_PLAIN_FIELD(Type, what)                                   \
  template <>                                                            \
  struct FieldTraits<Type> {                                             \
    static const char* kind() { return what; }                           \
    static void read(Type& out, const nlohmann::json& v, LoadContext& ctx); \
  };
ENGINE_PLAIN_FIELD(bool, "bool")
ENGINE_PLAIN_FIELD(int, "int")
ENGINE_PLAIN_FIELD(float, "float")
ENGINE_PLAIN_FIELD(std::string, "text")
ENGINE_PLAIN_FIELD(std::optional<std::string>, "text or null")
ENGINE_PLAIN_FIELD(Vec2, "[x, y]")
ENGINE_PLAIN_FIELD(Vec3, "[x, y, z]")
ENGINE_PLAIN_FIELD(Quat, "Euler angles [x, y, z] in degrees")
ENGINE_PLAIN_FIELD(Color, "colour [r, g, b] or [r, g, b, a]")
ENGINE_PLAIN_FIELD(Ref<Object>, "object path")
ENGINE_PLAIN_FIELD(const Template*, "template path")
ENGINE_PLAIN_FIELD(AudioClip*, "clip name")
ENGINE_PLAIN_FIELD(Sprite*, "sprite name")
ENGINE_PLAIN_FIELD(Material*, "material name")
ENGINE_PLAIN_FIELD(Binding, "binding")
#undef ENGINE_PLAIN_FIELD

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const char* kind() { return "enumerator"; }
  static void read(E& out, const nlohmann::json& v, LoadContext&) {
    out = static_cast<E>(detail::readEnum(v, EnumTraits<E>::names(), EnumTraits<E>::typeName()));
  }
};

template <class C>
struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static const char* kind() { return "object path of a component"; }
  static void read(Ref<C>& out, const nlohmann::json& v, LoadContext& ctx) {
    out.reset(static_cast<C*>(detail::readComponentRef(v, ctx, C::StaticClass())));
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static std::string kind() {
    std::string k = "list of ";
    k.append(FieldTraits<T>::kind());
    return k;
  }
  static void read(std::vector<T>& out, const nlohmann::json& v, LoadContext& ctx) {
    std::vector<T> items;
    detail::readList(
        v, [&](size_t n) { items.resize(n); },
        [&](size_t i, const nlohmann::json& item) { FieldTraits<T>::read(items[i], item, ctx); });
    out = std::move(items);
  }
};

// Plain value classes filled as nested objects; DescribeValue is defined in a
// .cpp, like Describe:
//   void Stat::DescribeValue(engine::ValueDef<Stat>& d) { d.field("MaxValue", &Stat::MaxValue); }
template <class V>
class ValueDef {
 public:
  using Reader = std::function<void(V&, const nlohmann::json&, LoadContext&)>;
  template <class F>
  ValueDef& field(const std::string& name, F V::*member) {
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
    static const ValueDef<V> d = [] {
      ValueDef<V> x;
      V::DescribeValue(x);
      return x;
    }();
    return d;
  }
  static void read(V& out, const nlohmann::json& v, LoadContext& ctx) {
    detail::readObject(v, kind(), [&](const std::string& key, const nlohmann::json& value) {
      for (const auto& [name, reader] : def().fields())
        if (name == key) {
          reader(out, value, ctx);
          return true;
        }
      return false;
    });
  }
};

}  // namespace engine
