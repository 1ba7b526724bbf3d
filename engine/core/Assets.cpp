/*
 * Owns the named assets and hands out plain pointers to them. Each asset sits in its own
 * unique_ptr and none is erased, so a pointer stays valid while the maps grow, for as long as the
 * library lives. Declarations are loaded through the same interning calls that other callers use,
 * so declaring a name that was requested earlier fills in the existing asset.
 */
#include "engine/core/JsonFile.h"
#include "engine/core/Assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

namespace engine {

namespace {
template <class T>
T* intern(std::unordered_map<std::string, std::unique_ptr<T>>& map, const std::string& name) {
  // operator[] creates an empty slot for a new name, which the next lines fill; a known name
  // returns its existing asset untouched.
  auto& slot = map[name];
  if (!slot) {
    slot = std::make_unique<T>();
    slot->name = name;
  }
  return slot.get();
}
template <class T>
T* lookup(const std::unordered_map<std::string, std::unique_ptr<T>>& map, const std::string& name) {
  // Uses find rather than operator[], so asking for an unknown name adds nothing to the map.
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second.get();
}
}  // namespace

AudioClip* AssetLibrary::clip(const std::string& name) { return intern(clips_, name); }
Sprite* AssetLibrary::sprite(const std::string& name) { return intern(sprites_, name); }
Material* AssetLibrary::material(const std::string& name) { return intern(materials_, name); }
AudioClip* AssetLibrary::findClip(const std::string& name) const { return lookup(clips_, name); }
Sprite* AssetLibrary::findSprite(const std::string& name) const { return lookup(sprites_, name); }
Material* AssetLibrary::findMaterial(const std::string& name) const { return lookup(materials_, name); }

// Each call makes a separate copy, held outside the name map: findMaterial does not see it through
// this call, and recolouring it leaves the original alone. Copies stay until the library is
// destroyed.
Material* AssetLibrary::cloneMaterial(const Material& m) {
  copies_.push_back(std::make_unique<Material>(m));
  copies_.back()->name = m.name + " (Instance)";
  return copies_.back().get();
}

void AssetLibrary::loadDeclarations(const std::string& file) {
  nlohmann::json j = readJsonFile(file, "asset file " + file);
  // Always throws, so code after a check may rely on it having passed. Entries read before the
  // failure remain in the library.
  auto fail = [&](const std::string& what) { throw std::runtime_error("asset file " + file + ": " + what); };
  if (!j.is_object()) fail("must hold one JSON object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& kind = it.key();
    if (kind == "clips") {
      if (!it->is_object()) fail("\"clips\" must map names to {\"length\": seconds}");
      for (auto c = it->begin(); c != it->end(); ++c) {
        AudioClip* clipAsset = clip(c.key());
        // The length is optional: an empty object declares the clip and leaves its length as it
        // was, 0 for a new one.
        if (c->is_object() && c->contains("length")) {
          if (!(*c)["length"].is_number()) fail("clip \"" + c.key() + "\": length must be a number");
          clipAsset->length = (*c)["length"].get<float>();
        } else if (!c->is_object()) {
          fail("clip \"" + c.key() + "\" must be an object");
        }
      }
    } else if (kind == "sprites") {
      if (!it->is_array()) fail("\"sprites\" must be a list of names");
      for (auto& s : *it) {
        if (!s.is_string()) fail("sprite names must be texts");
        sprite(s.get<std::string>());
      }
    } else if (kind == "materials") {
      if (!it->is_object()) fail("\"materials\" must map names to {\"color\": [r, g, b, a]}");
      for (auto m = it->begin(); m != it->end(); ++m) {
        Material* mat = material(m.key());
        if (m->is_object() && m->contains("color")) {
          auto& c = (*m)["color"];
          if (!c.is_array() || (c.size() != 3 && c.size() != 4)) fail("material \"" + m.key() + "\": bad colour");
          for (auto& x : c)
            if (!x.is_number()) fail("material \"" + m.key() + "\": bad colour");
          // Alpha defaults to opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
          mat->color = Color{c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                             c.size() == 4 ? c[3].get<float>() : 1.0f};
        }
      }
    } else {
      fail("unknown asset kind \"" + kind + "\"");
    }
  }
}

}  // namespace engine
