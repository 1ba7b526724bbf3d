/*
 * Stores the configured starter in party slot 1 at creation; only that slot is tested, and an
 * empty starter changes nothing.
 */
#include "world/NewGameParty.h"

#include "creatures/EncryptedPrefs.h"
#include "engine/Describe.h"
#include "engine/World.h"

void NewGameParty::Awake() {
  if (starter.empty() || !EncryptedPrefs::GetString("Slot1").empty()) return;
  EncryptedPrefs::SetString("Slot1", starter);
  world().log().info("New game: " + starter + " joins the party");
}

void NewGameParty::Describe(engine::ClassDef<NewGameParty>& d) { d.field("starter", &NewGameParty::starter); }

ENGINE_CLASS(NewGameParty)
