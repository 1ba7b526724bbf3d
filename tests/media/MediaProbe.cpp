#include "MediaProbe.h"

namespace mediatest {
ENGINE_REGISTER(MediaProbe)
}  // namespace mediatest
