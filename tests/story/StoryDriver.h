#pragma once
// Plays the story as a player would: walks with the joystick, taps buttons,
// fights with the best move, throws balls, and waits for what the screen
// shows. Where walking a long route is beside the point, the player is moved
// with the engine's own operations (teleport). The world lives over a data
// folder, so a run can be stopped and the game opened again from the files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattlePanel_Story.h"
#include "battle/ElementChart.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/MoveTable.h"
#include "battle/QuorvetHolder.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/CurrentHealth.h"
#include "creatures/Prefs.h"
#include "creatures/Quorvet.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestWorld.h"
#include "world/FirstPersonController.h"
#include "world/Manager.h"
#include "world/Player_Story.h"
#include "tests/support/SavedGame.h"

namespace storytest {

// Warnings and errors so far, but the encrypted store's notes on its
// built-in password and on reading a missing entry.
inline std::vector<std::string> problems(engine::World& world) {
  std::vector<std::string> out;
  for (const engine::LogLine& l : world.log().lines()) {
    if (l.level == engine::LogLevel::Info) continue;
    const std::string& t = l.text;
    if (t == EncryptedPrefs::kPasswordWarning || t.rfind(EncryptedPrefs::kDecryptWarning, 0) == 0) continue;
    out.push_back("[" + std::to_string(l.frame) + "] " + engine::toString(l.level) + ": " + t);
  }
  return out;
}

inline std::string lastLines(engine::World& world, size_t n = 60) {
  std::vector<const engine::LogLine*> kept;
  for (const engine::LogLine& l : world.log().lines())
    if (l.text != EncryptedPrefs::kPasswordWarning && l.text.rfind(EncryptedPrefs::kDecryptWarning, 0) != 0)
      kept.push_back(&l);
  std::string out;
  for (size_t i = kept.size() > n ? kept.size() - n : 0; i < kept.size(); ++i)
    out += "  [" + std::to_string(kept[i]->frame) + "] " + kept[i]->text + "\n";
  return out;
}

class Story {
 public:
  explicit Story(std::filesystem::path folder, uint64_t seed) : folder_(std::move(folder)), seed_(seed) {}

  // Opens the game on the data folder, as a new run of the program. With
  // QUORVET_STORE_REPORT_FD set (the kill test in tests/soak runs this suite
  // so), the store first writes each flush's game state to that descriptor.
  void open() {
    engine::WorldOptions o;
    o.settings.set("dataFolder", folder_.string());
    o.services = engine::makeServices(o.settings);
    if (const char* fd = std::getenv("QUORVET_STORE_REPORT_FD"); fd && *fd)
      o.store = std::make_unique<testsupport::ReportingStore>(folder_, std::atoi(fd));
    world_ = std::make_unique<engine::World>(std::move(o));
    world_->setRandom(std::make_unique<engine::GeneratorRandom>(seed_++));
  }
  // Quits: the store is flushed and the world ends.
  void close() { world_.reset(); }
  engine::World& world() { return *world_; }

  Player_Story* hub() const { return world_->findComponent<Player_Story>(); }
  engine::Object& player() const { return hub()->object(); }

  // Runs frames until `done` holds or `seconds` of scaled time pass.
  bool runUntil(const std::function<bool()>& done, double seconds) {
    return testsupport::runUntil(*world_, done, seconds);
  }
  void runFor(double seconds) { world_->runFor(seconds); }

  engine::Object* object(const std::string& path) const {
    const auto slash = path.find('/');
    engine::Object* root = world_->find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->child(path.substr(slash + 1));
  }
  bool shown(const std::string& path) const {
    engine::Object* o = object(path);
    return o && o->shownInHierarchy();
  }
  // The button at `path` once it can be pressed; null when it never can.
  engine::Button* pressable(const std::string& path, double wait) {
    engine::Button* b = nullptr;
    bool ok = runUntil([&] {
      engine::Object* o = object(path);
      b = o ? o->getComponent<engine::Button>() : nullptr;
      return b && b->interactable && o->shownInHierarchy();
    }, wait);
    return ok ? b : nullptr;
  }
  // Clicks a button by path once it can be pressed; false when it never can.
  bool click(const std::string& path, double wait = 5) {
    engine::Button* b = pressable(path, wait);
    if (!b) return false;
    b->click();
    world_->frame();
    return true;
  }
  // Presses a button by path past whatever covers it: for the components'
  // own guards, where the layout keeps a player's tap away.
  bool press(const std::string& path, double wait = 5) {
    engine::Button* b = pressable(path, wait);
    if (!b) return false;
    b->deliverClick();
    world_->frame();
    return true;
  }

