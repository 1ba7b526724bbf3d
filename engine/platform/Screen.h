#pragma once
// One picture of the game: the world, then the UI over it, drawn into an
// off-screen framebuffer of the window's size, then shown in the window (or
// read back for a screenshot). Needs a current GL context.
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Font.h"
#include "engine/platform/Png.h"
#include "engine/platform/UiPass.h"
#include "engine/platform/WorldPass.h"

namespace engine::platform {

class Screen {
 public:
  Screen(FontSet& fonts, const std::string& contentDir);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Draws a picture of `size` pixels.
  void draw(World& world, const Vec2& size, const UiState& state = {});
  // Copies the last picture into the window's framebuffer.
  void present();
  // The last picture, rows from the top.
  Picture read() const;

 private:
  void resize(int width, int height);
  WorldPass world_;
  UiPass ui_;
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine::platform
