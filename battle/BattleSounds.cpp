/*
 * Lists the battle's sound clips for the engine under their own names and registers the class.
 */
#include "battle/BattleSounds.h"

#include "engine/core/Describe.h"

void BattleSounds::Describe(engine::ClassDef<BattleSounds>& d) {
  // The first ten entries each hold one clip; voices is a single entry for a whole list.
  d.field("MalvusBattle", &BattleSounds::MalvusBattle)
      .field("TrainerBattle", &BattleSounds::TrainerBattle)
      .field("BagNoise", &BattleSounds::BagNoise)
      .field("SFX1", &BattleSounds::SFX1)
      .field("Fire", &BattleSounds::Fire)
      .field("Bubble", &BattleSounds::Bubble)
      .field("Hit1", &BattleSounds::Hit1)
      .field("Scratch", &BattleSounds::Scratch)
      .field("Bite", &BattleSounds::Bite)
      .field("Punch", &BattleSounds::Punch)
      .field("voices", &BattleSounds::voices);
}

ENGINE_CLASS(BattleSounds)
