/*
 * Turns the state of a battle into story lines by comparing it, on each call of observe, with what
 * the call before saw. observe follows the hub, opens a battle when the arena shows, reads
 * creatures, turn text, faints, experience and the panel in that order, and closes the battle when
 * the arena hides. Lines go through say, which also restarts the stall timer, except for the stall
 * notice itself. Stored party entries decide whether a creature was caught or the whole party has
 * fainted.
 */
#include "app/story/BattleWatch.h"

#include <cstdlib>

#include "battle/BattlePanel_Story.h"
#include "battle/Executer.h"
#include "battle/HealthBar.h"
#include "battle/MoveList_Story.h"
#include "battle/QuorvetHolder.h"
#include "battle/Trainer.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Quorvet.h"
#include "engine/core/Values.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "world/Manager.h"
#include "world/Player_Story.h"

namespace story {

namespace {

// Frames between two scans for trainers; the ones already found are still checked on every
// observe.
constexpr int64_t kTrainersEvery = 30;
// Seconds without a battle line or the panel after which a battle counts as stuck.
constexpr double kStall = 10;

std::string trainerName(const Trainer& t) { return t.Name.empty() ? t.object().name() : t.Name; }

bool owned(const std::string& species) { return !species.empty() && EncryptedPrefs::GetInt(species + "Level") != 0; }

// Slot 1 and the following slots up to the first empty one, all stored as fainted.
bool wholePartyFainted() {
  // Stays false when slot 1 is empty, so an empty party does not count as fainted.
  bool any = false;
  for (int n = 1; n <= 6; ++n) {
    const std::string species = EncryptedPrefs::GetString("Slot" + engine::formatInt(n));
    if (species.empty()) break;
    any = true;
    if (EncryptedPrefs::GetFloat(species + "Health") != CurrentHealth::FaintedHealth) return false;
  }
  return any;
}

// "It joins the party in slot 3." or "It goes to the storage box."
std::string whereCaughtWent(const std::string& species) {
  // Looks at all six slots, going on past an empty one; a species found in none of them is
  // reported as stored.
  for (int n = 1; n <= 6; ++n)
    if (EncryptedPrefs::GetString("Slot" + engine::formatInt(n)) == species)
      return "It joins the party in slot " + engine::formatInt(n) + ".";
  return "It goes to the storage box.";
}

}  // namespace

void BattleWatch::observe(engine::World& world, Finds& finds, Narration& out) {
  now_ = world.realTime();
  Player_Story* hub = finds.first<Player_Story>(world);
  // A changed hub closes the running battle and drops what was remembered about the old one. wake
  // reads hub_, so it comes after the reset, and a loss stays pending while there is no hub.
  if (hub != hub_.get()) {
    if (inBattle_) end(out);
    hub_.reset(hub);
    record_.reset();
    trainers_.clear();
    trainersFrame_ = -1;
    if (hub && lostPending_) wake(world, out);
  }
  if (!hub) return;
  trainers(world, finds, out);
  const bool arena = hub->M && hub->M->PH && hub->M->PH->object().shownInHierarchy();
  if (arena && !inBattle_) begin(out);
  // The order matters: enemy and mine set the names and starting health that turn uses, and faints
  // comes after turn so that a move is told before the faint it causes.
  if (inBattle_) {
    enemy(out);
    mine(out);
    turn(out);
    faints(out);
  }
  // Runs outside battles too, which keeps the remembered level and experience current.
  experience(out);
  if (inBattle_) panel(out);
  // Comes last, so the final move, faint and experience are told before the closing line.
  if (inBattle_ && !arena) end(out);
}

void BattleWatch::say(Narration& out, const std::string& text) {
  lastLine_ = now_;
  stallTold_ = false;
  out.story(text);
}

// Speaks only when the panel goes from hidden to shown: with its buttons the first time in a
// battle, with a short line after that.
void BattleWatch::panel(Narration& out) {
  const bool shown = hub_->bp && hub_->bp->object().shownInHierarchy();
  if (shown) panelSinceThrow_ = true;
  if (shown && !panelShown_) {
    if (!panelAnnounced_) {
      panelAnnounced_ = true;
      const std::string choices = buttonList(hub_->bp->object());
      say(out, "Waiting for the player: the battle panel" + (choices.empty() ? "" : " (" + choices + ")"));
    } else {
      say(out, "Your turn.");
    }
  }
  panelShown_ = shown;
  // A battle that neither waits for the player nor moves on is stuck.
  if (!shown && !stallTold_ && now_ - lastLine_ >= kStall) {
    // Written straight to out, because say would clear this flag and restart the timer, and the
    // notice would come again every 10 s.
    stallTold_ = true;
    out.story("The battle has not moved for " + engine::formatFloat(static_cast<float>(kStall)) +
              " s, and the battle panel is not shown.");
  }
}

// Takes the text and faint flags as they are now for a baseline, so leftovers of an earlier battle
// are not told as news. Emptying enemy_ and mine_ makes the first model shown on each side count
// as new.
void BattleWatch::begin(Narration& out) {
  Player_Story& hub = *hub_;
  inBattle_ = true;
  trainerBattle_ = hub.trainerBattle;
  trainer_.reset(trainerBattle_ ? hub.T.get() : nullptr);
  enemy_ = {};
  mine_ = {};
  enemyFainted_ = myFainted_ = panelAnnounced_ = panelShown_ = stallTold_ = false;
  enemyWasOwned_ = partyDown_ = panelSinceThrow_ = false;
  lastLine_ = now_;
  engine::Text* text = hub.ML ? hub.ML->bttleTxt.get() : nullptr;
  battleText_ = text ? text->text : "";
  battleTextShown_ = text && text->object().shownInHierarchy();
  died_ = hub.E && hub.E->died;
  enemyDied_ = hub.E && hub.E->enemy_died;
  if (trainer_) say(out, "Battle with " + trainerName(*trainer_) + "!");
}

// Gives an empty string when the panel, the counter or its text is missing, and the throw is then
// told without a count.
std::string BattleWatch::ballsLeft(const std::string& kind) const {
  // The bag's count beside the ball's button: "Great Capsora" is "GreatCapsoraCount".
  std::string name;
  for (char c : kind)
    if (c != ' ') name += c;
  engine::Object* bag = hub_->bp ? hub_->bp->bagPanel.get() : nullptr;
  engine::Object* count = bag ? bag->child(name + "Count") : nullptr;
  auto* text = count ? count->getComponent<engine::Text>() : nullptr;
  return text && !text->text.empty() ? " (balls left: " + text->text + ")" : "";
}

// Rests on a change: the species was not owned when it appeared and is owned now. Trainer battles
// are ruled out.
bool BattleWatch::caught() const { return !trainerBattle_ && !enemyWasOwned_ && owned(enemy_.species); }

// The first outcome that fits wins, so a catch is told even when the player's own creature has
// fainted. A fainted enemy alone means victory only in a wild battle; against a trainer, Defeated
// decides.
void BattleWatch::end(Narration& out) {
  inBattle_ = false;
  if (myFainted_ && !partyDown_) partyDown_ = wholePartyFainted();
  if (trainerBattle_ && trainer_ && trainer_->Defeated) {
    say(out, "You defeated " + trainerName(*trainer_) + "!");
  } else if (caught()) {
    say(out, "You caught " + enemy_.species + "! " + whereCaughtWent(enemy_.species));
  } else if (myFainted_ && partyDown_) {
    say(out, "You lost the battle: every creature of the party has fainted.");
    // Remembered past the battle, so that wake can tell where the player stands once the next hub
    // is found.
    lostPending_ = true;
  } else if (enemyFainted_ && !trainerBattle_) {
    say(out, "You won the battle.");
  } else if (myFainted_) {
    say(out, "You left the battle; " + mine_.species + " has fainted.");
  } else {
    say(out, "You left the battle.");
  }
}

void BattleWatch::wake(engine::World& world, Narration& out) {
  lostPending_ = false;
  const engine::Vec3 at = hub_->object().position();
  say(out, "You wake up in \"" + world.activeSceneName() + "\" at (" + engine::formatFloat(at.x) + ", " +
            engine::formatFloat(at.y) + ", " + engine::formatFloat(at.z) + ")" +
            (hub_->t ? ", by " + hub_->t->name() : ""));
}

void BattleWatch::enemy(Narration& out) {
  MoveList_Story* ml = hub_->ML.get();
  if (!ml) return;
  engine::Object* model = ml->CurrentEnemyQuorvetGO.get();
  if (!model || !model->shownInHierarchy()) return;
  auto* health = model->getComponent<CurrentHealth>();
  // A trainer may field the same species on the same model again: a fainted
  // enemy back on its feet is the next creature.
  const bool again = enemyFainted_ && health && health->currentHealth > 0;
  if (model == enemy_.model.get() && ml->CurrentEnemyQuorvet == enemy_.species && !again) return;
  // The health seen here is the baseline from which turn works out the first loss.
  enemy_ = {ml->CurrentEnemyQuorvet, model, health, health ? health->currentHealth : 0};
  enemyFainted_ = false;
  // Must be read as the enemy appears, before a catch can store a level for the species; caught
  // compares against it.
  enemyWasOwned_ = owned(enemy_.species);
  const int level = ml->CurrentEnemyQuorvetClass ? ml->CurrentEnemyQuorvetClass->Level : ml->EnemyLevel;
  const std::string about = " (level " + engine::formatInt(level) + (health ? ", " + healthText(*health) : "") + ")";
  if (trainerBattle_ && trainer_)
    say(out, trainerName(*trainer_) + " sends out " + enemy_.species + about + ".");
  else
    say(out, "A wild " + enemy_.species + " appears!" + about);
}

// Tells a send-out when the model or the species differs from the remembered one. The old name is
// copied before mine_ is overwritten, and it is empty for the first creature of a battle, which
// leaves out the call to come back.
void BattleWatch::mine(Narration& out) {
  engine::Object* model = hub_->currentQuorvetGO.get();
  if (!model || !model->shownInHierarchy()) return;
  if (model == mine_.model.get() && hub_->currentQuorvet == mine_.species) return;
  const std::string before = mine_.species;
  auto* health = model->getComponent<CurrentHealth>();
  mine_ = {hub_->currentQuorvet, model, health, health ? health->currentHealth : 0};
  myFainted_ = false;
  // The flag may still be set for the creature before; taking it as the baseline keeps that faint
  // from being told of the new one.
  died_ = hub_->E && hub_->E->died;
  Quorvet* record = hub_->currentQuorvetClass.get();
  const std::string about = " (level " + engine::formatInt(record ? record->Level : 0) +
                            (health ? ", " + healthText(*health) : "") + ")";
  say(out, (before.empty() ? "" : before + ", come back! ") + "Go, " + mine_.species + "!" + about);
}

std::string BattleWatch::status() const {
  std::string s;
  if (mine_.health) s = mine_.species + " " + healthText(*mine_.health);
  if (enemy_.health) s = joined(s, enemy_.species + " " + healthText(*enemy_.health));
  return s.empty() ? "" : " [" + s + "]";
}

// Joins the battle text with the health lost since the last call, so that a move and its damage
// share one line.
void BattleWatch::turn(Narration& out) {
  engine::Text* textWidget = hub_->ML ? hub_->ML->bttleTxt.get() : nullptr;
  const std::string text = textWidget ? textWidget->text : "";
  const bool shown = textWidget && textWidget->object().shownInHierarchy();
  // The same text counts as fresh again once it has been hidden, so a move used twice can be told
  // twice.
  const bool fresh = shown && !text.empty() && (text != battleText_ || !battleTextShown_);
  battleText_ = text;
  battleTextShown_ = shown;

  // Without a health component the remembered value stands in, which makes the loss 0. With 30
  // remembered and 18 now, the loss is 12; healing gives a negative number.
  const float enemyHp = enemy_.health ? enemy_.health->currentHealth : enemy_.hp;
  const float myHp = mine_.health ? mine_.health->currentHealth : mine_.hp;
  const float enemyLost = enemy_.hp - enemyHp;
  const float myLost = mine_.hp - myHp;
  // Updated before the early returns below, so each loss is told only once.
  enemy_.hp = enemyHp;
  mine_.hp = myHp;
  const std::string effect = joined(healthChange(enemy_.species, enemyLost), healthChange(mine_.species, myLost));

  // A throw (its text written, shown or not, with the panel put away) is told
  // once per visit to the panel, also when the text is the one a throw of the
  // battle before left behind.
  const bool panelUp = hub_->bp && hub_->bp->object().shownInHierarchy();
  // The prefix has 6 characters: "Threw Great Capsora" leaves "Great Capsora", the name ballsLeft
  // looks up.
  if (startsWith(text, "Threw ") && panelSinceThrow_ && !panelUp) {
    panelSinceThrow_ = false;
    say(out, "You throw a " + text.substr(6) + ballsLeft(text.substr(6)) + ".");
  }
  // The throw has its own line above, so only a health change is added; returning here keeps the
  // text from being quoted again below.
  if (fresh && startsWith(text, "Threw ")) {
    if (!effect.empty()) say(out, effect + "." + status());
    return;
  }
  if (fresh) {
    std::string who, move;
    if (startsWith(text, "You used ")) {
      who = mine_.species;
      move = text.substr(9);
    } else if (startsWith(text, "Enemy used ")) {
      who = enemy_.species;
      move = text.substr(11);
    }
    // A text that is only the prefix leaves the move empty and is quoted like any other text.
    if (!move.empty()) {
      say(out, who + " used " + move + ": " + (effect.empty() ? "no damage" : effect) + "." + status());
      return;
    }
    // Faints have their own line; anything else (gold, a throw) is read as shown.
    if (text != "Enemy fainted" && text != "Enemy Fainted") say(out, "\"" + text + "\"");
  }
  // Reached by a health change without a move text, so damage that comes a call later is still
  // told.
  if (!effect.empty()) say(out, effect + "." + status());
}

// Tells a faint only when a flag turns from false to true. The flags can stay set over many calls,
// and one that drops back to false allows the next faint to be told.
void BattleWatch::faints(Narration& out) {
  Executer* ex = hub_->E.get();
  if (!ex) return;
  if (ex->enemy_died && !enemyDied_) {
    enemyFainted_ = true;
    say(out, enemy_.species + " fainted!");
  }
  enemyDied_ = ex->enemy_died;
  if (ex->died && !died_) {
    myFainted_ = true;
    say(out, mine_.species + " fainted!");
  }
  died_ = ex->died;
  // The stored marker may follow the faint by a step.
  if (myFainted_ && !partyDown_) partyDown_ = wholePartyFainted();
}

void BattleWatch::experience(Narration& out) {
  Quorvet* record = hub_->currentQuorvetClass.get();
  // Another record only sets a new baseline; comparing it with the previous creature's numbers
  // would report a false gain.
  if (record != record_.get()) {
    record_.reset(record);
    if (record) {
      level_ = record->Level;
      xp_ = record->curXP;
    }
    return;
  }
  if (!record || (record->Level == level_ && record->curXP == xp_)) return;
  const std::string& name = record->object().name();
  float gained = record->curXP - xp_;
  if (record->Level > level_) {
    // The surplus of a level-up is dropped; the award is the one shown.
    engine::Text* shown = hub_->ML && hub_->ML->MyBar ? hub_->ML->MyBar->XPText.get() : nullptr;
    // Subtraction does not work across a level: 90 before and 10 after would give -80. The award
    // is read from the bar's text instead, "+35" giving 35; without such text it is 0 and only the
    // new level is told.
    gained = shown && startsWith(shown->text, "+") ? std::strtof(shown->text.c_str() + 1, nullptr) : 0;
  }
  if (gained > 0)
    say(out, name + " gains " + engine::formatFloat(gained) + " experience (" + engine::formatFloat(record->curXP) +
              "/" + engine::formatFloat(record->maxXP) + ").");
  if (record->Level > level_) say(out, name + " grew to level " + engine::formatInt(record->Level) + "!");
  level_ = record->Level;
  xp_ = record->curXP;
}

// Tells when a trainer's called flag turns true. One already calling when first found is stored as
// such and not announced.
void BattleWatch::trainers(engine::World& world, Finds& finds, Narration& out) {
  if (trainersFrame_ < 0 || world.frameCount() - trainersFrame_ >= kTrainersEvery) {
    trainersFrame_ = world.frameCount();
    // The keys are plain pointers, so entries of vanished trainers go first; a new trainer at the
    // same address would otherwise be taken for a known one and not added.
    std::erase_if(trainers_, [](const auto& kv) { return !kv.second.trainer; });
    for (Trainer* t : finds.all<Trainer>(world))
      if (!trainers_.count(t)) trainers_[t] = {engine::Ref<Trainer>(t), t->called};
  }
  for (auto& [key, w] : trainers_) {
    Trainer* t = w.trainer.get();
    if (!t) continue;
    if (t->called && !w.called) say(out, trainerName(*t) + " spotted you!");
    w.called = t->called;
  }
}

}  // namespace story
