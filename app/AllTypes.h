#pragma once
// The one list of the folders whose component classes scene files can name.
// Every program calls one of these once at start: registerAllTypes() when it
// loads game scenes (the runner, the suites that load content/, the fuzz
// targets, the window benchmark), registerFolders({...}) with the folders it
// needs when it needs fewer. A program's own classes (a test's probes, the
// runner's demo ticker) are added beside it. A new folder copies
// episodes/Types.h and Types.cpp and gets a row in kFolders.
#include <initializer_list>

#include "battle/Types.h"
#include "creatures/Types.h"
#include "engine/core/Types.h"
#include "episodes/Types.h"
#include "frontend/Types.h"
#include "screens/Types.h"
#include "world/Types.h"

namespace game {

enum class Folder { Engine, Creatures, Battle, World, Screens, Frontend, Episodes };

struct FolderTypes {
  Folder folder;
  const char* path;  // its sources, from the top of the checkout
  void (*registerTypes)();
};

// Lowest first, the order they are registered in.
inline constexpr FolderTypes kFolders[] = {
    {Folder::Engine, "engine", &engine::registerTypes},
    {Folder::Creatures, "creatures", &creatures::registerTypes},
    {Folder::Battle, "battle", &battle::registerTypes},
    {Folder::World, "world", &world::registerTypes},
    {Folder::Screens, "screens", &screens::registerTypes},
    {Folder::Frontend, "frontend", &frontend::registerTypes},
    {Folder::Episodes, "episodes", &episodes::registerTypes},
};

// The folders named, in the order of kFolders whatever the order given.
inline void registerFolders(std::initializer_list<Folder> folders) {
  for (const FolderTypes& f : kFolders)
    for (Folder wanted : folders)
      if (wanted == f.folder) {
        f.registerTypes();
        break;
      }
}

inline void registerAllTypes() {
  for (const FolderTypes& f : kFolders) f.registerTypes();
}

}  // namespace game
