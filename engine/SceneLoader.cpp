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
  FileContext(World& w) : world_(w) {}
  Object* object(const std::string& path) override {
    auto it = paths.find(path);
    return it == paths.end() ? nullptr : it->second;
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

  std::map<std::string, Object*> paths;

 private:
  World& world_;
};

struct PendingFields {
  Component* component;
  const json* fields;
  std::string objectPath;
};

}  // namespace

class SceneBuilder {
 public:
  SceneBuilder(World& w, std::string file) : world_(w), file_(std::move(file)), ctx_(w) {}

  [[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw SceneError(file_ + ": " + where + ": " + what);
  }

  Object* build(const json& j, Object* parent, const std::string& parentPath, size_t index) {
    std::string where = parentPath.empty() ? "object " + std::to_string(index) : parentPath + "/[" + std::to_string(index) + "]";
    if (!j.is_object()) fail(where, "an object must be a JSON object");
    if (!j.contains("name") || !j["name"].is_string()) fail(where, "an object needs a \"name\" text");
    std::string name = j["name"].get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    static const char* known[] = {"name", "tag", "shown", "position", "rotation", "scale", "anchoredPosition",
                                  "rect", "components", "children"};
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool ok = false;
      for (const char* k : known) ok = ok || it.key() == k;
      if (!ok) fail("object " + path, "unknown key \"" + it.key() + "\"");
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
    ctx_.paths.emplace(path, o);
    auto value = [&](const char* key, auto& out) {
      if (!j.contains(key)) return false;
      try {
        FieldTraits<std::remove_reference_t<decltype(out)>>::read(out, j[key], ctx_);
      } catch (const FieldError& e) {
        fail("object " + path, std::string("\"") + key + "\": " + e.what());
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
    if (j.contains("anchoredPosition")) {
      // [x, y] or [x, y, z]
      const json& a = j["anchoredPosition"];
      Vec2 xy;
      if (a.is_array() && a.size() == 2 && value("anchoredPosition", xy)) o->anchored_ = Vec3(xy.x, xy.y, 0);
      else if (value("anchoredPosition", v)) o->anchored_ = v;
    }
    if (j.contains("rect")) readRect(*o, j["rect"], path);
    if (j.contains("components")) {
      if (!j["components"].is_array()) fail("object " + path, "\"components\" must be a list");
      for (const auto& cj : j["components"]) {
        if (!cj.is_object() || !cj.contains("class") || !cj["class"].is_string())
          fail("object " + path, "a component needs a \"class\" text");
        std::string cls = cj["class"].get<std::string>();
        const ClassInfo* info = Registry::instance().find(cls);
        if (!info) fail("object " + path, "unknown class \"" + cls + "\"");
        if (!info->create) fail("object " + path, "class \"" + cls + "\" cannot be instantiated");
        for (auto it = cj.begin(); it != cj.end(); ++it)
          if (it.key() != "class" && it.key() != "enabled" && it.key() != "fields")
            fail("object " + path + ", component " + cls, "unknown key \"" + it.key() + "\"");
        auto c = info->create();
        c->object_ = o;
        if (cj.contains("enabled")) {
          if (!cj["enabled"].is_boolean()) fail("object " + path + ", component " + cls, "\"enabled\" must be true or false");
          c->enabled_ = cj["enabled"].get<bool>();
        }
        if (cj.contains("fields")) {
          if (!cj["fields"].is_object()) fail("object " + path + ", component " + cls, "\"fields\" must be an object");
          pending_.push_back({c.get(), &cj["fields"], path});
        }
        o->components_.push_back(std::move(c));
      }
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) fail("object " + path, "\"children\" must be a list");
      size_t i = 0;
      for (const auto& ch : j["children"]) build(ch, o, path, i++);
    }
    return o;
  }

  // "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "anchor": [x, y] (both),
  //          "pivot": [x, y], "size": [w, h]}
  void readRect(Object& o, const json& r, const std::string& path) {
    if (!r.is_object()) fail("object " + path, "\"rect\" must be an object");
    RectLayout rect;
    for (auto it = r.begin(); it != r.end(); ++it) {
      Vec2* out = nullptr;
      Vec2 both;
      if (it.key() == "anchorMin") out = &rect.anchorMin;
      else if (it.key() == "anchorMax") out = &rect.anchorMax;
      else if (it.key() == "anchor") out = &both;
      else if (it.key() == "pivot") out = &rect.pivot;
      else if (it.key() == "size") out = &rect.size;
      else fail("object " + path, "\"rect\": unknown key \"" + it.key() + "\"");
      try {
        FieldTraits<Vec2>::read(*out, it.value(), ctx_);
      } catch (const FieldError& e) {
        fail("object " + path, "\"rect\": \"" + it.key() + "\": " + e.what());
      }
      if (out == &both) rect.anchorMin = rect.anchorMax = both;
    }
    o.rect_ = rect;
    o.hasRect_ = true;
  }

  void fillFields() {
    for (auto& p : pending_) {
      const ClassInfo& info = p.component->classInfo();
      for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        std::string where = "object " + p.objectPath + ", component " + info.name + ", field " + it.key();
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
    for (const auto& o : scene["objects"]) b.build(o, nullptr, "", i++);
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
  b.build(object, nullptr, "", 0);
  b.fillFields();
  return b.take();
}

}  // namespace engine
