/*
 * Registers the story's clips by name and keeps their object across scene loads, so that music
 * need not be looked up anew in each scene.
 */
#include "world/Audio_Story.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

// The whole object is kept, including other components on it.
void Audio_Story::Awake() { world().keep(&object()); }

void Audio_Story::Describe(engine::ClassDef<Audio_Story>& d) {
  // The list holds this class's own clips; those inherited from BattleSounds are not repeated
  // here.
  d.field("TessombTown", &Audio_Story::TessombTown)
      .field("Route2", &Audio_Story::Route2)
      .field("Orlane", &Audio_Story::Orlane)
      .field("Mart", &Audio_Story::Mart)
      .field("Center", &Audio_Story::Center)
      .field("MalvusGym", &Audio_Story::MalvusGym)
      .field("OrlaneForest", &Audio_Story::OrlaneForest)
      .field("DurnholdCity", &Audio_Story::DurnholdCity)
      .field("NetherLution", &Audio_Story::NetherLution)
      .field("Cave", &Audio_Story::Cave)
      .field("Lakmere", &Audio_Story::Lakmere)
      .field("WildBattle", &Audio_Story::WildBattle)
      .field("XPUP", &Audio_Story::XPUP)
      .field("Olopton", &Audio_Story::Olopton);
}

ENGINE_CLASS(Audio_Story)
