// The story from a new game to the fourth chapter, headless: the starter
// choice, the first chapter's wild battle, capture, a fight after a faint
// and a capture while the lead has fainted (each followed by a clean
// battle), trainer, centre,
// evolution, storage box, mart and door, then every gym leader through the
// chapters. At each chapter change the game is quit and opened again from its
// data folder, and the party, levels, badges and chapter must be as left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "StoryDriver.h"
#include "battle/Trainer.h"
#include "creatures/QuorvetStats.h"
#include "world/UIHolder.h"
#include "creatures/CurrentHealth.h"

namespace {

namespace fs = std::filesystem;
using storytest::Story;

// What a saved game must give back when opened again.
struct Saved {
  std::vector<std::string> party;
  std::map<std::string, int> levels;
  int badge1, badge2, badge4, scene;
  bool operator==(const Saved&) const = default;
};

Saved saved(Story& s) {
  Saved out{s.party(), {}, Prefs::GetInt("Badge1"), Prefs::GetInt("Badge2"), Prefs::GetInt("Badge4"),
            Prefs::GetInt("Scene")};
  for (const std::string& species : out.party)
    if (!species.empty()) out.levels[species] = s.level(species);
  return out;
}

std::string describe(const Saved& v) {
  std::string out = "party";
  for (const auto& p : v.party) out += " [" + p + (p.empty() ? "" : " " + std::to_string(v.levels.at(p))) + "]";
  return out + " badges " + std::to_string(v.badge1) + std::to_string(v.badge2) + std::to_string(v.badge4) +
         " scene " + std::to_string(v.scene);
}

class StoryRun : public ::testing::Test {
 protected:
  // The kill test in tests/soak finds a killed run's folder by this name.
  fs::path folder = fs::temp_directory_path() / ("quorvet-story-" + std::to_string(::getpid()));
  Story s{folder, seed()};
  // The draws of the run; STORY_SEED tries another story (the run is meant to hold for others too).
  static uint64_t seed() { return getenv("STORY_SEED") ? std::strtoull(getenv("STORY_SEED"), nullptr, 10) : 11; }

  void SetUp() override {
    fs::remove_all(folder);
    s.open();
  }
  void TearDown() override {
    s.close();
    fs::remove_all(folder);
  }

