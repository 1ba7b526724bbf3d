/*
 * Sends pointer, button and key events over one X connection, syncing after each so the server has
 * processed it before the call returns.
 */
#include "FakeInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace windowtest {

FakeInput::FakeInput() : display_(XOpenDisplay(nullptr)) {}
FakeInput::~FakeInput() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

void FakeInput::moveTo(int x, int y) {
  auto* d = static_cast<Display*>(display_);
  // Screen -1 means the one the pointer is on.
  XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
  XSync(d, False);
}

void FakeInput::button(bool down) {
  auto* d = static_cast<Display*>(display_);
  XTestFakeButtonEvent(d, 1, down, CurrentTime);
  XSync(d, False);
}

void FakeInput::key(const char* name, bool down) {
  auto* d = static_cast<Display*>(display_);
  // A keycode is a physical key: "A" presses the same one as "a", without Shift.
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, XStringToKeysym(name)), down, CurrentTime);
  XSync(d, False);
}

}  // namespace windowtest
