#include "engine/core/JsonFile.h"

#include <fstream>
#include <sstream>

namespace engine {

std::string readTextFile(const std::string& path, const std::string& origin) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(origin + ": cannot be opened");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

nlohmann::json parseJson(const std::string& text, const std::string& origin) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(origin + ": not valid JSON: " + e.what());
  }
}

}  // namespace engine