  // Plays an input script (format in engine/input/InputScript.h) to its end.
  bool play(const std::string& path, double seconds) {
    engine::InputScript script = engine::InputScript::load(path);
    const double end = world_->time() + seconds;
    while (!script.finished()) {
      if (world_->time() >= end) {
        ADD_FAILURE() << path << ": still waiting for " << script.waitingFor();
        return false;
      }
      script.applyBefore(*world_);
      world_->frame();
    }
    return true;
  }

  // ---- moving ----

  // Puts the player at a point (the engine's own operation, not a walk).
  void teleport(const engine::Vec3& p) {
    player().setPosition(p);
    world_->frame();
  }
  // Holds the joystick toward a point until the player is within `near` of it
  // (on the ground plane), fighting any wild battle that starts on the way.
  bool walkTo(const engine::Vec3& target, float near = 0.8f, double seconds = 60,
              const std::function<bool()>& stop = {}) {
    auto& input = world_->module<engine::InputModule>();
    double end = world_->time() + seconds;
    while (world_->time() < end) {
      if (stop && stop()) {
        input.setJoystick("Movement", {0, 0});
        world_->frame();
        return true;
      }
      if (inBattle()) {
        input.setJoystick("Movement", {0, 0});
        if (!fightOut()) return false;
        end = world_->time() + seconds;
        continue;
      }
      engine::Object& p = player();
      engine::Vec3 d = target - p.position();
      d.y = 0;
      if (std::sqrt(d.x * d.x + d.z * d.z) <= near) {
        input.setJoystick("Movement", {0, 0});
        world_->frame();
        return true;
      }
      const engine::Vec3 local = glm::inverse(p.rotation()) * d;
      const float len = std::sqrt(local.x * local.x + local.z * local.z);
      input.setJoystick("Movement", {local.x / len, local.z / len});
      world_->frame();
    }
    input.setJoystick("Movement", {0, 0});
    return false;
  }
  // Walks into a door or cave volume at `where` and waits for the warp to end.
  bool enter(const engine::Vec3& where, double seconds = 20) {
    auto& input = world_->module<engine::InputModule>();
    const engine::Vec3 from = player().position();
    const double end = world_->time() + seconds;
    while (world_->time() < end && glm::distance(player().position(), from) < 50) {
      engine::Object& p = player();
      engine::Vec3 d = where - p.position();
      d.y = 0;
      const engine::Vec3 local = glm::inverse(p.rotation()) * d;
      const float len = std::max(1e-3f, std::sqrt(local.x * local.x + local.z * local.z));
      input.setJoystick("Movement", {local.x / len, local.z / len});
      world_->frame();
    }
    input.setJoystick("Movement", {0, 0});
    return runUntil([&] { return hub()->FP->enabled() && hub()->UJ->enabled(); }, 5);
  }
  // Stands still until a wild battle starts (the player stands in a zone).
  bool waitForBattle(double seconds = 30) {
    world_->module<engine::InputModule>().setJoystick("Movement", {0, 0});
    const bool ok = runUntil([&] { return inBattle() && panelUp(); }, seconds);
    if (!ok) {
      Player_Story* h = hub();
      const engine::Vec3 p = h->object().position();
      ADD_FAILURE() << "no wild battle: player at (" << p.x << ", " << p.y << ", " << p.z << "), canEncounter "
                    << h->canEncounter << ", timer " << h->encounterTime << ", in a zone " << h->wildQuorvetBattle
                    << ", in battle " << inBattle() << ", mover " << h->FP->enabled();
    }
    return ok;
  }

  // ---- battles ----

