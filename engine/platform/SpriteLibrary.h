#pragma once
// Pictures for sprites: content/sprites/<name>.png, loaded into a texture at
// first use. A sprite without a picture has none (texture 0).
#include <map>
#include <string>

#include "engine/platform/Gl.h"

namespace engine::platform {

class SpriteLibrary {
 public:
  explicit SpriteLibrary(std::string folder) : folder_(std::move(folder)) {}
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // 0 when content has no picture for it, or it cannot be read (told once on stderr).
  GLuint texture(const std::string& name);

 private:
  std::string folder_;
  std::map<std::string, GLuint> textures_;
};

}  // namespace engine::platform
