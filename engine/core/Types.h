#pragma once
// The engine's component classes and frame modules. Called once at start by
// every program that makes worlds, before the first one.
namespace engine {
void registerTypes();
}  // namespace engine
