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
//     "components": [ {"class": "Quorvet", "enabled": true, "fields": {"Level": 5}} ],
//     "children": [ OBJECT, ... ] }
// References are object paths within the file ("Arena/Spot"); a path that
// names two siblings is ambiguous, an error. Objects nest at most
// kMaxObjectDepth levels deep.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/World.h"

namespace engine {

struct StagedScene {
  std::vector<std::unique_ptr<Object>> objects;  // depth first in file order
  std::vector<Object*> roots;
  World::Fog fog;
};

class SceneLoader {
 public:
  static constexpr int kMaxObjectDepth = 64;

  // Throws SceneError naming file, object path, component and field.
  static StagedScene loadScene(World& world, const nlohmann::json& scene, const std::string& file);
  static StagedScene loadObject(World& world, const nlohmann::json& object, const std::string& file);
  // Parses a file; throws SceneError when it is missing or not JSON.
  static nlohmann::json readFile(const std::string& path, const std::string& what);
};

}  // namespace engine
