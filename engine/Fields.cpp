/*
 * Holds the field readers that need the full Object class or are shared by the templates in the
 * header. A reader checks the JSON kind first, then resolves paths through the LoadContext, and
 * throws FieldError on a mismatch, which the list and value-class readers prefix with the item or
 * key on its way out. badValue builds the common message from a shortened preview of the value.
 */
#include "engine/Fields.h"

#include "engine/Object.h"

namespace engine {

void FieldTraits<Ref<Object>>::read(Ref<Object>& out, const nlohmann::json& v, LoadContext& ctx) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_string()) detail::badValue(kind(), v);
  Object* o = ctx.object(v.get<std::string>());
  if (!o) throw FieldError("reference \"" + v.get<std::string>() + "\" does not resolve");
  out.reset(o);
}

}  // namespace engine

namespace engine::detail {

Component* componentOn(Object* object, const ClassInfo& cls) { return object ? object->getComponent(cls) : nullptr; }

std::string jsonKind(const nlohmann::json& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "a bool";
  // Tested ahead of is_number, which is true for whole numbers as well.
  if (v.is_number_integer()) return "a whole number";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "a text";
  if (v.is_array()) return "a list";
  return "an object";
}

namespace {
// The start of a value for a message: lists and objects only a few levels
// and items deep, however deep the value.
void preview(const nlohmann::json& v, int levels, std::string& out) {
  // Every level appends to the same text, so reaching this length ends the loops of all open
  // levels; a single long string is still written whole and is cut in badValue.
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
  // 57 characters plus the three dots make exactly 60.
  if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
  throw FieldError("bad value " + shown + " (" + jsonKind(v) + "), expected " + want);
}

float readFloat(const nlohmann::json& v) {
  if (!v.is_number()) badValue("float", v);
  double d = v.get<double>();
  // Checked while still a double, so 1e39 is refused here instead of reaching the narrowing cast.
  if (d > 3.4028235e38 || d < -3.4028235e38) throw FieldError("float out of range: " + v.dump());
  return static_cast<float>(d);
}

std::vector<float> readFloats(const nlohmann::json& v, size_t n, const char* what) {
  if (!v.is_array() || v.size() != n) badValue(what, v);
  std::vector<float> out;
  for (auto& x : v) out.push_back(readFloat(x));
  return out;
}

void readBinding(Binding& out, const nlohmann::json& v, LoadContext& ctx) {
  if (!v.is_object() || !v.contains("target") || !v["target"].is_string())
    throw FieldError("a binding needs {\"target\": path, \"method\": name} or {\"target\": path, \"show\": bool}");
  std::string path = v["target"].get<std::string>();
  Object* target = ctx.object(path);
  if (!target) throw FieldError("binding target \"" + path + "\" does not resolve");
  out.target.reset(target);
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it.key() != "target" && it.key() != "method" && it.key() != "arg" && it.key() != "show")
      throw FieldError("binding: unknown key \"" + it.key() + "\"");
  // A present "show" settles the action, so "method" and "arg" beside it pass the key check but
  // are not read.
  if (v.contains("show")) {
    if (!v["show"].is_boolean()) throw FieldError("binding: \"show\" must be true or false");
    out.action = v["show"].get<bool>() ? Binding::Action::Show : Binding::Action::Hide;
    return;
  }
  if (!v.contains("method") || !v["method"].is_string()) throw FieldError("binding: \"method\" must be a text");
  out.action = Binding::Action::Call;
  out.method = v["method"].get<std::string>();
  // The components must already be on the target when the binding is read, since the name is
  // looked up in their classes; one component that knows it is enough.
  bool registered = false;
  for (auto& c : target->components()) registered = registered || c->classInfo().method(out.method);
  if (!registered)
    throw FieldError("binding to unregistered method \"" + out.method + "\" on \"" + path + "\"");
  if (v.contains("arg")) {
    const auto& a = v["arg"];
    out.hasArg = true;
    // Whole numbers are tested before numbers in general, so 2 becomes an int argument and 2.5 a
    // float.
    if (a.is_boolean()) out.arg = a.get<bool>();
    else if (a.is_number_integer()) out.arg = static_cast<int>(a.get<int64_t>());
    else if (a.is_number()) out.arg = readFloat(a);
    else if (a.is_string()) out.arg = a.get<std::string>();
    else throw FieldError("binding: \"arg\" must be a bool, number or text");
  }
}

}  // namespace engine::detail
