// The narrator over the first chapter's scene file: a wild battle fought with
// the move buttons reads as a battle, a seeded run tells the same story twice,
// and a battle that stops moving says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/story/StoryNarrator.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/WildQuorvetTrigger.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/store/MemoryStore.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "tests/app/NarratedRun.h"
#include "tests/support/TestWorld.h"
#include "world/Player_Story.h"

namespace {

using nlohmann::json;
using narrated::Played;

// Move 1 every time the panel comes back.
const json kFight = json::array({{{"when", "Canvas/BattlePanel/Move1"}, {"after", 20},
                                  {"click", "Canvas/BattlePanel/Move1"}, {"each", true}}});

TEST(StoryNarrator, AWildBattleReadsAsABattle) {
  Played run(11);
  run.openChapter(kFight);
  run.frames(60 * 60);
  const std::string story = run.text();
  EXPECT_TRUE(run.has("Chapter 1 (\"Outside\")")) << story;
  EXPECT_TRUE(run.has("Party: Zadeshish (Lvl : 8")) << story;
  EXPECT_TRUE(run.has("A wild Quarox appears! (level ")) << story;
  EXPECT_TRUE(run.has("Go, Zadeshish! (level 8, ")) << story;
  EXPECT_TRUE(run.has("Waiting for the player: the battle panel (")) << story;
  EXPECT_TRUE(run.has("You press ")) << story;
  // Each move names its damage and both creatures' health.
  EXPECT_TRUE(run.has("Zadeshish used ")) << story;
  EXPECT_TRUE(run.has(" damage. [Zadeshish ")) << story;
  EXPECT_TRUE(run.has("Quarox used ")) << story;
  EXPECT_TRUE(run.has("Quarox fainted!")) << story;
  EXPECT_TRUE(run.has("Zadeshish gains ")) << story;
  EXPECT_TRUE(run.has("You won the battle.")) << story;
  EXPECT_TRUE(run.has("Music: ")) << story;
  // Still in the grass: a second battle follows the first.
  EXPECT_GE(run.count("A wild "), 2) << story;
  EXPECT_GE(run.count("Your turn."), 1) << story;
  EXPECT_EQ(run.count("has not moved"), 0) << story;
}

// One hit point left: the battle is lost, and the chapter opens again with
// the player at its spawn and the party healed.
TEST(StoryNarrator, ALostBattleSaysWhereThePlayerWakes) {
  Played run(2);
  run.openChapter(kFight, 1);
  run.frames(60 * 30);
  const std::string story = run.text();
  const auto at = [&](const std::string& part) { return story.find(part); };
  ASSERT_NE(at("Zadeshish fainted!"), std::string::npos) << story;
  EXPECT_LT(at("Zadeshish fainted!"), at("You lost the battle: every creature of the party has fainted.")) << story;
  EXPECT_LT(at("You lost the battle"), at("You wake up in \"Outside\" at (0, 0, 0)")) << story;
  EXPECT_NE(story.find("Party: Zadeshish (Lvl : 8, 25/25)", at("You wake up")), std::string::npos) << story;
  EXPECT_EQ(run.count("You won the battle."), 0) << story;
}

TEST(StoryNarrator, ASeededRunTellsTheSameStoryTwice) {
  auto play = [](uint64_t seed) {
    Played run(seed);
    run.openChapter(kFight);
    run.frames(60 * 40);
    return run.story;
  };
  const auto first = play(5);
  ASSERT_GT(first.size(), 10u);
  EXPECT_EQ(play(5), first);
}

TEST(StoryNarrator, ABattleThatStopsMovingSaysSo) {
  Played run(3);
  run.openChapter(
      json::array({{{"when", "Canvas/BattlePanel/Move1"}, {"after", 20}, {"click", "Canvas/BattlePanel/Move1"}}}));
  // Up to the first move.
  for (int i = 0; i < 60 * 20 && !run.input.finished(); ++i) run.frames(1);
  ASSERT_TRUE(run.input.finished()) << run.text();
  run.frames(30);
  // The turn engine loses its resolver mid-turn: the enemy's move ends in an
  // error, and the panel never returns.
  auto* ml = run.world.findComponent<MoveList_Story>();
  ASSERT_NE(ml, nullptr);
  ml->E.reset();
  run.frames(60 * 12);
  EXPECT_EQ(run.count("has not moved for 10 s"), 1) << run.text();
  EXPECT_EQ(run.count("Your turn."), 0) << run.text();
}

// A chapter change names the chapter and the badges held; a badge stored
// while the chapter runs is told once.
TEST(StoryNarrator, ChaptersTellTheBadgesHeldAndEarned) {
  Played run(1);
  run.world.registerScene("Outside2", {{"objects", json::array({{{"name", "Player"}, {"tag", "Player"},
                                                                 {"components", json::array({{{"class", "Player_Story"}}})}}})}});
  run.world.prefs().setInt("Badge1", 1);
  run.world.loadScene("Outside2");
  run.narrator.observe(run.world);
  run.frames(2);
  run.world.prefs().setInt("Badge2", 1);
  run.frames(2);
  EXPECT_EQ(run.story, (std::vector<std::string>{"Chapter 2 (\"Outside2\")", "Badges: Rock Badge", "Party: empty",
                                                  "Badge earned: the Water Badge (\"Badge2\" stored)."}))
      << run.text();
}

}  // namespace
