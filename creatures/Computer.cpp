/*
 * Registers the component and makes OnMove callable by name.
 */
#include "creatures/Computer.h"

#include "engine/core/Describe.h"

void Computer::Describe(engine::ClassDef<Computer>& d) {
  d.method("OnMove", &Computer::OnMove);
}

ENGINE_CLASS(Computer)
