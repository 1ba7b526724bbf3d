#pragma once
// The component classes of screens/, for scene files. Called once at start by
// every program that loads scenes naming them.
namespace screens {
void registerTypes();
}  // namespace screens
