#pragma once
// The component classes of creatures/, for scene files. Called once at start by
// every program that loads scenes naming them.
namespace creatures {
void registerTypes();
}  // namespace creatures
