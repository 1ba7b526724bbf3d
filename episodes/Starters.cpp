/*
 * Matches names against the starter list and picks the episodes' starter.
 */
#include "episodes/Starters.h"

#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"

namespace Starters {

bool isStarter(const std::string& species) {
  for (const char* n : kNames)
    if (species == n) return true;
  return false;
}

std::string episodeStarter() {
  std::string s = Prefs::GetString("Slot1");
  // An empty or unlisted name fails here and the next source is tried.
  if (isStarter(s)) return s;
  s = EncryptedPrefs::GetString("Slot1");
  if (isStarter(s)) return s;
  return "Sirroden";
}

}  // namespace Starters
