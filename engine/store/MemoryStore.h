#pragma once
// The plain store kept in memory only: flush() does nothing. Used by tests.
#include "engine/store/PlainStore.h"

namespace engine {

class MemoryStore final : public PlainStore {
 public:
  MemoryStore() = default;
};

}  // namespace engine
