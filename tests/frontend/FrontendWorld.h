#pragma once
// A fresh world over a memory store, for the front-end tests.
#include <memory>
#include <utility>

#include "engine/MemoryStore.h"
#include "engine/World.h"

namespace frontendtest {

inline engine::WorldOptions memoryStore() {
  engine::WorldOptions o;
  o.store = std::make_unique<engine::MemoryStore>();
  return o;
}

}  // namespace frontendtest
