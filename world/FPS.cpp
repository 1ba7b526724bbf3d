/*
 * Keeps a running average of the frame time and writes it to the text, if one is set.
 */
#include "world/FPS.h"

#include "engine/core/Describe.h"
#include "engine/core/Values.h"
#include "engine/core/World.h"

void FPS::Update() {
  // Each frame closes a tenth of the gap: from 0, steady frames of 0.02 give 0.002, then 0.0038.
  deltaTime += (world().frameTime() - deltaTime) * 0.1f;
  if (t.isSet()) t->text = engine::formatFloat(deltaTime);
}

void FPS::Describe(engine::ClassDef<FPS>& d) {
  d.field("t", &FPS::t);
}

ENGINE_CLASS(FPS)