  std::string log() { return storytest::lastLines(s.world()); }
  engine::Vec3 at(const std::string& path) {
    engine::Object* o = s.object(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->position() : engine::Vec3(0, 0, 0);
  }

  // The town whose centre heals: its door and the return spot outside it.
  std::string town = "Tessomb";

  // Through the centre's door to the nurse; back out unless told to stay.
  void heal(bool leave = true) {
    s.teleport(at(town + "/CentreReturn"));
    ASSERT_TRUE(s.enter(at(town + "/CentreDoor"))) << log();
    ASSERT_TRUE(s.walkTo(at("Centre/Counter"), 0.5f, 10, [&] { return !s.hub()->FP->enabled(); })) << log();
    ASSERT_FALSE(s.hub()->FP->enabled()) << log();
    ASSERT_TRUE(s.runUntil([&] { return s.hub()->FP->enabled(); }, 12)) << log();
    for (const std::string& species : s.party()) {
      if (!species.empty()) {
        EXPECT_GT(EncryptedPrefs::GetFloat(species + "Health"), 0) << species;
      }
    }
    s.runFor(3);
    if (leave) leaveBuilding(at(town + "/CentreReturn"));
  }
  bool hurt(const std::string& species) {
    const float h = EncryptedPrefs::GetFloat(species + "Health");
    return h != 0 && h < 0.6f * static_cast<float>(QuorvetStats::MaxHealth(species, s.level(species)));
  }
  // Battles in a zone until the lead reaches `level`, healing when it is hurt.
  void train(const std::string& zone, int level) {
    const std::string lead = s.party()[0];
    for (int battles = 0; s.level(lead) < level; ++battles) {
      ASSERT_LT(battles, 80) << lead << " still at level " << s.level(lead) << "\n" << log();
      if (hurt(lead)) heal();
      if (!s.inBattle()) {
        if (!s.hub()->wildQuorvetBattle) s.teleport(at(zone));
        ASSERT_TRUE(s.waitForBattle()) << log();
      }
      ASSERT_TRUE(s.fightOut()) << log();
    }
  }
  // Walks toward `target` until a trainer stops the player and fights it.
  void fightTrainer(const engine::Vec3& target, const std::string& trainer) {
    ASSERT_TRUE(s.walkTo(target, 0.8f, 40, [&] {
      return s.hub()->trainerBattle || (!s.hub()->canEncounter && !s.inBattle());
    })) << log();
    ASSERT_TRUE(s.runUntil([&] { return s.inBattle() && s.hub()->trainerBattle; }, 10)) << trainer << "\n" << log();
    ASSERT_EQ(s.hub()->T->object().name(), trainer);
    ASSERT_TRUE(s.fightOut()) << log();
  }
  // Beats the trainer, as a player would: after a lost battle (back at the
  // chapter's start with the party healed), train a level and try again.
  // `from` is where the walk toward the trainer begins.
  void beatTrainer(const engine::Vec3& from, const engine::Vec3& target, const std::string& trainer,
                   const std::string& zone) {
    for (int tries = 0; Prefs::GetInt(trainer + "Beat") == 0; ++tries) {
      ASSERT_LT(tries, 6) << trainer << " not beaten\n" << log();
      if (tries > 0) {
        heal();
        train(zone, s.level(s.party()[0]) + 1);
        heal();
      }
      s.teleport(from);
      fightTrainer(target, trainer);
    }
  }
  // Into a gym, past its trainer to the leader, and back out with the result.
  void gym(const std::string& city, const std::string& gym, const std::string& trainer, const std::string& leader,
           const std::string& zone) {
    for (const std::string& who : {trainer, leader}) {
      for (int tries = 0; Prefs::GetInt(who + "Beat") == 0; ++tries) {
        ASSERT_LT(tries, 6) << who << " not beaten\n" << log();
        if (tries > 0) train(zone, s.level(s.party()[0]) + 1);
        heal();
        s.teleport(at(city + "/GymReturn"));
        ASSERT_TRUE(s.enter(at(city + "/GymDoor"))) << log();
        if (who == leader) s.teleport(at(gym + "/" + trainer) + engine::Vec3(-6, 0, 3));
        const engine::Vec3 before = at(gym + "/" + who) + (who == leader ? engine::Vec3(0, 0, -3) : engine::Vec3(-6, 0, 3));
        fightTrainer(before, who);
        if (Prefs::GetInt(who + "Beat") == 0) continue;
        if (who == leader) s.runFor(10);  // the badge banner
        if (s.shown("Canvas/RatePanel")) {
          ASSERT_TRUE(s.click("Canvas/RatePanel/Later")) << log();
        }
        leaveBuilding(at(city + "/GymReturn"));
      }
    }
  }
  void exitTo(const std::string& chapter, const engine::Vec3& exit) {
    s.teleport(exit - engine::Vec3(0, 0, 6));
    ASSERT_TRUE(s.walkTo(exit + engine::Vec3(0, 0, 2))) << log();
    ASSERT_TRUE(s.runUntil([&] { return s.world().activeSceneName() == chapter; }, 20)) << log();
  }
  // Walks out through the building's way out and arrives at `outside`.
  void leaveBuilding(const engine::Vec3& outside) {
    engine::Object* way = nullptr;
    for (engine::Object* o : s.world().objects())
      if (o->name() == "CenterTrigger" && o->shownInHierarchy() &&
          glm::distance(o->position(), s.player().position()) < 30)
        way = o;
    ASSERT_NE(way, nullptr) << log();
    ASSERT_TRUE(s.enter(way->position())) << log();
    EXPECT_LT(glm::distance(s.player().position(), outside), 0.5f) << log();
    s.runFor(1);
  }

  // The menu's continue button, through the loading screen, into `chapter`.
  void continueTo(const std::string& chapter) {
    s.world().loadScene("Menu");
    ASSERT_TRUE(s.click("Canvas/RegularScreen/ContinueButton", 10)) << log();
    ASSERT_TRUE(s.runUntil([&] { return s.world().activeSceneName() == chapter; }, 30)) << log();
    s.runFor(1.5);  // the chapter opens from black
  }

  // The battle in view opens clean: a creature of the party that can fight
  // is out, the move panel is up without the switch panel, and it may move.
  void expectCleanStart(const std::string& what) {
    ASSERT_TRUE(s.runUntil([&] { return s.panelUp(); }, 20)) << what << "\n" << log();
    Player_Story* h = s.hub();
    ASSERT_TRUE(h->currentQuorvetGO && h->currentQuorvetGO->shownInHierarchy()) << what << "\n" << log();
    EXPECT_NE(EncryptedPrefs::GetFloat(h->currentQuorvet + "Health"), CurrentHealth::FaintedHealth) << what;
    EXPECT_FALSE(h->bp->quorvetPanel->shownInHierarchy()) << what;
    EXPECT_TRUE(h->E->canAttack && h->E->e_canAttack) << what;
  }
  // In a battle with the lead at one health point: one move, and the
  // enemy's answer faints the lead. False when the move won the battle.
  bool faintTheLead() {
    if (!s.runUntil([&] { return s.panelUp(); }, 20)) return false;
    s.click("Canvas/BattlePanel/Move" + std::to_string(s.bestMove()));
    s.runUntil([&] { return !s.inBattle() || s.hub()->E->died || s.hub()->E->enemy_died; }, 20);
    return s.inBattle() && s.hub()->E->died;
  }
  // While the forced switch waits, a move press does nothing and the enemy waits.
  void expectNothingFightsForTheFainted() {
    Player_Story* h = s.hub();
    ASSERT_TRUE(s.runUntil([&] { return h->bp->quorvetPanel->shownInHierarchy(); }, 10)) << log();
    const float enemy = h->E->enemyCH->currentHealth;
    const float mine = h->E->cH->currentHealth;
    s.click("Canvas/BattlePanel/Move1");
    s.runFor(5);
    EXPECT_TRUE(h->E->died);
    EXPECT_EQ(h->E->enemyCH->currentHealth, enemy);
    EXPECT_EQ(h->E->cH->currentHealth, mine);
    EXPECT_FALSE(h->ML->enemyAttack);
  }

  // Quits and opens the game again; the saved state must be as it was.
  void restart(const std::string& chapter) {
    const Saved before = saved(s);
    EXPECT_TRUE(storytest::problems(s.world()).empty()) << ::testing::PrintToString(storytest::problems(s.world()));
    s.close();
    s.open();
    const Saved after = saved(s);
    EXPECT_EQ(after, before) << "before " << describe(before) << "\nafter  " << describe(after);
    continueTo(chapter);
  }
};

TEST_F(StoryRun, NewGameToTheFourthChapter) {
  // A new game by its input script: the starter choice from the menu, the
  // menu's continue into the first chapter, a walk into the grass by home.
  s.world().loadScene("Menu");
  ASSERT_TRUE(s.play(engine::defaultContentDir() + "/../tests/story/new-game.json", 120)) << log();
  ASSERT_EQ(EncryptedPrefs::GetString("Slot1"), "Zadeshish");
  // A wild battle there, won.
  ASSERT_TRUE(s.waitForBattle()) << log();
  ASSERT_TRUE(s.fightOut()) << log();
  EXPECT_TRUE(s.level("Zadeshish") > 5 || EncryptedPrefs::GetFloat("ZadeshishCURXP") > 0) << log();

  // In the Buggy Forest: run from what is not a Quarox, catch a Quarox (the
  // Quarox answers every ball that misses: a lone lead may faint first).
  for (int battles = 0; s.party()[1] != "Quarox"; ++battles) {
    ASSERT_LT(battles, 40) << log();
    if (hurt("Zadeshish")) heal();
    if (!s.hub()->wildQuorvetBattle) s.teleport(at("OrlaneForest/Grass"));
    ASSERT_TRUE(s.waitForBattle()) << log();
    if (s.hub()->ML->CurrentEnemyQuorvet == "Quarox") s.capture("Quarox");
    else ASSERT_TRUE(s.runAway()) << log();
    if (s.inBattle()) {
      ASSERT_TRUE(s.fightOut()) << log();
    }
  }

  // A fight after a faint: the lead at one health point faints at the
  // enemy's first answer; while the forced switch waits nothing fights for
  // it; Quarox comes out and fights the battle out; the next battle is clean.
  heal();
  for (int tries = 0;; ++tries) {
    ASSERT_LT(tries, 10) << log();
    EncryptedPrefs::SetFloat("ZadeshishHealth", 1);
    s.teleport(at("OrlaneForest/Grass"));
    ASSERT_TRUE(s.waitForBattle()) << log();
    ASSERT_EQ(s.hub()->currentQuorvet, "Zadeshish");
    if (faintTheLead()) break;
    if (s.inBattle()) {
      ASSERT_TRUE(s.fightOut()) << log();
    }
  }
  expectNothingFightsForTheFainted();
  ASSERT_TRUE(s.fightOut()) << log();
  if (!s.hub()->wildQuorvetBattle) s.teleport(at("OrlaneForest/Grass"));
  ASSERT_TRUE(s.waitForBattle()) << log();
  expectCleanStart("the battle after a faint");
  ASSERT_TRUE(s.fightOut()) << log();

  // A capture while the lead has fainted: the ball ends the battle as a
  // capture, not a loss (no reload), the catch joins the party, and the
  // next battle opens with a creature that can fight.
  heal();
  ASSERT_TRUE(s.click("Canvas/RegScreen/PartyButton")) << log();  // the panel starts closed
  ASSERT_TRUE(s.click("Canvas/RegScreen/PartyPanel/Slot1")) << log();
  std::string caught;
  for (int tries = 0; caught.empty(); ++tries) {
    ASSERT_LT(tries, 30) << log();
    EncryptedPrefs::SetFloat("ZadeshishHealth", 1);
    s.teleport(at("OrlaneForest/Grass"));
    ASSERT_TRUE(s.waitForBattle()) << log();
    const std::string wild = s.hub()->ML->CurrentEnemyQuorvet;
    if ((wild != "Flollun" && wild != "Quoshom") || s.level(wild) > 0) {
      ASSERT_TRUE(s.runAway()) << log();
      continue;
    }
    if (!faintTheLead()) {
      if (s.inBattle()) {
        ASSERT_TRUE(s.fightOut()) << log();
      }
      continue;
    }
    Player_Story* before = s.hub();
    for (int throws = 0; s.level(wild) == 0; ++throws) {
      ASSERT_LT(throws, 40) << log();
      ASSERT_TRUE(s.runUntil([&] { return s.hub()->bp->object().shownInHierarchy(); }, 10)) << log();
      ASSERT_TRUE(s.hub()->E->died);
      // The forced switch's panel covers the bag, so a player cannot throw
      // here; the ball goes through the panel's handlers to try the hub's
      // guard for a capture with the lead fainted.
      s.press("Canvas/BattlePanel/Bag");
      ASSERT_TRUE(s.press("Canvas/BattlePanel/BagPanel/Capsora")) << log();
      s.runUntil([&] { return s.level(wild) > 0 || !s.hub()->bp->object().shownInHierarchy(); }, 5);
      s.runUntil([&] { return s.level(wild) > 0 || s.hub()->bp->object().shownInHierarchy(); }, 10);
    }
    ASSERT_TRUE(s.runUntil([&] { return !s.inBattle() && s.hub()->FP->enabled(); }, 20)) << log();
    EXPECT_EQ(s.hub(), before) << "the capture was taken for a loss\n" << log();
    EXPECT_EQ(s.party()[2], wild);
    EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), CurrentHealth::FaintedHealth);
    caught = wild;
  }
  s.teleport(at("OrlaneForest/Grass"));
  ASSERT_TRUE(s.waitForBattle()) << log();
  expectCleanStart("the battle after a capture with the lead fainted");
  EXPECT_NE(s.hub()->currentQuorvet, "Zadeshish");
  ASSERT_TRUE(s.fightOut()) << log();
  heal();

