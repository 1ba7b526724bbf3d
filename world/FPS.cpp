#include "world/FPS.h"

#include "engine/Describe.h"
#include "engine/Values.h"
#include "engine/World.h"

void FPS::Update() {
  deltaTime += (world().frameTime() - deltaTime) * 0.1f;
  if (t.isSet()) t->text = engine::formatFloat(deltaTime);
}

void FPS::Describe(engine::ClassDef<FPS>& d) {
  d.field("t", &FPS::t);
}

ENGINE_CLASS(FPS)
