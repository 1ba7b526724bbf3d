#pragma once
// The component classes of world/, for scene files. Called once at start by
// every program that loads scenes naming them.
namespace world {
void registerTypes();
}  // namespace world