  // The caught creature leads and trains in the same grass until it can
  // evolve, healing at the centre whenever it faints.
  ASSERT_TRUE(s.click("Canvas/RegScreen/PartyPanel/Slot2")) << log();
  for (int battles = 0; s.level("Quarox") < 7; ++battles) {
    ASSERT_LT(battles, 25) << "Quarox still at level " << s.level("Quarox") << "\n" << log();
    if (EncryptedPrefs::GetFloat("QuaroxHealth") == CurrentHealth::FaintedHealth) {
      heal();
      ASSERT_TRUE(s.click("Canvas/RegScreen/PartyPanel/Slot2")) << log();
    }
    if (!s.hub()->wildQuorvetBattle) s.teleport(at("Tessomb/StarterGrass"));
    ASSERT_TRUE(s.waitForBattle()) << log();
    ASSERT_TRUE(s.fightOut()) << log();
  }

  // The centre: heal, evolve the creature in slot 2; the storage box then
  // holds no Quarox to take out, since the Quarox became the Gikis.
  heal(false);
  const int quaroxLevel = s.level("Quarox");
  ASSERT_TRUE(s.walkTo(at("Centre/EvoMachine"), 0.8f, 10, [&] { return s.shown("Canvas/EvoPanel"); })) << log();
  ASSERT_TRUE(s.click("Canvas/EvoPanel/Evolve2")) << log();
  ASSERT_TRUE(s.runUntil([&] { return s.party()[1] == "Gikis" && s.hub()->FP->enabled() &&
                                      s.shown("Canvas/Joystick"); }, 20)) << log();
  EXPECT_EQ(s.level("Gikis"), quaroxLevel);
  EXPECT_EQ(s.level("Quarox"), 0);
  ASSERT_TRUE(s.walkTo(at("Centre/Computer"), 0.8f, 10, [&] { return s.shown("Canvas/ComputerScreen"); })) << log();
  s.runFor(1);
  EXPECT_FALSE(s.object("Canvas/ComputerScreen/One/Quarox")->getComponent<engine::Button>()->interactable);
  ASSERT_TRUE(s.click("Canvas/ComputerScreen/Close")) << log();
  ASSERT_TRUE(s.runUntil([&] { return s.shown("Canvas/Joystick"); }, 5)) << log();
  EXPECT_EQ(s.party()[1], "Gikis");
  EXPECT_EQ(s.hub()->Slot2, "Gikis");
  leaveBuilding(at("Tessomb/CentreReturn"));

