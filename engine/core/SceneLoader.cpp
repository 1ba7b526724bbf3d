/*
 * Turns parsed scene or template JSON into detached objects that are handed over only when the
 * whole file has been read. SceneBuilder works in two passes: build() makes the object tree with
 * its components and queues each component's field JSON, then fillFields() reads the queue, when
 * every object a reference may name exists. FileContext serves the field readers, resolving object
 * paths in the scope of the entry being read. Placed templates go through the same build(), with a
 * Scope that leads their own references into the copy. Any error is thrown, and the half-built
 * objects are freed with the builder.
 */
#include "engine/core/JsonFile.h"
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Template.h"

namespace engine {

namespace {

using nlohmann::json;

// Walks a path ("Arena/Spot") down from the objects of one level, one name a
// step. A step that names two siblings is an error, never a silent first match.
Object* walk(const std::vector<Object*>& top, std::string_view path, const std::string& written) {
  // Each round matches one path part against one level. "Arena/Spot" finds Arena among the top
  // objects, then looks for "Spot" in Arena's children. The whole level is scanned even after a
  // match, since that is how a second sibling of the same name is noticed.
  const std::vector<Object*>* level = &top;
  Object* found = nullptr;
  while (true) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    Object* next = nullptr;
    for (Object* o : *level) {
      if (o->name() != part) continue;
      if (next)
        throw FieldError("reference \"" + written + "\" is ambiguous: " +
                         (found ? "\"" + found->path() + "\" has" : std::string("the file has")) +
                         " two objects named \"" + std::string(part) + "\"");
      next = o;
    }
    // A missing step gives nullptr rather than an error; the callers decide whether that is a
    // fault.
    if (!next) return nullptr;
    found = next;
    if (slash == std::string_view::npos) return found;
    level = &found->children();
    path.remove_prefix(slash + 1);
  }
}

// Where a reference written in a template file points in the file being built:
// paths that start with the template root's own name lead into the copy. The
// file's own objects use no scope (`from` empty).
struct Scope {
  // The root name as the template file writes it, not the name given to the copy.
  std::string from;
  Object* to = nullptr;  // the copy's root; nullptr while it is being made
};

class FileContext : public LoadContext {
 public:
  // Keeps a reference to the builder's root list, not a copy, so roots staged after this
  // constructor are found as well.
  FileContext(World& w, const std::vector<Object*>& roots) : world_(w), roots_(roots) {}
  Object* object(const std::string& path) override {
    // Empty scope: the path belongs to the file itself and starts at its roots.
    if (scope.from.empty()) return walk(roots_, path, path);
    if (!scope.to) return nullptr;
    if (path == scope.from) return scope.to;
    // The character after the prefix must be a slash, so that only whole names match. With `from`
    // "Creature", "Creature/Label" looks up "Label" below the copy, while "Creature2/Label" has
    // the same first letters but is not in scope.
    if (path.size() > scope.from.size() && path.compare(0, scope.from.size(), scope.from) == 0 &&
        path[scope.from.size()] == '/')
      return walk(scope.to->children(), std::string_view(path).substr(scope.from.size() + 1), path);
    return nullptr;  // a template reaches only its own objects
  }
  const Template* templ(const std::string& path) override {
    const Template* t = world_.getTemplate(path);
    if (!t) throw FieldError("unknown or faulty template \"" + path + "\"");
    return t;
  }
  // Unlike object(), the asset lookups throw on an unknown name, so a reader that gets a pointer
  // back from them need not test it.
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

  Scope scope;  // of the fields being read

 private:
  World& world_;
  const std::vector<Object*>& roots_;
};

// One component's field values, waiting for fillFields(). The JSON is pointed to, not copied, so
// the scene or template it lies in must stay alive and unchanged until then. The component pointer
// stays good because the object owning the component is already staged.
struct PendingFields {
  Component* component;
  const json* fields;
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
  SceneBuilder(World& w, std::string file) : world_(w), file_(std::move(file)), ctx_(w, staged_.roots) {}

  [[noreturn]] void fail(const std::string& where, const std::string& what) {
    // Names and keys come from the file: a long one is cut, never printed whole.
    throw SceneError(cutForMessage(file_, 300) + ": " + cutForMessage(where, 300) + ": " + cutForMessage(what, 600));
  }

  // Objects nest at most this deep (a root is at depth 1), copies' objects included.
  static constexpr int kMaxDepth = SceneLoader::kMaxObjectDepth;

