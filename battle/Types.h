#pragma once
// The component classes of battle/, for scene files. Called once at start by
// every program that loads scenes naming them.
namespace battle {
void registerTypes();
}  // namespace battle
