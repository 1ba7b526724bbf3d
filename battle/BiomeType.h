#pragma once
// The area kind of an encounter or trainer battle, which picks the backdrop.
// The story hub names it Player_Story::BiomeType.
#include "engine/core/Fields.h"

enum class BiomeType : int {
  Grass = 0,
  Ground = 1,
  Rocky = 2,
  Cave = 3,
  Water = 4,
  Mansion = 5,
  MalvusGym = 6,
  SelvieGym = 7,
  Mountain = 8,
};

ENGINE_ENUM(BiomeType, {{"Grass", 0}, {"Ground", 1}, {"Rocky", 2}, {"Cave", 3}, {"Water", 4}, {"Mansion", 5},
                        {"MalvusGym", 6}, {"SelvieGym", 7}, {"Mountain", 8}})