  // An OBJECT, or a template copy when it names a "template". `scope` maps the
  // references written in `j` (those of the enclosing template, if any); a
  // copy's root (`rename` given) becomes its scope's target. Paths are made
  // only for messages, so a deep file costs no more than its size.
  Object* build(const json& j, Object* parent, int depth, size_t index, const Scope& scope,
                const std::string* rename = nullptr) {
    auto where = [&] {
      return parent ? "object " + parent->path() + "/[" + std::to_string(index) + "]" : "object " + std::to_string(index);
    };
    // Checked on entry, before any recursion, so a deep file stops here: depth 64 still builds, 65
    // is refused. A copy's objects go through the same check at the depth where they are placed.
    if (depth > kMaxDepth) fail(where(), "objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!j.is_object()) fail(where(), "an object must be a JSON object");
    // Must come before the name check, because a copy may leave out its name and take that of the
    // template's root.
    if (j.contains("template")) return buildCopy(j, parent, depth, where(), scope);
    if (!j.contains("name") || !j["name"].is_string()) fail(where(), "an object needs a \"name\" text");
    std::string name = rename ? *rename : j["name"].get<std::string>();
    auto unknownKey = [&](const std::string& key) {
      fail((parent ? "object " + parent->path() + "/" : std::string("object ")) + name, "unknown key \"" + key + "\"");
    };
    // A misspelt key stops the load instead of being silently ignored.
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!isOneOf(it.key(), {"name", "tag", "shown", "position", "rotation", "scale", "anchoredPosition",
                              "rect", "components", "children"}))
        unknownKey(it.key());
    auto obj = std::make_unique<Object>(world_, name);
    Object* o = obj.get();
    // Staged before its children are built, which gives the depth-first order with parents ahead
    // of their children. The raw pointer `o` survives growth of the list, as only the unique_ptr
    // moves.
    staged_.objects.push_back(std::move(obj));
    if (parent) {
      o->parent_ = parent;
      parent->children_.push_back(o);
    } else {
      staged_.roots.push_back(o);
    }
    // Components and children get the copied scope with its target filled in, so references queued
    // below this root lead into this copy. The caller's scope is left as it was.
    Scope inner = scope;
    if (rename) inner.to = o;
    applyProperties(*o, j);
    if (j.contains("components")) addComponents(*o, j["components"], inner);
    if (j.contains("children")) addChildren(*o, j["children"], depth, inner);
    return o;
  }

  // "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "anchor": [x, y] (both),
  //          "pivot": [x, y], "size": [w, h]}
  void readRect(Object& o, const json& r) {
    if (!r.is_object()) fail(at(o), "\"rect\" must be an object");
    // Starts from the defaults of RectLayout, not from the object's present rect. A copy that
    // overrides "rect" with only a "size" therefore replaces the template's rect whole, and its
    // anchors fall back to the defaults.
    RectLayout rect;
    for (auto it = r.begin(); it != r.end(); ++it) {
      Vec2* out = nullptr;
      Vec2 both;
      if (it.key() == "anchorMin") out = &rect.anchorMin;
      else if (it.key() == "anchorMax") out = &rect.anchorMax;
      else if (it.key() == "anchor") out = &both;
      else if (it.key() == "pivot") out = &rect.pivot;
      else if (it.key() == "size") out = &rect.size;
      else fail(at(o), "\"rect\": unknown key \"" + it.key() + "\"");
      try {
        FieldTraits<Vec2>::read(*out, it.value(), ctx_);
      } catch (const FieldError& e) {
        fail(at(o), "\"rect\": \"" + it.key() + "\": " + e.what());
      }
      // JSON objects iterate in sorted key order, so "anchor" comes before "anchorMax" and
      // "anchorMin" and these can refine it. {"anchor": [0,0], "anchorMax": [1,0]} ends with
      // anchorMin (0,0) and anchorMax (1,0).
      if (out == &both) rect.anchorMin = rect.anchorMax = both;
    }
    o.rect_ = rect;
    o.hasRect_ = true;
  }