  // A trainer: walked into its sight, it comes over and battles.
  ASSERT_TRUE(s.click("Canvas/RegScreen/PartyPanel/Slot1")) << log();
  beatTrainer({0, 0, 84}, {0, 0, 96}, "BugCatcherTom", "Tessomb/StarterGrass");

  // The mart in Yorlane City: a door there and back.
  s.teleport({15, 0, 186});
  ASSERT_TRUE(s.enter(at("Orlane/MartDoor"))) << log();
  ASSERT_TRUE(s.shown("Mart")) << log();
  ASSERT_TRUE(s.walkTo(at("Mart/Counter"), 0.8f, 10, [&] { return s.shown("Canvas/MarketScreen"); })) << log();
  ASSERT_TRUE(s.runUntil([&] { return s.shown("Canvas/MarketScreen"); }, 5)) << log();
  ASSERT_TRUE(s.click("Canvas/MarketScreen/Tab2")) << log();
  EXPECT_TRUE(s.shown("Canvas/MarketScreen/Two/Repel"));
  ASSERT_TRUE(s.click("Canvas/MarketScreen/Two/Repel")) << log();
  ASSERT_TRUE(s.click("Canvas/MarketScreen/Close")) << log();
  ASSERT_TRUE(s.runUntil([&] { return !s.shown("Canvas/MarketScreen") && s.shown("Canvas/Joystick"); }, 5)) << log();
  leaveBuilding(at("Orlane/MartReturn"));

