#include "engine/SceneLoader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/Fields.h"

namespace engine {

namespace {

using nlohmann::json;

class FileContext : public LoadContext {
 public:
  FileContext(World& w, const std::vector<Object*>& roots) : world_(w), roots_(roots) {}
  // Walks the path from the file's roots, one name a step; a step that names
  // two siblings is an error, never a silent first match.
  Object* object(const std::string& path) override {
    const std::vector<Object*>* level = &roots_;
    Object* found = nullptr;
    size_t from = 0;
    while (true) {
      size_t slash = path.find('/', from);
      std::string_view part = std::string_view(path).substr(from, slash == std::string::npos ? slash : slash - from);
      Object* next = nullptr;
      for (Object* o : *level) {
        if (o->name() != part) continue;
        if (next)
          throw FieldError("reference \"" + path + "\" is ambiguous: " +
                           (found ? "\"" + found->path() + "\" has" : std::string("the file has")) +
                           " two objects named \"" + std::string(part) + "\"");
        next = o;
      }
      if (!next) return nullptr;
      found = next;
      if (slash == std::string::npos) return found;
      level = &found->children();
      from = slash + 1;
    }
  }
  const Template* templ(const std::string& path) override {
    const Template* t = world_.getTemplate(path);
    if (!t) throw FieldError("unknown or faulty template \"" + path + "\"");
    return t;
  }
  AudioClip* clip(const std::string& name) override {
    if (auto* c = world_.assets().findClip(name)) return c;
    throw FieldError("unknown clip \"" + name + "\"");
  }
  Sprite* sprite(const std::string& name) override {
    if (auto* s = world_.assets().findSprite(name)) return s;
    throw FieldError("unknown sprite \"" + name + "\"");
  }
  Material* material(const std::string& name) override {
    if (auto* m = world_.assets().findMaterial(name)) return m;
    throw FieldError("unknown material \"" + name + "\"");
  }
  World& world() override { return world_; }

 private:
  World& world_;
  const std::vector<Object*>& roots_;
};

struct PendingFields {
  Component* component;
  const json* fields;
};

}  // namespace

class SceneBuilder {
 public:
  SceneBuilder(World& w, std::string file) : world_(w), file_(std::move(file)), ctx_(w, staged_.roots) {}

  [[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw SceneError(file_ + ": " + where + ": " + what);
  }

  // Objects nest at most this deep (a root is at depth 1).
  static constexpr int kMaxDepth = SceneLoader::kMaxObjectDepth;

  // Paths are made only for messages, so a deep file costs no more than its size.
  Object* build(const json& j, Object* parent, int depth, size_t index) {
    auto where = [&] {
      return parent ? "object " + parent->path() + "/[" + std::to_string(index) + "]" : "object " + std::to_string(index);
    };
    if (depth > kMaxDepth) fail(where(), "objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!j.is_object()) fail(where(), "an object must be a JSON object");
    if (!j.contains("name") || !j["name"].is_string()) fail(where(), "an object needs a \"name\" text");
    std::string name = j["name"].get<std::string>();
    static const char* known[] = {"name", "tag", "shown", "position", "rotation", "scale", "anchoredPosition",
                                  "components", "children"};
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool ok = false;
      for (const char* k : known) ok = ok || it.key() == k;
      if (!ok) fail(where(), "unknown key \"" + it.key() + "\"");
    }
    auto obj = std::make_unique<Object>(world_, name);
    Object* o = obj.get();
    staged_.objects.push_back(std::move(obj));
    if (parent) {
      o->parent_ = parent;
      parent->children_.push_back(o);
    } else {
      staged_.roots.push_back(o);
    }
    auto here = [o] { return "object " + o->path(); };
    auto value = [&](const char* key, auto& out) {
      if (!j.contains(key)) return false;
      try {
        FieldTraits<std::remove_reference_t<decltype(out)>>::read(out, j[key], ctx_);
      } catch (const FieldError& e) {
        fail(here(), std::string("\"") + key + "\": " + e.what());
      }
      return true;
    };
    std::string tag;
    if (value("tag", tag)) o->tag_ = tag;
    bool shown = true;
    if (value("shown", shown)) o->shown_ = shown;
    Vec3 v;
    if (value("position", v)) o->localPosition_ = v;
    Quat q;
    if (value("rotation", q)) o->localRotation_ = q;
    if (value("scale", v)) o->localScale_ = v;
    if (value("anchoredPosition", v)) o->anchored_ = v;
    if (j.contains("components")) {
      if (!j["components"].is_array()) fail(here(), "\"components\" must be a list");
      for (const auto& cj : j["components"]) {
        if (!cj.is_object() || !cj.contains("class") || !cj["class"].is_string())
          fail(here(), "a component needs a \"class\" text");
        std::string cls = cj["class"].get<std::string>();
        const ClassInfo* info = Registry::instance().find(cls);
        if (!info) fail(here(), "unknown class \"" + cls + "\"");
        if (!info->create) fail(here(), "class \"" + cls + "\" cannot be instantiated");
        for (auto it = cj.begin(); it != cj.end(); ++it)
          if (it.key() != "class" && it.key() != "enabled" && it.key() != "fields")
            fail(here() + ", component " + cls, "unknown key \"" + it.key() + "\"");
        auto c = info->create();
        c->object_ = o;
        if (cj.contains("enabled")) {
          if (!cj["enabled"].is_boolean()) fail(here() + ", component " + cls, "\"enabled\" must be true or false");
          c->enabled_ = cj["enabled"].get<bool>();
        }
        if (cj.contains("fields")) {
          if (!cj["fields"].is_object()) fail(here() + ", component " + cls, "\"fields\" must be an object");
          pending_.push_back({c.get(), &cj["fields"]});
        }
        o->components_.push_back(std::move(c));
      }
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) fail(here(), "\"children\" must be a list");
      size_t i = 0;
      for (const auto& ch : j["children"]) build(ch, o, depth + 1, i++);
    }
    return o;
  }