  // Second pass, to run once after all build() calls: a reference may name an object written later
  // in the file. Entries are read in the order they were queued. A copy's overrides are queued
  // after the template's own fields for the same component, so the later value wins.
  void fillFields() {
    for (auto& p : pending_) {
      // Asked of the instance and not of its C++ type, because a variant component answers with
      // the ClassInfo of the name it was made under.
      const ClassInfo& info = p.component->classInfo();
      ctx_.scope = p.scope;
      for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        auto where = [&] { return at(p.component->object()) + ", component " + info.name + ", field " + it.key(); };
        const FieldInfo* f = info.field(it.key());
        if (!f) fail(where(), "unknown field");
        try {
          f->read(*p.component, it.value(), ctx_);
        } catch (const FieldError& e) {
          fail(where(), e.what());
        }
      }
    }
    // Back to the file's own scope, so that reads made through ctx() afterwards do not run in the
    // scope of the last component.
    ctx_.scope = {};
  }

  // Empties the builder, including the root list ctx() looks objects up in. After this, ctx() is
  // of use only for values that hold no object references.
  StagedScene take() { return std::move(staged_); }
  FileContext& ctx() { return ctx_; }
  // The template being checked, so that it cannot place a copy of itself.
  void enterTemplate(const std::string& path) { templates_.push_back(path); }

 private:
  static std::string at(const Object& o) { return "object " + o.path(); }

