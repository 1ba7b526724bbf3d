/*
 * Tells the party and the badges as differences from what was kept at the last observation. The
 * hub ties both together: when another one is found, the kept party line is cleared so that the
 * party is told afresh, and the badges are listed as a whole instead of one by one. Species come
 * from the hub's slots, levels and healths from the panel's texts, and badges from the world's
 * prefs.
 */
#include "app/story/PartyWatch.h"

#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "screens/PanelSync.h"
#include "world/Player_Story.h"

namespace story {

namespace {

// The prefs key of a badge and the name it is told by. The table's order is also the order of
// badges_, so the table, that array and the loop in badges must keep the same length.
struct BadgeKey {
  const char* key;
  const char* name;
};
// "Badge3" is never written by the game; it is listed so that a stored one shows.
constexpr BadgeKey kBadges[] = {
    {"Badge1", "Rock Badge"}, {"Badge2", "Water Badge"}, {"Badge3", "Badge3"}, {"Badge4", "Grass Badge"}};

}  // namespace

void PartyWatch::observe(engine::World& world, Finds& finds, Narration& out) {
  Player_Story* hub = finds.first<Player_Story>(world);
  // Also true when the hub has just gone; the kept Ref is then emptied and nothing is told.
  const bool opened = hub != hub_.get();
  if (opened) {
    hub_.reset(hub);
    party_.clear();
  }
  if (!hub) return;
  badges(world, out, opened);
  party(out);
}

void PartyWatch::party(Narration& out) {
  const Player_Story& hub = *hub_;
  const auto* panel = static_cast<const PanelSync*>(hub.ps.get());  // the one party display
  const std::string* slots[] = {&hub.Slot1, &hub.Slot2, &hub.Slot3, &hub.Slot4, &hub.Slot5, &hub.Slot6};
  // These stay null without a panel, and the line then lists the species names alone.
  const engine::Ref<engine::Text>* levels[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  const engine::Ref<engine::Text>* healths[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  if (panel) {
    const engine::Ref<engine::Text>* l[] = {&panel->LText1, &panel->LText2, &panel->LText3,
                                            &panel->LText4, &panel->LText5, &panel->LText6};
    const engine::Ref<engine::Text>* h[] = {&panel->HText1, &panel->HText2, &panel->HText3,
                                            &panel->HText4, &panel->HText5, &panel->HText6};
    for (int i = 0; i < 6; ++i) levels[i] = l[i], healths[i] = h[i];
    // Not filled yet: the panel fills itself when it starts.
    if (panel->LText1 && panel->LText1->text.empty()) return;
  }
  std::string line;
  for (int i = 0; i < 6; ++i) {
    if (slots[i]->empty()) continue;
    std::string about;
    if (levels[i] && *levels[i]) about = (*levels[i])->text;
    if (healths[i] && *healths[i]) about += (about.empty() ? "" : ", ") + (*healths[i])->text;
    line += (line.empty() ? "" : "; ") + *slots[i] + (about.empty() ? "" : " (" + about + ")");
  }
  if (line.empty()) line = "empty";
  // The line as a whole is compared, so one creature losing health tells all filled slots again.
  if (line == party_) return;
  party_ = line;
  out.story("Party: " + line);
}

void PartyWatch::badges(engine::World& world, Narration& out, bool opened) {
  std::string held;
  for (size_t i = 0; i < 4; ++i) {
    const int now = world.prefs().getInt(kBadges[i].key);
    if (now != 0) held += (held.empty() ? "" : ", ") + std::string(kBadges[i].name);
    // Earned means going from zero to nonzero while the same hub stays. On opening, the stored
    // values are only recorded, so badges from earlier play are not told as new.
    if (!opened && now != 0 && badges_[i] == 0)
      out.story("Badge earned: the " + std::string(kBadges[i].name) + " (\"" + kBadges[i].key + "\" stored).");
    badges_[i] = now;
  }
  if (opened) out.story("Badges: " + (held.empty() ? std::string("none") : held));
}

}  // namespace story
