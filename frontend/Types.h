#pragma once
// The component classes of frontend/, for scene files. Called once at start by
// every program that loads scenes naming them.
namespace frontend {
void registerTypes();
}  // namespace frontend
