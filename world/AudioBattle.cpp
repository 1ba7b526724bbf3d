/*
 * Registers the clip members of AudioBattle under their names, which is how scene data reaches
 * them; the component adds no behaviour.
 */
#include "world/AudioBattle.h"

#include "engine/core/Describe.h"


void AudioBattle::Describe(engine::ClassDef<AudioBattle>& d) {
  // The string is the name used in the data and need not follow a renamed member, so keep it when
  // renaming one.
  d.field("BattleMusic1", &AudioBattle::BattleMusic1)
      .field("BattleMusic2", &AudioBattle::BattleMusic2)
      .field("Background1", &AudioBattle::Background1)
      .field("Background2", &AudioBattle::Background2)
      .field("Background3", &AudioBattle::Background3)
      .field("XPUP", &AudioBattle::XPUP)
      .field("BagNoise", &AudioBattle::BagNoise)
      .field("SFX1", &AudioBattle::SFX1)
      .field("Fire", &AudioBattle::Fire)
      .field("Bubble", &AudioBattle::Bubble)
      .field("Hit1", &AudioBattle::Hit1)
      .field("Scratch", &AudioBattle::Scratch)
      .field("Bite", &AudioBattle::Bite)
      .field("Punch", &AudioBattle::Punch)
      .field("Win", &AudioBattle::Win)
      .field("voices", &AudioBattle::voices);
}

ENGINE_CLASS(AudioBattle)