  // Quit and come back: the beaten trainer stays beaten.
  restart("Outside");
  s.teleport({0, 0, 84});
  ASSERT_TRUE(s.walkTo({0, 0, 96})) << log();
  s.runFor(3);
  EXPECT_FALSE(s.hub()->trainerBattle);
  EXPECT_TRUE(s.hub()->canEncounter);
  EXPECT_FALSE(s.inBattle());

  // The rival, then the chapter exit to the second chapter.
  beatTrainer({0, 0, 112}, {0, 0, 122}, "Dastro1", "Route1/Grass");
  heal();
  exitTo("Outside2", at("ChapterExit"));
  EXPECT_EQ(Prefs::GetInt("Scene"), 2);
  restart("Outside2");

  // Chapter 2: a new chapter starts at its own spot; the rival on Route 2,
  // the logs across the road, Vossmark's centre, then the Rock Gym.
  EXPECT_LT(glm::distance(s.player().position(), engine::Vec3(310, 13, 870)), 0.5f);
  town = "Durnhold";
  train("Route2/Grass", 11);
  beatTrainer({310, 13, 905}, {310, 13, 925}, "HikerBram", "Route2/Grass");
  beatTrainer({310, 13, 925}, {310, 13, 940}, "Dastro2", "Route2/Grass");
  s.teleport({310, 13, 965});
  ASSERT_TRUE(s.walkTo({310, 13, 980}, 0.8f, 10, [&] { return s.shown("Canvas/DebrisPanel"); })) << log();
  ASSERT_TRUE(s.click("Canvas/DebrisPanel/OK")) << log();
  EXPECT_EQ(Prefs::GetInt("Debris1"), 1);
  EXPECT_EQ(s.object("BeforeDurnhold/Debris"), nullptr);
  heal();
  train("Route2/Grass", 12);
  heal();
  gym("Durnhold", "RockGym", "GymTrainerRok", "Malvus", "Route2/Grass");
  EXPECT_EQ(Prefs::GetInt("Badge1"), 1) << log();
  // The assistant hands over the running shoes and opens the road north.
  s.teleport(at("Durnhold/Assistant") - engine::Vec3(0, 0, 5));
  ASSERT_TRUE(s.walkTo(at("Durnhold/Assistant"), 1.5f)) << log();
  ASSERT_TRUE(s.runUntil([&] { return s.object("Durnhold/Assistant") == nullptr; }, 30)) << log();
  EXPECT_EQ(s.object("Durnhold/Barrier"), nullptr);
  EXPECT_TRUE(s.shown("Canvas/RegScreen/RunToggle"));
  heal();
  exitTo("Outside3", at("ChapterExit"));
  restart("Outside3");

