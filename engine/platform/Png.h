#pragma once
// RGBA pictures and PNG files (libpng).
#include <cstdint>
#include <string>
#include <vector>

namespace engine::platform {

// Rows from the top, 4 bytes a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Throw std::runtime_error naming the file.
void writePng(const std::string& path, const Picture& picture);
Picture readPng(const std::string& path);

}  // namespace engine::platform
