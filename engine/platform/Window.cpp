/*
 * Owns SDL's video system, one window and its OpenGL context, made in that order and released in
 * reverse. The destructor also calls SDL_Quit, which shuts down all of SDL, so no other use of SDL
 * may outlast a Window.
 */
#include "engine/platform/Window.h"

#include <stdexcept>

#include <SDL2/SDL.h>

#include "engine/platform/Gl.h"

namespace engine::platform {

Window::Window(const std::string& title, int width, int height, bool shown) {
  // The click that brings the window to the front counts as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot open the video system: ") + SDL_GetError());
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    // Copied first, because the clean-up calls may replace SDL's error text. The destructor does
    // not run when a constructor throws, so each failure undoes the earlier steps itself.
    std::string e = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + e);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    std::string e = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot make an OpenGL 3.3 context: " + e);
  }
  SDL_GL_MakeCurrent(window_, context_);
  // The runner paces frames itself.
  SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

// On a high-density display this can exceed the size given to setSize, which is in window units.
Vec2 Window::size() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

void Window::setSize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::poll(const std::function<void(const SDL_Event&)>& handle) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

uint32_t Window::id() const { return SDL_GetWindowID(window_); }

}  // namespace engine::platform
