/*
 * Checks a JSON value against the type of the field it is meant for, then writes the converted
 * value or throws FieldError. The FieldTraits readers further down are the entry points and share
 * the helpers in detail for numbers, lists, objects and error text. Paths and asset names go
 * through the LoadContext, so what they name must be resolvable when the field is read. List and
 * object readers catch an inner error, put the index or key in front and throw it again.
 */
#include "engine/core/Fields.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/JsonInt.h"
#include "engine/core/Object.h"

namespace engine {

namespace detail {
namespace {

std::string jsonKind(const nlohmann::json& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "a bool";
  if (v.is_number_integer()) return "a whole number";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "a text";
  if (v.is_array()) return "a list";
  return "an object";
}

// The start of a value for a message: lists and objects only a few levels
// and items deep, however deep the value.
void preview(const nlohmann::json& v, int levels, std::string& out) {
  // badValue shows at most 60 characters, so further items would be cut anyway. A loop stopped by
  // this has 60 or more, and the closing bracket makes it at least 61, so the "..." still appears.
  constexpr size_t kEnough = 60;
  if (!v.is_structured()) {
    out += v.dump();
    return;
  }
  const bool list = v.is_array();
  if (levels == 0) {
    out += list ? "[...]" : "{...}";
    return;
  }
  out += list ? '[' : '{';
  for (auto it = v.begin(); it != v.end() && out.size() < kEnough; ++it) {
    if (it != v.begin()) out += ", ";
    if (!list) out += nlohmann::json(it.key()).dump() + ": ";
    preview(*it, levels - 1, out);
  }
  out += list ? ']' : '}';
}
}  // namespace

void badValue(const std::string& want, const nlohmann::json& v) {
  std::string shown;
  preview(v, 8, shown);
  if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
  throw FieldError("bad value " + shown + " (" + jsonKind(v) + "), expected " + want);
}

namespace {

float readFloat(const nlohmann::json& v) {
  if (!v.is_number()) badValue("float", v);
  double d = v.get<double>();
  // Checked while still a double, since converting a value beyond float's range is undefined: 1e39
  // throws here.
  if (d > 3.4028235e38 || d < -3.4028235e38) throw FieldError("float out of range: " + v.dump());
  return static_cast<float>(d);
}

std::vector<float> readFloats(const nlohmann::json& v, size_t n, const char* what) {
  // The count must match exactly: [1, 2] for a Vec3 throws, with `what` as the expected shape.
  if (!v.is_array() || v.size() != n) badValue(what, v);
  std::vector<float> out;
  for (auto& x : v) out.push_back(readFloat(x));
  return out;
}

}  // namespace

int readEnum(const nlohmann::json& v, const std::vector<std::pair<std::string, int>>& names, const char* typeName) {
  if (!v.is_string()) badValue("enumerator name", v);
  const auto name = v.get<std::string>();
  for (const auto& [n, value] : names)
    if (n == name) return value;
  throw FieldError("unknown enumerator \"" + name + "\" of " + typeName);
}

// Null gives nullptr, but an unresolved path or an object without a `cls` component throws.
// FieldTraits<Ref<C>> casts the result to C* with static_cast, so it must come from a lookup by
// `cls`.
Component* readComponentRef(const nlohmann::json& v, LoadContext& ctx, const ClassInfo& cls) {
  if (v.is_null()) return nullptr;
  if (!v.is_string()) badValue("object path of a component", v);
  const auto path = v.get<std::string>();
  Object* o = ctx.object(path);
  if (!o) throw FieldError("reference \"" + path + "\" does not resolve");
  Component* c = o->getComponent(cls);
  if (!c) throw FieldError("reference \"" + path + "\" has no " + cls.name);
  return c;
}

void readList(const nlohmann::json& v, const std::function<void(size_t)>& resize,
              const std::function<void(size_t, const nlohmann::json&)>& readItem) {
  if (!v.is_array()) badValue("list", v);
  // Sized first because readItem writes by index. The std::vector reader fills a temporary and
  // moves it out at the end, so a failed item leaves the field as it was.
  resize(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    try {
      readItem(i, v[i]);
    } catch (const FieldError& e) {
      throw FieldError("item " + std::to_string(i) + ": " + e.what());
    }
  }
}

void readObject(const nlohmann::json& v, const char* kind,
                const std::function<bool(const std::string&, const nlohmann::json&)>& readField) {
  if (!v.is_object()) badValue(kind, v);
  for (auto it = v.begin(); it != v.end(); ++it) {
    bool found = false;
    try {
      found = readField(it.key(), it.value());
    } catch (const FieldError& e) {
      // Prefixes pile up as the error climbs, for example "item 2: MaxValue: bad value "x" (a
      // text), expected float".
      throw FieldError(it.key() + ": " + e.what());
    }
    // Thrown outside the try, so the key isn't put in front of its own message. Keys missing from
    // the JSON are no error; their fields keep the value they had.
    if (!found) throw FieldError("unknown field \"" + it.key() + "\"");
  }
}

}  // namespace detail

using detail::badValue;
using detail::readFloat;
using detail::readFloats;
using json = nlohmann::json;

void FieldTraits<bool>::read(bool& out, const json& v, LoadContext&) {
  if (!v.is_boolean()) badValue(kind(), v);
  out = v.get<bool>();
}

void FieldTraits<int>::read(int& out, const json& v, LoadContext&) {
  // 3.0 is held as floating point and refused here. Size is left to jsonInt32, whose empty result
  // means the number does not fit.
  if (!v.is_number_integer()) badValue(kind(), v);
  auto x = jsonInt32(v);
  if (!x) throw FieldError("int out of range: " + v.dump());
  out = *x;
}

void FieldTraits<float>::read(float& out, const json& v, LoadContext&) { out = readFloat(v); }

void FieldTraits<std::string>::read(std::string& out, const json& v, LoadContext&) {
  if (!v.is_string()) badValue(kind(), v);
  out = v.get<std::string>();
}

void FieldTraits<std::optional<std::string>>::read(std::optional<std::string>& out, const json& v, LoadContext&) {
  // Null clears the optional, while "" sets it to an empty text, so the two stay distinct.
  if (v.is_null()) out.reset();
  else if (v.is_string()) out = v.get<std::string>();
  else badValue(kind(), v);
}

void FieldTraits<Vec2>::read(Vec2& out, const json& v, LoadContext&) {
  auto f = readFloats(v, 2, kind());
  out = Vec2(f[0], f[1]);
}

void FieldTraits<Vec3>::read(Vec3& out, const json& v, LoadContext&) {
  auto f = readFloats(v, 3, kind());
  out = Vec3(f[0], f[1], f[2]);
}

void FieldTraits<Quat>::read(Quat& out, const json& v, LoadContext&) {
  auto f = readFloats(v, 3, kind());
  out = eulerToQuat(Vec3(f[0], f[1], f[2]));
}

void FieldTraits<Color>::read(Color& out, const json& v, LoadContext&) {
  // Checked first because readFloats is given the list's own size and would accept any length. [1,
  // 0, 0] becomes {1, 0, 0, 1}.
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) badValue(kind(), v);
  auto f = readFloats(v, v.size(), kind());
  out = Color{f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
}

void FieldTraits<Ref<Object>>::read(Ref<Object>& out, const json& v, LoadContext& ctx) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_string()) badValue(kind(), v);
  Object* o = ctx.object(v.get<std::string>());
  if (!o) throw FieldError("reference \"" + v.get<std::string>() + "\" does not resolve");
  out.reset(o);
}

