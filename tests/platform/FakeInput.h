#pragma once
// A second client of the X server that moves the pointer and presses keys
// and buttons through XTest, as a person would. Kept apart: Xlib's macros
// clash with ordinary names.
namespace windowtest {

class FakeInput {
 public:
  FakeInput();
  ~FakeInput();
  bool connected() const { return display_ != nullptr; }
  void moveTo(int x, int y);
  void button(bool down);
  // "w", "Escape", ... (X key symbol names)
  void key(const char* name, bool down);

 private:
  void* display_ = nullptr;
};

}  // namespace windowtest
