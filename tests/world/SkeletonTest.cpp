// Every story-world and party-screen component class is registered under its
// own name, so scene files can name it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Registry.h"

namespace {

// Names are looked up as exact strings, so renaming a class means changing its entry here as well
// as the scene files that use it. The list is kept by hand: a newly registered class is checked
// once its name is added.
const char* const kClasses[] = {
    "Player_Story",
    "FirstPersonController",
    "UIHolder",
    "CanvasHolder",
    "Audio_Story",
    "AudioBattle",
    "MovePlayer",
    "CaveTrigger",
    "PositionReset",
    "InstantTransport",
    "Transport",
    "EndScene",
    "lolmovement",
    "TestPlayer",
    "FPSControllerNEW",
    "Manager",
    "TownMusic",
    "TriggerMessage",
    "TriggerTalk",
    "TriggerText",
    "TriggerObjec",
    "TriggerOptimize",
    "FogTrigger",
    "KessilTrigger",
    "LoseTrigger",
    "DebrisChecker",
    "CollisionDestroy",
    "Destroyer",
    "AIMovement",
    "TurnAround",
    "VashtorMove",
    "RunningScript",
    "Look",
    "LookZade",
    "LookPlayer",
    "AgentScript",
    "Fwd",
    "Rot",
    "RotateAxis",
    "JustFly",
    "JustDowner",
    "BallController",
    "FadeIce",
    "FireworkAssembly",
    "ExplodeForce",
    "PitchRandomizer",
    "DestroyLocal",
    "Detecter",
    "FeedTextDestroy",
    "WaitTurnOn",
    "TurnOff",
    "TurnOffOn",
    "FPS",
    "PanelSync",
    "ComputerHolder",
    "CenterTrigger",
    "Updater",
    "ImageHolder",
};

TEST(WorldSkeleton, EveryClassIsRegisteredUnderItsName) {
  for (const char* name : kClasses) {
    const engine::ClassInfo* info = engine::Registry::instance().find(name);
    // ASSERT rather than EXPECT, because the next lines dereference info. The first missing name
    // therefore ends the test, and the names after it go unchecked in that run.
    ASSERT_NE(info, nullptr) << name;
    EXPECT_EQ(info->name, name);
    // Checks that a factory is set without calling it, so no component is built here.
    EXPECT_TRUE(static_cast<bool>(info->create)) << name;
  }
}

}  // namespace