  void fillFields() {
    for (auto& p : pending_) {
      const ClassInfo& info = p.component->classInfo();
      for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        std::string where = "object " + p.component->object().path() + ", component " + info.name + ", field " + it.key();
        const FieldInfo* f = info.field(it.key());
        if (!f) fail(where, "unknown field");
        try {
          f->read(*p.component, it.value(), ctx_);
        } catch (const FieldError& e) {
          fail(where, e.what());
        }
      }
    }
  }

  StagedScene take() { return std::move(staged_); }
  FileContext& ctx() { return ctx_; }

 private:
  World& world_;
  std::string file_;
  FileContext ctx_;
  StagedScene staged_;
  std::vector<PendingFields> pending_;
};

json SceneLoader::readFile(const std::string& path, const std::string& what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneError(what + " file " + path + ": cannot be opened");
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    return json::parse(ss.str());
  } catch (const json::parse_error& e) {
    throw SceneError(what + " file " + path + ": not valid JSON: " + e.what());
  }
}

StagedScene SceneLoader::loadScene(World& world, const json& scene, const std::string& file) {
  if (!scene.is_object()) throw SceneError(file + ": a scene must be a JSON object");
  for (auto it = scene.begin(); it != scene.end(); ++it)
    if (it.key() != "objects" && it.key() != "fog") throw SceneError(file + ": unknown key \"" + it.key() + "\"");
  SceneBuilder b(world, file);
  if (scene.contains("objects")) {
    if (!scene["objects"].is_array()) throw SceneError(file + ": \"objects\" must be a list");
    size_t i = 0;
    for (const auto& o : scene["objects"]) b.build(o, nullptr, 1, i++);
  }
  b.fillFields();
  StagedScene staged = b.take();
  if (scene.contains("fog")) {
    const json& f = scene["fog"];
    if (!f.is_object()) throw SceneError(file + ": \"fog\" must be an object");
    try {
      for (auto it = f.begin(); it != f.end(); ++it) {
        if (it.key() == "enabled") FieldTraits<bool>::read(staged.fog.enabled, it.value(), b.ctx());
        else if (it.key() == "color") FieldTraits<Color>::read(staged.fog.color, it.value(), b.ctx());
        else if (it.key() == "density") FieldTraits<float>::read(staged.fog.density, it.value(), b.ctx());
        else throw FieldError("unknown key \"" + it.key() + "\"");
      }
    } catch (const FieldError& e) {
      throw SceneError(file + ": fog: " + e.what());
    }
  }
  return staged;
}

StagedScene SceneLoader::loadObject(World& world, const json& object, const std::string& file) {
  SceneBuilder b(world, file);
  b.build(object, nullptr, 1, 0);
  b.fillFields();
  return b.take();
}

}  // namespace engine
