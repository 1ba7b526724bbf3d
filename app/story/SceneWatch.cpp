/*
 * Follows the active scene and tells its title, the texts that appear in it and the points where
 * it waits for the player. Entering a scene drops everything watched, and a periodic collect fills
 * the caption and panel maps again from the components it finds. Between collects, captions and
 * panels only look at those maps and tell what has changed. Scenes without a story hub also go
 * through idleButtons, which takes a set of buttons that stays unchanged as a wait.
 */
#include "app/story/SceneWatch.h"

#include <algorithm>

#include "battle/BattlePanel_Story.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "episodes/BattlePanel.h"
#include "episodes/Movie1.h"
#include "episodes/One.h"
#include "episodes/Three.h"
#include "episodes/Tut.h"
#include "episodes/Two.h"
#include "episodes/prologue/NewAnim.h"
#include "episodes/prologue/NewUI.h"
#include "frontend/Init.h"
#include "screens/ComputerHolder.h"
#include "screens/Updater.h"
#include "world/Manager.h"
#include "world/Player_Story.h"
#include "world/UIHolder.h"

namespace story {

namespace {

// Seconds a set of buttons must stay unchanged before the scene counts as
// waiting for the player.
constexpr double kSettle = 1.0;
// Frames between two look-ups of the texts and panels to watch.
constexpr int64_t kCollectEvery = 30;

// An unknown scene gives "", and enterScene then leaves out the brackets.
std::string sceneTitle(const std::string& scene) {
  static const std::map<std::string, std::string> titles = {
      {"Boot", "the launch"},
      {"Menu", "the main menu"},
      {"New", "the prologue"},
      {"Tutorial", "the starter choice"},
      {"1", "episode 1"},
      {"2", "episode 2"},
      {"3", "episode 3"},
      {"lol", "the toy scene"},
      {"Trailer", "the trailer"},
  };
  auto it = titles.find(scene);
  return it == titles.end() ? "" : it->second;
}

// A friendlier name for a panel of buttons, by its object's name.
std::string panelTitle(const std::string& name) {
  static const std::map<std::string, std::string> titles = {
      {"Gdpr", "the advertising consent"},
      {"FailedInternet", "no internet connection"},
      {"Udube", "the promotion panel"},
      {"RegularScreen", "the main menu"},
  };
  auto it = titles.find(name);
  return it == titles.end() ? name : it->second;
}

// The nearest object holding every button, below the scene's root.
const engine::Object* commonParent(const std::vector<engine::Button*>& buttons) {
  if (buttons.empty()) return nullptr;
  // Starts at the first button's parent and climbs until the object holds each button in turn.
  // With buttons at A/X/b1 and A/Y/b2 it starts at X and ends at A. Climbing never loses an
  // earlier button, since a parent holds whatever its child holds. The result is null when the
  // buttons share no ancestor.
  const engine::Object* common = buttons.front()->object().parent();
  for (engine::Button* b : buttons) {
    auto holds = [&](const engine::Object* o) {
      for (const engine::Object* x = &b->object(); x; x = x->parent())
        if (x == o) return true;
      return false;
    };
    while (common && !holds(common)) common = common->parent();
  }
  return common;
}

}  // namespace

void SceneWatch::observe(engine::World& world, Finds& finds, Narration& out) {
  // Scenes are told apart by name only, so loading the same scene again does not count as entering
  // it.
  if (world.activeSceneName() != scene_) enterScene(world, finds, out);
  // enterScene sets the frame to -1, which makes a new scene collect at once, before captions and
  // panels run. Otherwise a text or panel that turns up between collects can go unnoticed for up
  // to 30 frames.
  if (collectedFrame_ < 0 || world.frameCount() - collectedFrame_ >= kCollectEvery) collect(world, finds);
  captions(out);
  panels(out);
  if (!chapter_) idleButtons(world, finds, out);
}

void SceneWatch::enterScene(engine::World& world, Finds& finds, Narration& out) {
  scene_ = world.activeSceneName();
  captions_.clear();
  panels_.clear();
  buttons_.clear();
  announced_.clear();
  collectedFrame_ = -1;
  // Decided once on entry and kept until the next scene; it switches idleButtons off for scenes
  // with a hub.
  chapter_ = finds.first<Player_Story>(world) != nullptr;
  if (const int n = chapterOf(scene_)) {
    out.story("Chapter " + std::to_string(n) + " (\"" + scene_ + "\")");
    return;
  }
  const std::string title = sceneTitle(scene_);
  out.story("Scene \"" + scene_ + "\"" + (title.empty() ? "" : " (" + title + ")"));
}

void SceneWatch::watchText(engine::Text* text) {
  if (!text) return;
  // Repeated collects find the same entry again, so its last text and shown state survive and
  // nothing is told twice. A new entry starts as not shown, which means a text already visible
  // when first watched is told.
  auto& c = captions_[text];
  if (!c.text) c.text.reset(text);
}

void SceneWatch::watchPanel(engine::Object* object, const std::string& name) {
  if (!object) return;
  auto& p = panels_[object];
  if (!p.object) {
    p.object.reset(object);
    p.name = name;
    // Unlike a caption, a panel starts from its present state: one that is already open when first
    // watched is not told until it closes and opens again.
    p.shown = object->shownInHierarchy();
  }
}

void SceneWatch::collect(engine::World& world, Finds& finds) {
  collectedFrame_ = world.frameCount();
  // Watched objects that are gone drop out.
  std::erase_if(captions_, [](const auto& kv) { return !kv.second.text; });
  std::erase_if(panels_, [](const auto& kv) { return !kv.second.object; });
  // Finds see only shown objects; the holders' objects are shown in practice,
  // and the texts they point at are watched whether shown or not.
  for (UIHolder* ui : finds.all<UIHolder>(world)) {
    // Watching a hidden text costs nothing in the narration, since captions skips it until it
    // shows.
    watchText(ui->GuiderText.get());
    // The trainer banner's title, hidden until a leader shows it.
    if (ui->TopSlide)
      for (engine::Object* o : ui->TopSlide->descendants())
        if (auto* t = o->getComponent<engine::Text>()) {
          // Only the first text below the banner is its title, so the search ends here.
          watchText(t);
          break;
        }
    watchPanel(ui->computerScreen.get(), "the storage box");
    watchPanel(ui->marketScreen.get(), "the mart");
    watchPanel(ui->evoPanel.get(), "the evolution panel");
    watchPanel(ui->ratePanel.get(), "the rate panel");
    watchPanel(ui->debrisPanel.get(), "the debris prompt");
    watchPanel(ui->pauseScreen.get(), "the pause menu");
  }
  for (Manager* m : finds.all<Manager>(world)) watchText(m->TownNotifierText.get());
  for (BattlePanel_Story* bp : finds.all<BattlePanel_Story>(world)) watchText(bp->guiderText.get());
  for (Tut* t : finds.all<Tut>(world)) {
    watchText(t->txt.get());
    watchText(t->txt2.get());
  }
  for (Init* i : finds.all<Init>(world)) watchText(i->txt.get());
  // The intro episodes: the prologue's objective and script lines, the
  // episodes' captions and tips.
  for (NewAnim* n : finds.all<NewAnim>(world)) watchText(n->objText.get());
  for (NewUI* n : finds.all<NewUI>(world)) watchText(n->script.get());
  // (The episode battles' texts are told with their moves by EpisodeWatch.)
  for (One* o : finds.all<One>(world)) {
    watchText(o->Introtxt.get());
    watchText(o->CC.get());
  }
  for (Two* t : finds.all<Two>(world)) {
    watchText(t->DirectionText.get());
    watchText(t->cc.get());
  }
  for (Three* t : finds.all<Three>(world)) {
    watchText(t->TipTxt.get());
    watchText(t->cc.get());
  }
  for (Movie1* m : finds.all<Movie1>(world)) {
    watchText(m->txt.get());
    watchText(m->txt2.get());
    watchText(m->bttleTxt.get());
  }
  for (BattlePanel* b : finds.all<BattlePanel>(world)) {
    watchText(b->guiderText.get());
    watchText(b->battleText.get());
  }
}

void SceneWatch::captions(Narration& out) {
  for (auto& [key, c] : captions_) {
    engine::Text* text = c.text.get();
    if (!text) continue;
    const bool shown = text->object().shownInHierarchy();
    const bool shownAgain = shown && !c.shown;
    // Stored before the skip below, so that hiding is remembered and the next showing counts as
    // new.
    c.shown = shown;
    // A text is told when its words change or when it comes back into view. Changes made while it
    // is hidden are not recorded; the words it has on showing are the ones told.
    if (!shown || (text->text == c.last && !shownAgain)) continue;
    // An empty text is recorded too, so "A", then "", then "A" again tells "A" twice.
    c.last = text->text;
    if (!c.last.empty()) out.story("\"" + c.last + "\"");
  }
}

std::string SceneWatch::panelChoices(const engine::Object& panel) {
  // The mart: the gold it shows, then its buttons.
  if (const Updater* mart = panel.getComponent<Updater>()) {
    // Prefers the text on display over the number behind it, so the line matches what the player
    // reads.
    const std::string gold = mart->goldTxt ? mart->goldTxt->text : engine::formatInt(mart->curValue);
    const std::string choices = buttonList(panel);
    return "gold " + gold + (choices.empty() ? "" : "; " + choices);
  }
  // The storage box: the creatures stored in it (owned, not in the party),
  // then its other buttons; a species' button is no choice of its own.
  if (panel.getComponent<ComputerHolder>()) {
    std::vector<std::string> party;
    // The party is read from the stored slots, since a species counts as stored only when it has a
    // level and is in none of the six.
    for (int n = 1; n <= 6; ++n) party.push_back(EncryptedPrefs::GetString("Slot" + engine::formatInt(n)));
    std::string stored, others;
    for (const SpeciesRow& row : QuorvetStats::Rows()) {
      const std::string name(row.species);
      if (EncryptedPrefs::GetInt(name + "Level") == 0) continue;
      if (std::find(party.begin(), party.end(), name) == party.end()) stored += (stored.empty() ? "" : ", ") + name;
    }
    for (engine::Object* o : panel.descendants()) {
      auto* b = o->getComponent<engine::Button>();
      // An object name that has a species row marks a creature's button, and those creatures are
      // already covered by the stored list.
      if (b && b->interactable && o->shownInHierarchy() && !QuorvetStats::Row(o->name()))
        others += (others.empty() ? "" : ", ") + buttonLabel(*b);
    }
    return "stored: " + (stored.empty() ? std::string("none") : stored) + (others.empty() ? "" : "; " + others);
  }
  return buttonList(panel);
}

void SceneWatch::panels(Narration& out) {
  for (auto& [key, p] : panels_) {
    engine::Object* o = p.object.get();
    if (!o) continue;
    const bool shown = o->shownInHierarchy();
    // Only the step from hidden to shown is told, with the choices as they stand at that moment.
    // Buttons that change while the panel stays open give no new line.
    if (shown && !p.shown) {
      const std::string choices = panelChoices(*o);
      out.story("Waiting for the player: " + p.name + (choices.empty() ? "" : " (" + choices + ")"));
    }
    p.shown = shown;
  }
}

void SceneWatch::idleButtons(engine::World& world, Finds& finds, Narration& out) {
  std::vector<engine::Button*> pressable;
  for (engine::Button* b : finds.all<engine::Button>(world))
    if (b->interactable && b->object().shownInHierarchy()) pressable.push_back(b);
  std::string set;
  // The paths joined by line breaks identify the set, so a button that appears, goes or becomes
  // unpressable makes a different set.
  for (engine::Button* b : pressable) set += b->object().path() + "\n";
  if (set != buttons_) {
    buttons_ = set;
    // Each change starts the wait again: a set first seen at 12.0 seconds is told from 13.0 on,
    // and one that changes at 12.5 not before 13.5.
    buttonsSince_ = world.realTime();
    return;
  }
  // A set already told stays quiet, even after others came and went too quickly to be told. Once
  // another set has been told, the first can be told again.
  if (set.empty() || set == announced_ || world.realTime() - buttonsSince_ < kSettle) return;
  // Marked as told before the pause check, so a lone pause button is dismissed once and not
  // weighed again at each observation.
  announced_ = set;
  // A pause button that is always there is no wait.
  if (pressable.size() == 1 && pressable.front()->object().name().find("Pause") != std::string::npos) return;
  const engine::Object* panel = commonParent(pressable);
  std::string choices;
  for (engine::Button* b : pressable) {
    if (!choices.empty()) choices += ", ";
    choices += buttonLabel(*b);
  }
  // An object without a parent is a scene root, whose name says nothing about the choice, so the
  // line then reads "a choice". The same goes for buttons with no common ancestor.
  const bool named = panel && panel->parent();
  out.story("Waiting for the player: " + (named ? panelTitle(panel->name()) : "a choice") + " (" + choices + ")");
}

}  // namespace story