  // tag, shown and the transform of an object entry or of a copy's override.
  void applyProperties(Object& o, const json& j) {
    // Returns false and leaves `out` alone when the key is absent, true when it was read; a bad
    // value does not return but fails with the object's path. Since members are set only on true,
    // an override changes just the properties it writes.
    auto value = [&](const char* key, auto& out) {
      if (!j.contains(key)) return false;
      try {
        FieldTraits<std::remove_reference_t<decltype(out)>>::read(out, j[key], ctx_);
      } catch (const FieldError& e) {
        fail(at(o), std::string("\"") + key + "\": " + e.what());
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
      // Two numbers leave z at 0: [10, 20] becomes (10, 20, 0). Everything else goes to the Vec3
      // reader, which also reports a value of the wrong shape.
      if (a.is_array() && a.size() == 2 && value("anchoredPosition", xy)) o.anchored_ = Vec3(xy.x, xy.y, 0);
      else if (value("anchoredPosition", v)) o.anchored_ = v;
    }
    if (j.contains("rect")) readRect(o, j["rect"]);
  }

  void addComponents(Object& o, const json& list, const Scope& scope) {
    if (!list.is_array()) fail(at(o), "\"components\" must be a list");
    for (const auto& cj : list) {
      if (!cj.is_object() || !cj.contains("class") || !cj["class"].is_string())
        fail(at(o), "a component needs a \"class\" text");
      std::string cls = cj["class"].get<std::string>();
      const ClassInfo* info = Registry::instance().find(cls);
      if (!info) fail(at(o), "unknown class \"" + cls + "\"");
      // Abstract classes are registered without a `create` function, so they can be found by name
      // but not placed.
      if (!info->create) fail(at(o), "class \"" + cls + "\" cannot be instantiated");
      for (auto it = cj.begin(); it != cj.end(); ++it)
        if (!isOneOf(it.key(), {"class", "enabled", "fields"}))
          fail(at(o) + ", component " + cls, "unknown key \"" + it.key() + "\"");
      auto c = info->create();
      c->object_ = &o;
      if (cj.contains("enabled")) {
        if (!cj["enabled"].is_boolean()) fail(at(o) + ", component " + cls, "\"enabled\" must be true or false");
        c->enabled_ = cj["enabled"].get<bool>();
      }
      if (cj.contains("fields")) {
        if (!cj["fields"].is_object()) fail(at(o) + ", component " + cls, "\"fields\" must be an object");
        // Only queued here, together with the scope its references were written in. The pointer
        // from c.get() stays valid when the unique_ptr moves into the object below.
        pending_.push_back({c.get(), &cj["fields"], scope});
      }
      o.components_.push_back(std::move(c));
    }
  }

  // `depth`: that of o.
  void addChildren(Object& o, const json& list, int depth, const Scope& scope, size_t first = 0) {
    if (!list.is_array()) fail(at(o), "\"children\" must be a list");
    // Indexes serve only to name an entry in messages. Children added to a copy count on from the
    // template's: with three already there, the first added one is [3].
    size_t i = first;
    for (const auto& ch : list) build(ch, &o, depth + 1, i++, scope);
  }

  // An object below a copy's root, by a path from it; ambiguous paths are errors.
  Object* below(Object& root, const std::string& sub) {
    // walk() throws a FieldError on an ambiguous path, which is turned here into the SceneError
    // that names file and object. A path that finds nothing still gives nullptr, and the callers
    // report it along with the template's name.
    try {
      return walk(root.children(), sub, sub);
    } catch (const FieldError& e) {
      fail(at(root), e.what());
    }
  }

  // A copy of a template with its overrides; see SceneLoader.h.
  Object* buildCopy(const json& j, Object* parent, int depth, const std::string& where, const Scope& scope) {
    if (!j["template"].is_string()) fail(where, "\"template\" must be a template path");
    const std::string tpath = j["template"].get<std::string>();
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!isOneOf(it.key(), {"template", "name", "tag", "shown", "position", "rotation", "scale",
                              "anchoredPosition", "rect", "fields", "objects", "components", "children"}))
        fail(where + " (template \"" + tpath + "\")", "unknown key \"" + it.key() + "\"");
    if (j.contains("name") && !j["name"].is_string()) fail(where, "\"name\" must be a text");
    // templates_ holds the chain of templates being expanded at this moment. If A places B and B
    // places A, the chain is A, B when A comes up again, and the load fails instead of recursing.
    // Two copies side by side are fine, as each is popped once it is built.
    for (const auto& t : templates_)
      if (t == tpath) fail(where, "template \"" + tpath + "\" places a copy of itself");
    const Template* t = world_.getTemplate(tpath);
    if (!t) {
      std::string why = world_.templateError(tpath);
      fail(where, why.empty() ? "unknown template \"" + tpath + "\"" : "faulty template \"" + tpath + "\": " + why);
    }
    const json& root = t->root;
    // The root's name is needed even if the copy is renamed, because references inside the
    // template start with it.
    if (!root.contains("name") || !root["name"].is_string())
      fail(where, "template \"" + tpath + "\" must have a named object at its root to be placed as a copy");
    const std::string ownName = root["name"].get<std::string>();
    const std::string name = j.contains("name") ? j["name"].get<std::string>() : ownName;

    templates_.push_back(tpath);
    // The copy's root takes the place of the entry, hence the same depth and parent. The scope
    // carries the template's own root name while the object gets the new one: in a Creature placed
    // as "Zadeshish", a reference to "Creature/Label" still finds the copy's Label.
    Object* o = build(root, parent, depth, 0, Scope{ownName, nullptr}, &name);
    templates_.pop_back();

    // Runs after the template's root has set its own properties, so values written in the entry
    // replace them.
    applyProperties(*o, j);
    if (j.contains("objects")) {
      const json& objs = j["objects"];
      if (!objs.is_object()) fail(at(*o), "\"objects\" must map paths below the copy to properties");
      for (auto it = objs.begin(); it != objs.end(); ++it) {
        Object* d = below(*o, it.key());
        if (!d) fail(at(*o), "template \"" + tpath + "\" has no object \"" + it.key() + "\"");
        if (!it.value().is_object()) fail(at(*d), "overrides must be an object");
        // Objects below the root can be moved, tagged, shown or laid out here, but not renamed or
        // given components or children.
        for (auto k = it.value().begin(); k != it.value().end(); ++k)
          if (!isOneOf(k.key(), {"tag", "shown", "position", "rotation", "scale", "anchoredPosition", "rect"}))
            fail(at(*d), "unknown key \"" + k.key() + "\"");
        applyProperties(*d, it.value());
      }
    }
    if (j.contains("fields")) {
      const json& fields = j["fields"];
      if (!fields.is_object()) fail(at(*o), "\"fields\" must map \"Class\" or \"path:Class\" to fields");
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& key = it.key();
        // The last colon splits the key, so an object name may itself contain one.
        // "Label:HealthBar" gives the path "Label" and the class "HealthBar"; "CurrentHealth" has
        // no colon and means a component of the root.
        const size_t colon = key.rfind(':');
        const std::string sub = colon == std::string::npos ? "" : key.substr(0, colon);
        const std::string cls = colon == std::string::npos ? key : key.substr(colon + 1);
        Object* d = sub.empty() ? o : below(*o, sub);
        if (!d) fail(at(*o), "template \"" + tpath + "\" has no object \"" + sub + "\"");
        Component* found = nullptr;
        int count = 0;
        // Compares the exact registered name: a component of a derived class is not found under
        // its base's name.
        for (auto& c : d->components_)
          if (c->classInfo().name == cls) {
            if (!found) found = c.get();
            ++count;
          }
        if (!found) fail(at(*d), "no component " + cls + " to override");
        if (count > 1) fail(at(*d), std::to_string(count) + " components " + cls + ": the override is ambiguous");
        if (!it.value().is_object()) fail(at(*d) + ", component " + cls, "\"fields\" must be an object");
        // Uses the scope of the placing entry, not the template's, since these values were written
        // in that file. The component may now be in the queue twice; this later entry overwrites
        // only the fields it names.
        pending_.push_back({found, &it.value(), scope});
      }
    }
    // Components and children are added after the overrides were matched, so an added component of
    // the same class cannot make an override ambiguous or receive it.
    if (j.contains("components")) addComponents(*o, j["components"], scope);
    if (j.contains("children")) addChildren(*o, j["children"], depth, scope, o->children_.size());
    return o;
  }

  World& world_;
  std::string file_;
  // Declared before staged_, whose root list it refers to; it must do no more than bind that
  // reference while being constructed.
  FileContext ctx_;
  StagedScene staged_;
  std::vector<PendingFields> pending_;
  std::vector<std::string> templates_;
};

