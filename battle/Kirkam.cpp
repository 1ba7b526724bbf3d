#include "battle/Kirkam.h"

#include "battle/MoveList_Story.h"

void Kirkam::Start() {
  // TODO
}

void Kirkam::Grow(int lvl) {
  // TODO
}

void Kirkam::CheckEnemyMoves() {
  // TODO
}

void Kirkam::Describe(engine::ClassDef<Kirkam>& d) {
  d.field("enemy", &Kirkam::enemy);
  d.method("Grow", &Kirkam::Grow);
}

ENGINE_REGISTER(Kirkam)
