/*
 * Tells the prologue's throws and the episode battles by comparing what is found now with what the
 * previous observation kept. observe runs throws first, then packs the battle's text, health
 * objects and names into a View, from One when there is one and otherwise from MoveList, and
 * battle works from that View alone. A change of director, text or health object starts a new
 * baseline, so values already there at first sight are not told.
 */
#include "app/story/EpisodeWatch.h"

#include "creatures/CurrentHealth.h"
#include "engine/core/Values.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "episodes/MoveList.h"
#include "episodes/One.h"
#include "episodes/prologue/NewAnim.h"

namespace story {

void EpisodeWatch::observe(engine::World& world, Finds& finds, Narration& out) {
  throws(world, finds, out);
  View now;
  if (One* one = finds.first<One>(world)) {
    now = {one->bttleTxt.get(), one->cH.get(), one->enemyCH.get(), one->currentQuorvet, one->CurrentEnemyQuorvet};
  } else if (MoveList* ml = finds.first<MoveList>(world)) {
    now = {ml->bttleTxt.get(), ml->cH.get(), ml->enemyCH.get(), ml->currentQuorvet,
           ml->CurrentEnemyQuorvet.value_or("")};
  }
  battle(now, out);
}

void EpisodeWatch::throws(engine::World& world, Finds& finds, Narration& out) {
  NewAnim* director = finds.first<NewAnim>(world);
  if (director != director_.get()) {
    director_.reset(director);
    if (director) balls_ = director->balls;
    return;
  }
  if (!director) return;
  // One line for each ball gone since the last look: a count going from 5 to 3 tells "4 balls
  // left", then "3 balls left". A count that rose tells nothing.
  for (int left = balls_ - 1; left >= director->balls; --left)
    out.story("You throw a capsora: " + engine::formatInt(left) + (left == 1 ? " ball" : " balls") + " left.");
  balls_ = director->balls;
}

std::string EpisodeWatch::status() const {
  std::string s;
  if (mine_) s = myName_ + " " + healthText(*mine_);
  if (enemy_) s = joined(s, enemyName_ + " " + healthText(*enemy_));
  return s.empty() ? "" : " [" + s + "]";
}

void EpisodeWatch::battle(const View& now, Narration& out) {
  const bool shown = now.text && now.text->object().shownInHierarchy();
  const std::string text = now.text ? now.text->text : "";
  // A new battle (or none): the creatures as they stand now, nothing told.
  if (now.text != text_.get() || now.mine != mine_.get() || now.enemy != enemy_.get()) {
    text_.reset(now.text);
    mine_.reset(now.mine);
    enemy_.reset(now.enemy);
    myHp_ = now.mine ? now.mine->currentHealth : 0;
    enemyHp_ = now.enemy ? now.enemy->currentHealth : 0;
    lastText_ = text;
    textShown_ = shown;
  }
  myName_ = now.myName;
  enemyName_ = now.enemyName;
  if (!now.text) return;
  // A text counts when it differs from the last one or has just come back into view; the same line
  // staying up is told once.
  const bool fresh = shown && !text.empty() && (text != lastText_ || !textShown_);
  lastText_ = text;
  textShown_ = shown;

  const float myHp = mine_ ? mine_->currentHealth : myHp_;
  const float enemyHp = enemy_ ? enemy_->currentHealth : enemyHp_;
  // Losses are old minus new, so 10 falling to 4 gives 6 damage. This has to come before the kept
  // values are overwritten below.
  const std::string effect = joined(healthChange(enemyName_, enemyHp_ - enemyHp), healthChange(myName_, myHp_ - myHp));
  myHp_ = myHp;
  enemyHp_ = enemyHp;

  if (fresh) {
    std::string who, move;
    if (startsWith(text, "You used ")) {
      who = myName_;
      move = text.substr(9);
    } else if (startsWith(text, "Enemy used ")) {
      who = enemyName_;
      move = text.substr(11);
    }
    if (!move.empty()) {
      out.story(who + " used " + move + ": " + (effect.empty() ? "no damage" : effect) + "." + status());
      // The move's line already carries the health change, so going on would tell it twice.
      return;
    }
    out.story("\"" + text + "\"");
  }
  if (!effect.empty()) out.story(effect + "." + status());
}

}  // namespace story
