#include "battle/Kriri.h"

#include "battle/MoveList_Story.h"

void Kriri::Awake() {
  // TODO
}

void Kriri::Grow(int lvl) {
  // TODO
}

void Kriri::Describe(engine::ClassDef<Kriri>& d) {
  d.method("Grow", &Kriri::Grow);
}

ENGINE_REGISTER(Kriri)
