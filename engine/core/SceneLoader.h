#pragma once
// Reads scene and template files into detached objects, checking the whole
// file first: nothing of a faulty file enters the world.
//
// A scene file:
//   { "fog": {"enabled": true, "color": [r,g,b,a], "density": 0.02},
//     "objects": [ OBJECT, ... ] }
// A template file is one OBJECT. An OBJECT:
//   { "name": "Player", "tag": "Player", "shown": true,
//     "position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z],
//     "anchoredPosition": [x,y(,z)], "rect": {"anchorMin": [x,y], "anchorMax": [x,y],
//       "anchor": [x,y] (both), "pivot": [x,y], "size": [w,h]} (UI objects),
//     "components": [ {"class": "Quorvet", "enabled": true, "fields": {"Level": 5}} ],
//     "children": [ OBJECT, ... ] }
// References are object paths within the file ("Arena/Spot"); a path that
// names two siblings is ambiguous, an error. Objects nest at most
// kMaxObjectDepth levels deep, a copy's objects counted where they are placed.
//
// An OBJECT may instead place a copy of a template (content/templates/<path>.json),
// so that a part written once is used many times:
//   { "template": "Story/Creature",
//     "name": "Zadeshish",                       // the copy's name; default: the template root's
//     "tag": ..., "shown": ..., "position": ..., "rotation": ..., "scale": ...,
//     "anchoredPosition": ..., "rect": ...,      // replace the template root's own
//     "objects": { "Label/XP": {"shown": true, "position": [0, 1, 0]} },
//                                                // the same properties of objects below the root
//     "fields": { "CurrentHealth": {"mine": true},          // a component of the root, by class
//                 "Label:HealthBar": {"Option": "Mine"} },  // of an object below the root
//     "components": [ COMPONENT, ... ],          // added to the root after the template's
//     "children": [ OBJECT, ... ] }              // added under the root after the template's
// Overridden fields are read after the template's own, replacing them; they
// reach the template's components (an object with two of the class named is
// refused as ambiguous), added components bring their own fields.
// References written in the template file are paths from its own root name
// and reach only the template's objects; references written in the copy's
// entry are paths of the file that places it ("Arena/Zadeshish/Label": the
// copy's objects take their place in the file's paths). Templates may place
// copies of other templates, never of themselves. A file whose objects,
// copies expanded, would pass kMaxObjects is refused before anything is
// built. A copy is checked whole with
// the file: an error names the file, the object path, component and field, and
// for a faulty template the template's own error.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/World.h"

namespace engine {

struct StagedScene {
  std::vector<std::unique_ptr<Object>> objects;  // depth first in file order
  std::vector<Object*> roots;
  World::Fog fog;
};

class SceneLoader {
 public:
  static constexpr int kMaxObjectDepth = 64;
  // Objects one scene or template file may build, copies expanded: far above
  // the largest chapter (about 1,600).
  static constexpr size_t kMaxObjects = 100000;

  // The objects an OBJECT (or each of a list of them) builds, template copies
  // expanded, from the JSON alone; stops counting past kMaxObjects.
  static size_t countObjects(World& world, const nlohmann::json& objects);
  // The refusal of a file counted past the bound.
  static std::string tooManyObjects();

  // Throws SceneError naming file, object path, component and field.
  static StagedScene loadScene(World& world, const nlohmann::json& scene, const std::string& file);
  // `templatePath`: the template being read, which may not place a copy of itself.
  static StagedScene loadObject(World& world, const nlohmann::json& object, const std::string& file,
                                const std::string& templatePath = "");
  // Parses a file; throws SceneError when it is missing or not JSON.
  static nlohmann::json readFile(const std::string& path, const std::string& what);
};

}  // namespace engine
