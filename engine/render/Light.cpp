#include "engine/render/Light.h"

namespace engine {
ENGINE_REGISTER(Light)
}  // namespace engine
