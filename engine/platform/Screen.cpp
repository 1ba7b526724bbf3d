/*
 * Owns a framebuffer with a colour and a depth renderbuffer, and has the world pass and then the
 * UI pass render into it. draw sizes the buffers first through resize, while present and read work
 * on whatever the last draw left there. All of them leave the window's framebuffer, number 0,
 * bound when they return normally.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <stdexcept>

namespace engine::platform {

Screen::Screen(FontSet& fonts, const std::string& contentDir) : ui_(fonts, contentDir + "/sprites") {}

// The names are still 0 if nothing was ever drawn.
Screen::~Screen() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
}

void Screen::resize(int width, int height) {
  // Storage is reallocated only when the size changes, so calling this for every picture is cheap.
  if (width == width_ && height == height_ && framebuffer_) return;
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("cannot make an off-screen framebuffer");
  width_ = width;
  height_ = height;
}

void Screen::draw(World& world, const Vec2& size, const UiState& state) {
  // Fractions are cut off, and a minimised window of size 0 still gets 1 pixel, because a
  // framebuffer with empty attachments is not complete.
  int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
  resize(w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  Vec2 s(static_cast<float>(w), static_cast<float>(h));
  // The world must come first: the UI blends over its colours and may test against its depth.
  world_.draw(world, s);
  ui_.draw(world, s, state);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Screen::present() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Copies pixels one to one from the lower left corner, without scaling to the window.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Before the first draw the size is 0 by 0 and the picture comes back empty.
Picture Screen::read() const {
  Picture p;
  p.width = width_;
  p.height = height_;
  std::vector<uint8_t> up(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  p.rgba.resize(up.size());
  // OpenGL delivers the bottom row first, so rows are swapped end for end: with a height of 3, row
  // 0 goes to row 2.
  const size_t row = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y)
    std::copy_n(&up[static_cast<size_t>(y) * row], row, &p.rgba[static_cast<size_t>(height_ - 1 - y) * row]);
  // Opaque: the alpha channel is what blending left, not part of the picture.
  for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
  return p;
}

}  // namespace engine::platform
