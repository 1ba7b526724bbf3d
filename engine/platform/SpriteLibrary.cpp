/*
 * Loads a sprite's PNG into an OpenGL texture on the first request and answers later requests from
 * a map. The textures belong to the library and are deleted with it, so callers must not delete
 * them, and a GL context must be current at both times.
 */
#include "engine/platform/SpriteLibrary.h"

#include <cstdio>
#include <algorithm>
#include <filesystem>

#include "engine/platform/Png.h"

namespace engine::platform {

SpriteLibrary::~SpriteLibrary() {
  for (auto& [name, t] : textures_)
    if (t) glDeleteTextures(1, &t);
}

GLuint SpriteLibrary::texture(const std::string& name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  GLuint t = 0;
  std::string path = folder_ + "/" + name + ".png";
  if (std::filesystem::exists(path)) {
    try {
      // A failed read throws before a texture name is generated, leaving t at 0.
      Picture p = readPng(path);
      glGenTextures(1, &t);
      glBindTexture(GL_TEXTURE_2D, t);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      // Rows come from the top; flip so that v = 0 is the bottom.
      std::vector<uint8_t> flipped(p.rgba.size());
      // With a height of 4, row 0 of the picture lands in row 3.
      const size_t row = static_cast<size_t>(p.width) * 4;
      for (int y = 0; y < p.height; ++y)
        std::copy_n(&p.rgba[static_cast<size_t>(y) * row], row, &flipped[static_cast<size_t>(p.height - 1 - y) * row]);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "sprite %s: %s\n", name.c_str(), e.what());
      t = 0;
    }
  }
  // A 0 is remembered as well, so a missing or broken picture is not looked for again.
  textures_.emplace(name, t);
  return t;
}

}  // namespace engine::platform
