// Every battle component class is registered under its own name.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Registry.h"

namespace {

// The test covers only the names listed here, so a new battle component needs its own entry. The
// text must equal the registered name exactly.
const char* const kClasses[] = {
    "Executer", "MoveList_Story", "BattlePanel_Story", "MoveImageUpdater", "SwitchPanel", "HealthBar",
    "QuorvetHolder", "UglyTackle", "BattleUpdater", "WildQuorvetTrigger", "Trainer", "Biomes",
    // Species move sets.
    "Zadeshish", "Droltax", "Rizim", "Sirroden", "Mindomin", "Plisigox", "Dreltal", "Vimbolta", "Drozembom",
    "Quarox", "Gikis", "Mostil", "Zazok", "Foshamosh", "Trarni", "Kriri", "Thundok", "Zivash", "Trivish",
    "Flollun", "Poxor", "Bishax", "Faba", "Boxabi", "Quoshom", "Kondi", "Drerke", "Zoram", "Trasix", "Snalir",
    "Ploso", "Gribak", "Kirkam", "Baxal", "Fadik", "Fovisil", "Sneda", "Hivun", "Fluzan"};

TEST(BattleSkeleton, EveryClassIsRegisteredUnderItsName) {
  for (const char* name : kClasses) {
    const engine::ClassInfo* info = engine::Registry::instance().find(name);
    // Stops at the first unregistered class, because info is dereferenced next.
    ASSERT_NE(info, nullptr) << name;
    EXPECT_EQ(info->name, name);
    // Checks only that a creation function is present; it is not called, so no component is built.
    EXPECT_TRUE(static_cast<bool>(info->create)) << name;
  }
}

}  // namespace
