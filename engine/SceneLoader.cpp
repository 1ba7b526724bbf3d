/*
 * Turns parsed scene and template JSON into a StagedScene in two passes. SceneBuilder::build first
 * creates objects and components recursively, recording each object's path and queueing component
 * fields in pending_; fillFields then reads the queued fields, when references to any object of
 * the file can be looked up. The calls must therefore run build, fillFields, take. Template copies
 * are built by the same recursion, and their overrides are applied on top of the finished copy.
 * Value readers report a FieldError, which is rethrown as a SceneError naming the file and the
 * place in it.
 */
#include "engine/SceneLoader.h"

#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>

#include "engine/Fields.h"
#include "engine/Template.h"

namespace engine {

namespace {

using nlohmann::json;

// Where a reference written in a template file points in the file being built:
// paths that start with the template root's own name are moved under the
// copy's path. The file's own objects use no rewrite.
struct Scope {
  // Example: with from "Door" and to "Arena/Door2", "Door" becomes "Arena/Door2" and "Door/Handle"
  // becomes "Arena/Door2/Handle". "Doorway" is not matched, because the character after the prefix
  // must be a slash.
  std::string from;
  std::string to;
  std::string rewrite(const std::string& path) const {
    if (from.empty()) return path;
    if (path == from) return to;
    if (path.size() > from.size() && path.compare(0, from.size(), from) == 0 && path[from.size()] == '/')
      return to + path.substr(from.size());
    return std::string();  // a template reaches only its own objects
  }
};

// What field readers use to turn names into pointers. An object path that is not found gives
// nullptr and leaves the decision to the reader, while the asset and template lookups throw a
// FieldError, which the builder extends with the place in the file.
class FileContext : public LoadContext {
 public:
  FileContext(World& w) : world_(w) {}
  Object* object(const std::string& path) override {
    auto it = paths.find(scope.rewrite(path));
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
  Scope scope;  // of the fields being read

 private:
  World& world_;
};

// One component's fields, held back until the objects exist. `component` stays owned by its
// object, and `fields` points into the caller's JSON or a template's root, so that JSON must stay
// alive and unchanged until fillFields has run. The scope is held by value because the one made
// for a template copy is a temporary.
struct PendingFields {
  Component* component;
  const json* fields;
  std::string objectPath;
  Scope scope;
};

bool isOneOf(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

}  // namespace

class SceneBuilder {
 public:
  SceneBuilder(World& w, std::string file) : world_(w), file_(std::move(file)), ctx_(w) {}

  // Must not return: callers go on to use the pointer or JSON value they have just checked without
  // an else branch.
  [[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw SceneError(file_ + ": " + where + ": " + what);
  }

  // An OBJECT, or a template copy when it names a "template". `scope` maps the
  // references written in `j` (those of the enclosing template, if any).
  Object* build(const json& j, Object* parent, const std::string& parentPath, size_t index, const Scope& scope,
                const std::string* rename = nullptr) {
    // The name is not known to be valid yet, so errors up to that point identify the entry by
    // position, such as "object 0" or "Arena/[2]".
    std::string where = parentPath.empty() ? "object " + std::to_string(index) : parentPath + "/[" + std::to_string(index) + "]";
    if (!j.is_object()) fail(where, "an object must be a JSON object");
    // Branches off before the name check because a copy may leave out its name and take the
    // template root's.
    if (j.contains("template")) return buildCopy(j, parent, parentPath, where, scope);
    if (!j.contains("name") || !j["name"].is_string()) fail(where, "an object needs a \"name\" text");
    std::string name = rename ? *rename : j["name"].get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    // Unknown keys are errors, so a misspelt property is reported instead of silently keeping its
    // default.
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!isOneOf(it.key(), {"name", "tag", "shown", "position", "rotation", "scale", "anchoredPosition",
                              "rect", "components", "children"}))
        fail("object " + path, "unknown key \"" + it.key() + "\"");
    auto obj = std::make_unique<Object>(world_, name);
    Object* o = obj.get();
    // Staged before its children are built, which gives the depth-first order. `o` stays valid
    // when the vector grows, since only the owning pointers move; parent, child and root links are
    // plain pointers that own nothing.
    staged_.objects.push_back(std::move(obj));
    if (parent) {
      o->parent_ = parent;
      parent->children_.push_back(o);
    } else {
      staged_.roots.push_back(o);
    }
    // The key is the path after any renaming, which is why references written inside a template
    // have to pass through Scope::rewrite before the lookup.
    ctx_.paths.emplace(path, o);
    applyProperties(*o, j, path);
    if (j.contains("components")) addComponents(*o, j["components"], path, scope);
    if (j.contains("children")) addChildren(*o, j["children"], path, scope);
    return o;
  }

