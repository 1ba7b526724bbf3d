/*
 * Checks the SpeciesPictures table itself: how its sets follow from one another, that each picture
 * a set needs is present, and that lookups match names exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/CreaturePictures.h"

namespace {

TEST(SpeciesPictures, SetSizesAndHowTheyRelate) {
  using S = SpeciesPictures;
  int party = 0, side = 0, grid = 0, centre = 0;
  for (const auto& e : S::Entries()) {
    const bool p = e.sets & S::PartyPanel, s = e.sets & S::SidePanel, g = e.sets & S::BoxGrid,
               c = e.sets & S::Centre;
    party += p;
    side += s;
    grid += g;
    centre += c;
    const std::string name(e.species);
    // The side panel set is the party set without Plambiko but with Duvorkax and Kondi, 33 - 1 + 2
    // = 34. The grid adds Faba for 35, and the centre set is the party set plus Flunol, 34.
    EXPECT_EQ(s, (p && name != "Plambiko") || name == "Duvorkax" || name == "Kondi") << name;
    EXPECT_EQ(g, s || name == "Faba") << name;
    EXPECT_EQ(c, p || name == "Flunol") << name;
    // Every lookup that pictures a species has the asset it needs.
    if (p || s || g) {
      EXPECT_NE(e.sprite, nullptr) << name;
    }
    if (c) {
      EXPECT_NE(e.material, nullptr) << name;
    }
  }
  EXPECT_EQ(S::Entries().size(), 43u);
  EXPECT_EQ(party, 33);
  EXPECT_EQ(side, 34);
  EXPECT_EQ(grid, 35);
  EXPECT_EQ(centre, 34);
}

TEST(SpeciesPictures, NamesCompareExactly) {
  using S = SpeciesPictures;
  EXPECT_TRUE(S::InSet("Sirroden", S::PartyPanel));
  EXPECT_FALSE(S::InSet("sirroden", S::PartyPanel));
  EXPECT_FALSE(S::InSet("Sirroden ", S::PartyPanel));
  EXPECT_FALSE(S::InSet("", S::BoxGrid));
  for (const char* name : {"Mostil", "Sizam", "Skambobam", "Krurrivim", "Jazom", "Hornex"})
    for (auto set : {S::PartyPanel, S::SidePanel, S::BoxGrid, S::Centre}) EXPECT_FALSE(S::InSet(name, set)) << name;
  // Find() still returns an entry for a species in no set, and its missing sprite is allowed
  // because no set asks for it.
  EXPECT_EQ(S::Find("Hornex")->sprite, nullptr);
  EXPECT_EQ(S::Find("Faba")->material, nullptr);
}

}  // namespace