void FieldTraits<const Template*>::read(const Template*& out, const json& v, LoadContext& ctx) {
  if (v.is_null()) out = nullptr;
  else if (v.is_string()) out = ctx.templ(v.get<std::string>());
  else badValue(kind(), v);
}

// `fn` is the LoadContext method that looks the name up; its result is stored as returned.
#define ENGINE_ASSET_FIELD(Type, fn)                                         \
  void FieldTraits<Type*>::read(Type*& out, const json& v, LoadContext& ctx) { \
    if (v.is_null()) out = nullptr;                                          \
    else if (v.is_string()) out = ctx.fn(v.get<std::string>());             \
    else badValue(kind(), v);                                                \
  }
ENGINE_ASSET_FIELD(AudioClip, clip)
ENGINE_ASSET_FIELD(Sprite, sprite)
ENGINE_ASSET_FIELD(Material, material)
#undef ENGINE_ASSET_FIELD

void FieldTraits<Binding>::read(Binding& out, const json& v, LoadContext& ctx) {
  // The contains test must come before v["target"]: on a const json, operator[] with a missing key
  // is undefined behaviour.
  if (!v.is_object() || !v.contains("target") || !v["target"].is_string())
    throw FieldError("a binding needs {\"target\": path, \"method\": name} or {\"target\": path, \"show\": bool}");
  std::string path = v["target"].get<std::string>();
  Object* target = ctx.object(path);
  if (!target) throw FieldError("binding target \"" + path + "\" does not resolve");
  out.target.reset(target);
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it.key() != "target" && it.key() != "method" && it.key() != "arg" && it.key() != "show")
      throw FieldError("binding: unknown key \"" + it.key() + "\"");
  // With "show" present, "method" and "arg" are not read.
  if (v.contains("show")) {
    if (!v["show"].is_boolean()) throw FieldError("binding: \"show\" must be true or false");
    out.action = v["show"].get<bool>() ? Binding::Action::Show : Binding::Action::Hide;
    return;
  }
  if (!v.contains("method") || !v["method"].is_string()) throw FieldError("binding: \"method\" must be a text");
  out.action = Binding::Action::Call;
  out.method = v["method"].get<std::string>();
  // One component with the method is enough, so the target's components must exist before the
  // binding is read. Only the name is checked here; whether "arg" suits the method is decided at
  // the call, by the conversion in ClassDef::add.
  bool registered = false;
  for (auto& c : target->components()) registered = registered || c->classInfo().method(out.method);
  if (!registered)
    throw FieldError("binding to unregistered method \"" + out.method + "\" on \"" + path + "\"");
  if (v.contains("arg")) {
    const auto& a = v["arg"];
    out.hasArg = true;
    // Whole numbers are tested before is_number, which matches them too: 2 is stored as an int,
    // 2.0 as a float.
    if (a.is_boolean()) out.arg = a.get<bool>();
    else if (a.is_number_integer()) {
      auto x = jsonInt32(a);
      if (!x) throw FieldError("binding: \"arg\" out of range: " + a.dump());
      out.arg = *x;
    }
    else if (a.is_number()) out.arg = readFloat(a);
    else if (a.is_string()) out.arg = a.get<std::string>();
    else throw FieldError("binding: \"arg\" must be a bool, number or text");
  }
}

}  // namespace engine
