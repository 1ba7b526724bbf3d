#pragma once
// One resizable SDL window with an OpenGL 3.3 core context.
#include <functional>
#include <string>

#include "engine/core/Values.h"

union SDL_Event;
struct SDL_Window;

namespace engine::platform {

class Window {
 public:
  // Throws std::runtime_error when no window or context can be made (no
  // display, no GL). `shown` false keeps it off the screen (screenshots).
  Window(const std::string& title, int width, int height, bool shown = true);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The drawable size in pixels.
  Vec2 size() const;
  void setSize(int width, int height);
  void swap();
  // Calls `handle` for every waiting event.
  void poll(const std::function<void(const SDL_Event&)>& handle);
  uint32_t id() const;
  SDL_Window* sdl() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine::platform
