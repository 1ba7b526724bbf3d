/*
 * Registers the component and makes OnMove callable by name.
 */
#include "creatures/Move.h"

#include "engine/core/Describe.h"

void Move::Describe(engine::ClassDef<Move>& d) {
  d.method("OnMove", &Move::OnMove);
}

ENGINE_CLASS(Move)