namespace {

// Counts what build() would make without making it, never returning more than kMaxObjects + 1. An
// entry placing a template of 5 objects with 2 plain children of its own counts 7. Malformed
// entries count as 1 and are left for build() to reject.
size_t countEntries(World& world, const json& j, int depth) {
  constexpr size_t over = SceneLoader::kMaxObjects + 1;
  if (depth > SceneLoader::kMaxObjectDepth) return 1;  // refused by the check
  if (j.is_array()) {
    size_t n = 0;
    // Stopping as soon as the bound is passed keeps the work small and the sum from growing
    // without limit, even where templates multiply each other.
    for (const auto& o : j)
      if ((n += countEntries(world, o, depth)) >= over) return over;
    return n;
  }
  if (!j.is_object()) return 1;
  size_t n = 1;
  auto copy = j.find("template");
  // Replaces the 1 for the entry itself, as the template's count includes the root that stands in
  // its place. A count of 0 is raised to 1.
  if (copy != j.end() && copy->is_string()) n = std::max<size_t>(1, world.templateObjectCount(copy->get<std::string>()));
  auto children = j.find("children");
  if (children != j.end() && children->is_array())
    for (const auto& ch : *children)
      if ((n += countEntries(world, ch, depth + 1)) >= over) return over;
  return std::min(n, over);
}

}  // namespace

size_t SceneLoader::countObjects(World& world, const json& objects) { return countEntries(world, objects, 1); }

std::string SceneLoader::tooManyObjects() {
  return "its objects, template copies expanded, would number more than " + std::to_string(kMaxObjects) +
         "; refused before anything is built";
}

// Gives callers one error type to catch: what the reader throws as a runtime_error goes on as a
// SceneError with the same text.
json SceneLoader::readFile(const std::string& path, const std::string& what) {
  try {
    return readJsonFile(path, what + " file " + path);
  } catch (const std::runtime_error& e) {
    throw SceneError(e.what());
  }
}

StagedScene SceneLoader::loadScene(World& world, const json& scene, const std::string& file) {
  if (!scene.is_object()) throw SceneError(file + ": a scene must be a JSON object");
  for (auto it = scene.begin(); it != scene.end(); ++it)
    if (it.key() != "objects" && it.key() != "fog")
      throw SceneError(file + ": unknown key \"" + cutForMessage(it.key(), 60) + "\"");
  SceneBuilder b(world, file);
  if (scene.contains("objects")) {
    if (!scene["objects"].is_array()) throw SceneError(file + ": \"objects\" must be a list");
    // Must come before the first build(): a short file can expand into a huge number of objects
    // through nested copies.
    if (countObjects(world, scene["objects"]) > kMaxObjects) throw SceneError(file + ": " + tooManyObjects());
    size_t i = 0;
    for (const auto& o : scene["objects"]) b.build(o, nullptr, 1, i++, {});
  }
  // Only after the last root is built, so fields of the first object can refer to the last one.
  b.fillFields();
  StagedScene staged = b.take();
  if (scene.contains("fog")) {
    // Fog values are plain numbers and flags, so they can still be read through ctx() after
    // take(). Keys left out keep the defaults of the staged fog.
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

StagedScene SceneLoader::loadObject(World& world, const json& object, const std::string& file,
                                    const std::string& templatePath) {
  SceneBuilder b(world, file);
  // Puts the template at the bottom of the chain, so that a copy of it, placed directly or through
  // another template, is refused.
  if (!templatePath.empty()) b.enterTemplate(templatePath);
  b.build(object, nullptr, 1, 0, {});
  b.fillFields();
  return b.take();
}

}  // namespace engine