  bool inBattle() const {
    Player_Story* h = hub();
    return h && h->M && h->M->PH && h->M->PH->object().shown();
  }
  bool panelUp() const {
    Player_Story* h = hub();
    return h && h->bp && h->bp->object().shownInHierarchy() && !h->bp->quorvetPanel->shownInHierarchy() &&
           !h->E->enemy_died && !h->E->died;
  }
  // The move slot that hits the enemy hardest: power times effectiveness.
  int bestMove() const {
    Player_Story* h = hub();
    const MoveList_Story& ml = *h->ML;
    const Executer& e = *h->E;
    const std::string* moves[] = {&ml.Move1, &ml.Move2, &ml.Move3, &ml.Move4};
    int best = 1;
    float bestScore = -1;
    for (int i = 0; i < 4; ++i) {
      const MoveRow* row = MoveTable::player().find(*moves[i]);
      if (!row || !row->hit) continue;
      const float eff = e.EnemyType2 == QuorvetType::None ? ElementChart::single(row->hit->element, e.EnemyType)
                                                          : ElementChart::dual(row->hit->element, e.EnemyType, e.EnemyType2);
      const float score = eff * static_cast<float>(row->hit->power);
      if (score > bestScore) bestScore = score, best = i + 1;
    }
    return best;
  }
  // Fights the battle in view to its end: the best move every turn, and the
  // first creature that can fight when the party must switch. True when back
  // in the world (won or lost).
  bool fightOut(double seconds = 400) {
    const double end = world_->time() + seconds;
    while (world_->time() < end) {
      if (!inBattle()) {
        const bool back = runUntil([&] { return hub() && hub()->FP && hub()->FP->enabled(); }, 10);
        world_->frame();  // a chapter opened again after a loss starts in the next frame
        return back;
      }
      Player_Story* h = hub();
      // The switch panel open for a fainted creature: at its faint, or at the
      // battle's start when the creature in line was stored as fainted.
      const bool mustSwitch =
          h->E->died || (!h->E->enemy_died &&
                         EncryptedPrefs::GetFloat(h->currentQuorvet + "Health") == CurrentHealth::FaintedHealth);
      if (h->bp->quorvetPanel->shownInHierarchy() && mustSwitch) {
        for (int n = 1; n <= 6; ++n) {
          engine::Object* b = h->bp->quorvetPanel->child("Slot" + std::to_string(n));
          auto* button = b ? b->getComponent<engine::Button>() : nullptr;
          if (button && button->interactable && EncryptedPrefs::GetString("Slot" + std::to_string(n)) != h->currentQuorvet) {
            button->click();
            break;
          }
        }
        world_->frame();
        runFor(0.5);
        continue;
      }
      if (panelUp()) {
        const int m = bestMove();
        click("Canvas/BattlePanel/Move" + std::to_string(m));
        continue;
      }
      world_->frame();
    }
    return false;
  }
  // In a wild battle: throws balls until the enemy is caught or the battle
  // ends; true when caught.
  bool capture(const std::string& species) {
    for (int throws = 0; throws < 30 && inBattle(); ++throws) {
      if (!runUntil([&] { return !inBattle() || panelUp(); }, 20)) return false;
      if (!inBattle()) break;
      click("Canvas/BattlePanel/Bag");
      if (!click("Canvas/BattlePanel/BagPanel/Capsora")) return false;
      runUntil([&] { return !hub()->bp->object().shownInHierarchy(); }, 5);  // the throw
      runUntil([&] { return !inBattle() || panelUp() || EncryptedPrefs::GetInt(species + "Level") > 0; }, 20);
      if (EncryptedPrefs::GetInt(species + "Level") > 0) {
        runUntil([&] { return !inBattle(); }, 20);
        runUntil([&] { return hub()->FP->enabled(); }, 10);
        return true;
      }
      if (hub()->E->died) return false;
    }
    return false;
  }
  // Runs away from the battle in view.
  bool runAway() {
    if (!runUntil([&] { return panelUp(); }, 20)) return false;
    click("Canvas/BattlePanel/Run");
    return runUntil([&] { return !inBattle() && hub()->FP->enabled(); }, 20);
  }

  // ---- the party ----

  std::vector<std::string> party() const {
    std::vector<std::string> out;
    for (int n = 1; n <= 6; ++n) out.push_back(EncryptedPrefs::GetString("Slot" + std::to_string(n)));
    return out;
  }
  int level(const std::string& species) const { return EncryptedPrefs::GetInt(species + "Level"); }

 private:
  std::filesystem::path folder_;
  uint64_t seed_;
  std::unique_ptr<engine::World> world_;
};

// A test playing one story on a data folder of its own, made empty before and
// removed after.
class StoryTest : public ::testing::Test {
 protected:
  StoryTest(const std::string& name, uint64_t seed)
      : folder(std::filesystem::temp_directory_path() / ("quorvet-" + name + "-" + std::to_string(::getpid()))),
        s(folder, seed) {}
  void SetUp() override {
    std::filesystem::remove_all(folder);
    s.open();
  }
  void TearDown() override {
    s.close();
    std::filesystem::remove_all(folder);
  }
  std::string log() { return lastLines(s.world()); }

  std::filesystem::path folder;
  Story s;
};

}  // namespace storytest