  // Chapter 3: the lake's swimmer, the rival's last stand, the Water Gym.
  town = "Lakmere";
  heal();
  train("Route4/Grass", 16);
  beatTrainer({0, 0, 44}, {0, 0, 70}, "SwimmerNel", "Route4/Grass");
  heal();
  beatTrainer({0, 0, 66}, {0, 0, 95}, "Dastro3", "Route4/Grass");
  heal();
  train("Route4/Grass", 17);
  // At the centre's evolution machine the lead evolves, keeping its level.
  heal(false);
  ASSERT_TRUE(s.walkTo(at("Centre/EvoMachine"), 0.8f, 10, [&] { return s.shown("Canvas/EvoPanel"); })) << log();
  const int leadLevel = s.level("Zadeshish");
  ASSERT_TRUE(s.click("Canvas/EvoPanel/Evolve1")) << log();
  ASSERT_TRUE(s.runUntil([&] { return s.party()[0] == "Droltax" && s.shown("Canvas/Joystick"); }, 20)) << log();
  EXPECT_EQ(s.level("Droltax"), leadLevel);
  leaveBuilding(at("Lakmere/CentreReturn"));
  gym("Lakmere", "WaterGym", "GymSwimmerRia", "Selvie", "Route4/Grass");
  EXPECT_EQ(Prefs::GetInt("Badge2"), 1) << log();
  heal();
  exitTo("Outside4", at("ChapterExit"));
  restart("Outside4");

  // Chapter 4: Korvath in Ghost City, who gives no badge, then the Grass Gym.
  town = "NetherLution";
  heal();
  train("Route7/Grass", 21);
  heal();
  beatTrainer({0, 0, 200}, {0, 0, 212}, "Korvath", "Route7/Grass");
  s.runFor(10);
  EXPECT_EQ(Prefs::GetInt("Badge3"), 0);
  heal();
  train("Route7/Grass", 23);
  heal();
  gym("Olopton", "GrassGym", "GymGardenerIvy", "Pellora", "Route7/Grass");
  EXPECT_EQ(Prefs::GetInt("Badge4"), 1) << log();

  // The three badges are stored and shown, also when the game is opened again.
  restart("Outside4");
  const UIHolder& ui = *s.world().findComponent<UIHolder>();
  EXPECT_EQ(ui.Badge1->sprite, ui.RockBadge);
  EXPECT_EQ(ui.Badge2->sprite, ui.WaterBadge);
  EXPECT_EQ(ui.Badge4->sprite, ui.GrassBadge);
  EXPECT_NE(ui.Badge3->sprite, ui.ElectricBadge);

  EXPECT_TRUE(storytest::problems(s.world()).empty()) << ::testing::PrintToString(storytest::problems(s.world()));
}

}  // namespace