  // "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "anchor": [x, y] (both),
  //          "pivot": [x, y], "size": [w, h]}
  void readRect(Object& o, const json& r, const std::string& path) {
    if (!r.is_object()) fail("object " + path, "\"rect\" must be an object");
    // Starts from the defaults, not from the object's present rect. An override that gives only
    // "size" thus also resets the anchors and pivot of the template's rect.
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
      // nlohmann::json walks object keys in sorted order, so "anchor" comes before "anchorMax" and
      // "anchorMin" wherever they stand in the file. An explicit min or max therefore wins over
      // the shared value.
      if (out == &both) rect.anchorMin = rect.anchorMax = both;
    }
    o.rect_ = rect;
    o.hasRect_ = true;
  }

  // Second pass, run once after all build calls. Entries are read in the order they were queued; a
  // copy's overrides are queued after the template's own fields for the same component, so the
  // later read replaces the earlier value.
  void fillFields() {
    for (auto& p : pending_) {
      const ClassInfo& info = p.component->classInfo();
      // References resolve in the scope of the text they were written in, which can differ from
      // one entry to the next.
      ctx_.scope = p.scope;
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
    // Later reads through ctx(), such as the fog values, belong to the file itself and must not
    // inherit the last component's scope.
    ctx_.scope = {};
  }

  StagedScene take() { return std::move(staged_); }
  FileContext& ctx() { return ctx_; }
  // The template being checked, so that it cannot place a copy of itself.
  void enterTemplate(const std::string& path) { templates_.push_back(path); }

 private:
  // tag, shown and the transform of an object entry or of a copy's override.
  void applyProperties(Object& o, const json& j, const std::string& path) {
    // Returns false when the key is absent, so the caller leaves the object's present value alone.
    // That lets the same code fill a new object and override a built copy, and it keeps `v`,
    // shared by several keys below, from carrying a position into the scale.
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
    if (value("tag", tag)) o.tag_ = tag;
    bool shown = true;
    if (value("shown", shown)) o.shown_ = shown;
    Vec3 v;
    if (value("position", v)) o.localPosition_ = v;
    Quat q;
    if (value("rotation", q)) o.localRotation_ = q;
    if (value("scale", v)) o.localScale_ = v;
    if (j.contains("anchoredPosition")) {
      // [x, y] or [x, y, z]
      const json& a = j["anchoredPosition"];
      Vec2 xy;
      // Exactly two elements are read as a Vec2 with z set to 0, so [10, 20] gives (10, 20, 0).
      // Everything else goes to the Vec3 reader, which also produces the error for a malformed
      // value.
      if (a.is_array() && a.size() == 2 && value("anchoredPosition", xy)) o.anchored_ = Vec3(xy.x, xy.y, 0);
      else if (value("anchoredPosition", v)) o.anchored_ = v;
    }
    if (j.contains("rect")) readRect(o, j["rect"], path);
  }

  // Creates the components at once but only queues their fields, since a field may refer to an
  // object that comes later in the file.
  void addComponents(Object& o, const json& list, const std::string& path, const Scope& scope) {
    if (!list.is_array()) fail("object " + path, "\"components\" must be a list");
    for (const auto& cj : list) {
      if (!cj.is_object() || !cj.contains("class") || !cj["class"].is_string())
        fail("object " + path, "a component needs a \"class\" text");
      std::string cls = cj["class"].get<std::string>();
      const ClassInfo* info = Registry::instance().find(cls);
      if (!info) fail("object " + path, "unknown class \"" + cls + "\"");
      // A registered class without a create function can be found by name but not placed on an
      // object.
      if (!info->create) fail("object " + path, "class \"" + cls + "\" cannot be instantiated");
      for (auto it = cj.begin(); it != cj.end(); ++it)
        if (!isOneOf(it.key(), {"class", "enabled", "fields"}))
          fail("object " + path + ", component " + cls, "unknown key \"" + it.key() + "\"");
      auto c = info->create();
      c->object_ = &o;
      if (cj.contains("enabled")) {
        if (!cj["enabled"].is_boolean()) fail("object " + path + ", component " + cls, "\"enabled\" must be true or false");
        c->enabled_ = cj["enabled"].get<bool>();
      }
      if (cj.contains("fields")) {
        if (!cj["fields"].is_object()) fail("object " + path + ", component " + cls, "\"fields\" must be an object");
        // The raw pointer stays good after the move into components_ below, because the component
        // itself does not change address.
        pending_.push_back({c.get(), &cj["fields"], path, scope});
      }
      o.components_.push_back(std::move(c));
    }
  }

  // `first` only shifts the index used in error labels. For a copy whose template brought two
  // children, the first added child is reported as "[2]".
  void addChildren(Object& o, const json& list, const std::string& path, const Scope& scope, size_t first = 0) {
    if (!list.is_array()) fail("object " + path, "\"children\" must be a list");
    size_t i = first;
    for (const auto& ch : list) build(ch, &o, path, i++, scope);
  }

  // A copy of a template with its overrides; see SceneLoader.h.
  Object* buildCopy(const json& j, Object* parent, const std::string& parentPath, const std::string& where,
                    const Scope& scope) {
    if (!j["template"].is_string()) fail(where, "\"template\" must be a template path");
    const std::string tpath = j["template"].get<std::string>();
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!isOneOf(it.key(), {"template", "name", "tag", "shown", "position", "rotation", "scale",
                              "anchoredPosition", "rect", "fields", "objects", "components", "children"}))
        fail(where + " (template \"" + tpath + "\")", "unknown key \"" + it.key() + "\"");
    if (j.contains("name") && !j["name"].is_string()) fail(where, "\"name\" must be a text");
    // templates_ holds the templates now being expanded, outermost first. Finding this one among
    // them means it contains itself, directly or through others, and expanding it would recurse
    // without end. Placing the same template twice side by side is fine, as the first has been
    // popped by then.
    for (const auto& t : templates_)
      if (t == tpath) fail(where, "template \"" + tpath + "\" places a copy of itself");
    const Template* t = world_.getTemplate(tpath);
    if (!t) {
      // An empty reason is taken to mean that the template is unknown; otherwise the reason is
      // passed on in the message.
      std::string why = world_.templateError(tpath);
      fail(where, why.empty() ? "unknown template \"" + tpath + "\"" : "faulty template \"" + tpath + "\": " + why);
    }
    const json& root = t->root;
    if (!root.contains("name") || !root["name"].is_string())
      fail(where, "template \"" + tpath + "\" must have a named object at its root to be placed as a copy");
    // References inside the template start with its root's own name, while the copy may be called
    // something else and sit below a parent. For a root "Door" placed as "Door2" under "Arena",
    // the scope maps "Door" to "Arena/Door2".
    const std::string ownName = root["name"].get<std::string>();
    const std::string name = j.contains("name") ? j["name"].get<std::string>() : ownName;
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;

    // Pushed only while the template's own content is built. Children that the copy adds later
    // belong to the enclosing file, so they are checked without this entry.
    templates_.push_back(tpath);
    Object* o = build(root, parent, parentPath, 0, Scope{ownName, path}, &name);
    templates_.pop_back();

    // Runs after the build so that the copy's values replace the template's; properties not given
    // here keep what the template set.
    applyProperties(*o, j, path);
    if (j.contains("objects")) {
      const json& objs = j["objects"];
      if (!objs.is_object()) fail("object " + path, "\"objects\" must map paths below the copy to properties");
      for (auto it = objs.begin(); it != objs.end(); ++it) {
        const std::string sub = path + "/" + it.key();
        // Only objects that came with the template can be reached here, as the copy's own
        // "children" are added further down.
        Object* d = o->child(it.key());
        if (!d) fail("object " + path, "template \"" + tpath + "\" has no object \"" + it.key() + "\"");
        if (!it.value().is_object()) fail("object " + sub, "overrides must be an object");
        for (auto k = it.value().begin(); k != it.value().end(); ++k)
          if (!isOneOf(k.key(), {"tag", "shown", "position", "rotation", "scale", "anchoredPosition", "rect"}))
            fail("object " + sub, "unknown key \"" + k.key() + "\"");
        applyProperties(*d, it.value(), sub);
      }
    }
    if (j.contains("fields")) {
      const json& fields = j["fields"];
      if (!fields.is_object()) fail("object " + path, "\"fields\" must map \"Class\" or \"path:Class\" to fields");
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& key = it.key();
        // Splits at the last colon. "Body/Gun:Weapon" gives the object path "Body/Gun" and the
        // class "Weapon"; a key without a colon names a class on the copy's root.
        const size_t colon = key.rfind(':');
        const std::string sub = colon == std::string::npos ? "" : key.substr(0, colon);
        const std::string cls = colon == std::string::npos ? key : key.substr(colon + 1);
        const std::string subPath = sub.empty() ? path : path + "/" + sub;
        Object* d = sub.empty() ? o : o->child(sub);
        if (!d) fail("object " + path, "template \"" + tpath + "\" has no object \"" + sub + "\"");
        Component* found = nullptr;
        int count = 0;
        // The whole list is counted, not just searched for the first match, because a class name
        // cannot tell two components of that class apart.
        for (auto& c : d->components_)
          if (c->classInfo().name == cls) {
            if (!found) found = c.get();
            ++count;
          }
        if (!found) fail("object " + subPath, "no component " + cls + " to override");
        if (count > 1) fail("object " + subPath, std::to_string(count) + " components " + cls + ": the override is ambiguous");
        if (!it.value().is_object()) fail("object " + subPath + ", component " + cls, "\"fields\" must be an object");
        // Queued with the enclosing scope, not the template's: override values are written in the
        // placing file and refer to its objects.
        pending_.push_back({found, &it.value(), subPath, scope});
      }
    }
    // Additions come after the overrides on purpose of order: an added component of a class the
    // template already has would otherwise make a "fields" key for that class ambiguous.
    if (j.contains("components")) addComponents(*o, j["components"], path, scope);
    if (j.contains("children")) addChildren(*o, j["children"], path, scope, o->children_.size());
    return o;
  }

