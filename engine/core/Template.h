#pragma once
// A checked object tree that spawn() copies into the world.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct Template {
  std::string path;
  std::string file;
  nlohmann::json root;
};

}  // namespace engine
