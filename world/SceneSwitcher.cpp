/*
 * Registers the class and describes sceneName as its one field.
 */
#include "world/SceneSwitcher.h"

#include "engine/core/Describe.h"

void SceneSwitcher::Describe(engine::ClassDef<SceneSwitcher>& d) { d.field("sceneName", &SceneSwitcher::sceneName); }

ENGINE_CLASS(SceneSwitcher)