  World& world_;
  std::string file_;
  FileContext ctx_;
  StagedScene staged_;
  std::vector<PendingFields> pending_;
  std::vector<std::string> templates_;
};

// Reads the whole text before parsing, so an empty file is reported as invalid JSON just like a
// malformed one. `what` is only the kind of file named in the message.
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
    for (const auto& o : scene["objects"]) b.build(o, nullptr, "", i++, {});
  }
  // Has to wait until the last top-level object is built, since a field in the first may refer to
  // one in the last.
  b.fillFields();
  StagedScene staged = b.take();
  if (scene.contains("fog")) {
    const json& f = scene["fog"];
    if (!f.is_object()) throw SceneError(file + ": \"fog\" must be an object");
    try {
      // Keys that are left out keep the defaults of the staged fog. The unknown-key error is
      // thrown as a FieldError so that the catch below gives it the same prefix as a bad value.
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

StagedScene SceneLoader::loadObject(World& world, const json& object, const std::string& file,
                                    const std::string& templatePath) {
  SceneBuilder b(world, file);
  // Registered before the build, so that a copy of this same template anywhere below its root is
  // rejected. With an empty path nothing is registered.
  if (!templatePath.empty()) b.enterTemplate(templatePath);
  b.build(object, nullptr, "", 0, {});
  b.fillFields();
  return b.take();
}

}  // namespace engine
