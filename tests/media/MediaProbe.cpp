/*
 * Describes the probe to the engine, naming Ping and Take as callable methods.
 */
#include "MediaProbe.h"

#include "engine/core/Describe.h"

namespace mediatest {
void MediaProbe::Describe(engine::ClassDef<MediaProbe>& d) {
  d.method("Ping", &MediaProbe::Ping).method("Take", &MediaProbe::Take);
}

ENGINE_CLASS(MediaProbe)
}  // namespace mediatest
