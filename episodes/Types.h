#pragma once
// The component classes of episodes/, for scene files. Called once at start by
// every program that loads scenes naming them.
namespace episodes {
void registerTypes();
}  // namespace episodes
