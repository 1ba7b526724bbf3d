#pragma once
// The game in a window: the window at the settings' screen size, the
// picture of each frame, and keyboard and mouse fed into the world.
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/Font.h"
#include "engine/platform/InputBridge.h"
#include "engine/platform/Png.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace engine::platform {

class GameWindow {
 public:
  // Throws std::runtime_error when there is no display, GL or font.
  explicit GameWindow(World& world, bool shown = true);
  ~GameWindow();

  // From now on the world's audio is heard (AudioOutput, at the settings'
  // "volume" and "mute"), each frame after the world's.
  void startAudio();
  AudioOutput* audio() { return audio_.get(); }

  // Takes in the window's waiting events.
  void pumpEvents();
  // One frame: events, held keys, the world's frame of `realTicks`, then the picture.
  void frame(int64_t realTicks);
  // Draws the world as it is now and shows it.
  void draw();
  // The last picture drawn.
  Picture picture() const { return screen_->read(); }

  Window& window() { return *window_; }
  InputBridge& input() { return input_; }
  FontSet& fonts() { return *fonts_; }

 private:
  World& world_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<Screen> screen_;
  InputBridge input_;
  std::unique_ptr<AudioOutput> audio_;  // closed before the window
};

}  // namespace engine::platform
