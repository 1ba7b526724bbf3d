/*
 * Pins the experience a creature gives when beaten: level times its species' yield over 7, half as
 * much again when not wild, with the fraction dropped.
 */
#include "battle/ExperienceYield.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ExperienceYield, Awards) {
  struct Case {
    bool wild;
    int level;
    std::string species;
    float xp;
  };
  // Species names must match exactly: Sneda (yield 59) and Sneda_m (yield 60) are separate
  // entries, while a lost apostrophe, a lowercase initial or an unlisted name awards 0 instead of
  // failing. Level 0 also awards 0, even with Plusak's yield of 255.
  const Case cases[] = {
      {true, 5, "Zadeshish", 45},   // 45.71
      {false, 5, "Zadeshish", 68},  // 7.5 x 64 / 7 = 68.57
      {false, 3, "Flistesh", 12},   // 12.86
      {true, 7, "Zoram", 74},       // exact
      {true, 10, "Jalom'd", 134},   // 134.29
      {true, 10, "Jalom", 0},
      {false, 20, "Sneda_m", 257},  // 1.5 x 20 x 60 / 7 = 257.14
      {true, 20, "Sneda", 168},     // 168.57
      {true, 12, "zadeshish", 0},
      {false, 12, "", 0},
      {true, 50, "Charmander", 0},
      {true, 0, "Plusak", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExperienceYield::summedExperience(c.wild, c.level, c.species), c.xp)
        << (c.wild ? "wild " : "trainer ") << c.species << " at " << c.level;
}

TEST(ExperienceYield, Yields) {
  EXPECT_EQ(ExperienceYield::baseExperience("Plusak"), 255);
  EXPECT_EQ(ExperienceYield::baseExperience("Vorlesh"), 126);
  EXPECT_EQ(ExperienceYield::baseExperience("Quundan"), 136);
  EXPECT_EQ(ExperienceYield::baseExperience("Jalom'd"), 94);
  // One changed character is enough to miss the entry.
  EXPECT_EQ(ExperienceYield::baseExperience("Jalomd"), 0);
  EXPECT_EQ(ExperienceYield::baseExperience("Sneda m"), 0);
  EXPECT_EQ(ExperienceYield::baseExperience(""), 0);
}

}  // namespace
