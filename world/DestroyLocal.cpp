/*
 * Start hands the Remove coroutine to the scheduler, which waits out the described delay and then
 * destroys the component's own object.
 */
#include "world/DestroyLocal.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void DestroyLocal::Start() {
  start(Remove());
}

engine::Seq DestroyLocal::Remove() {
  co_await engine::wait(seconds);
  world().destroy(&object());
}

void DestroyLocal::Describe(engine::ClassDef<DestroyLocal>& d) {
  d.field("seconds", &DestroyLocal::seconds);
}

ENGINE_CLASS(DestroyLocal)
