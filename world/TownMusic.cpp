/*
 * Turns the player's entry into an area into a music change, a banner and a stored place, all
 * looked up in one constant table. Start must have found the Manager, the clip library and the
 * music source before a trigger arrives. OnTriggerEnter applies the table row for Place, then
 * starts I, which times the two fades and the hiding of the banner.
 */
#include "world/TownMusic.h"

#include <array>

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "world/Manager.h"

namespace {

using Town = TownMusic::Town;
using A = Audio_Story;

// Rows are indexed by the numeric value of Town, so their order must follow the enum; a new town
// needs its row at the matching position. Clips are pointers to members, which lets the table
// exist before any Audio_Story does.
constexpr std::array<TownMusic::Area, 26> kAreas{{
    {Town::None, nullptr, nullptr, nullptr},
    {Town::Tessomb, "Home Town", &A::TessombTown, "Tessomb"},
    {Town::Orlane, "Yorlane City", &A::Orlane, "Orlane"},
    {Town::Route1, "Route 1", &A::Route2, "Route1"},
    {Town::Route2, "Route 2", &A::Route2, "Route2"},
    {Town::Route3, "Route 3", &A::Route2, "Route3"},
    {Town::Center, "Health Center", &A::Center, "Center"},
    {Town::Mart, "Great Mart", &A::Mart, "Mart"},
    {Town::OrlaneForest, "Buggy Forest", &A::OrlaneForest, "OrlaneForest"},
    {Town::BeforeDurnhold, nullptr, &A::Route2, "BeforeDurnhold"},
    {Town::DurnholdCity, "Vossmark City", &A::DurnholdCity, "Durnhold"},
    {Town::NetherLution, "Nether-Lution", &A::NetherLution, "Nether"},
    {Town::MalvusGym, "Rock Gym", &A::MalvusGym, "RockGym"},
    {Town::Cave, nullptr, &A::Cave, "Cave"},
    {Town::Route4, "Route 4", &A::Route2, "Route4"},
    {Town::Lakmere, "Blue City", &A::Lakmere, "Lakmere"},
    {Town::SelvieGym, "Water Gym", &A::MalvusGym, "WaterGym"},
    {Town::Route5, "Route 5", &A::Route2, "Route5"},
    {Town::Route6, "Route 6", &A::Route2, "Route6"},
    {Town::Route7, "Route 7", &A::Route2, "Route7"},
    {Town::ZandrelTower, "Zandrel Tower", &A::NetherLution, "ZandrelTower"},
    {Town::GhostCity, "Ghost City", &A::NetherLution, "GhostCity"},
    {Town::Route8, "Route 8", &A::Route2, "Route8"},
    {Town::Route9, "Route 9", &A::Route2, "Route9"},
    {Town::OloptonCity, "Olopton City", &A::Olopton, "Olopton"},
    {Town::GrassGym, "Grass Gym", &A::MalvusGym, "GrassGym"},
}};

}  // namespace

const TownMusic::Area& TownMusic::area(Town town) {
  const auto i = static_cast<size_t>(town);
  // A negative value becomes a huge size_t in the cast, so it falls back to the None row just like
  // a value of 26 or more.
  return i < kAreas.size() ? kAreas[i] : kAreas[0];
}

const TownMusic::Area* TownMusic::areaForKey(const std::string& key) {
  for (const Area& a : kAreas)
    if (a.key && key == a.key) return &a;
  return nullptr;
}

void TownMusic::Start() {
  M = world().findComponent<Manager>();
  aS = world().findComponent<Audio_Story>();
  a = M->BackGroundAudio;
}

void TownMusic::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  const Area& entry = area(Place);
  if (!entry.clip) {
    world().log().info("none");
  } else {
    if (entry.banner) M->Notifier->show();
    // Applies the row's member pointer to the library found in Start; Route 1 and Route 9, for
    // example, both resolve to its Route2 clip.
    a->setClip((*aS).*entry.clip);
    if (entry.banner) M->TownNotifierText->text = entry.banner;
    // Each row with a clip also has a key, so no null is passed here.
    Prefs::SetString("Place", entry.key);
  }
  a->loop = true;
  start(I());
}

engine::Seq TownMusic::I() {
  start(fadeOut());
  co_await engine::wait(0.3f);
  start(fadeIn());
  co_await engine::wait(1.8f);
  // Comes 0.3 + 1.8 = 2.1 seconds after entry, also for rows that showed no banner.
  M->Notifier->hide();
}

engine::Seq TownMusic::fadeIn() {
  a->play();
  float t = 0;
  for (;;) {
    t += world().frameTime();
    a->setVolume(t);
    co_await engine::wait(0);
    if (t >= 1) co_return;
  }
}

engine::Seq TownMusic::fadeOut() {
  float t = 1;
  for (;;) {
    // Falls by 2 per second: with frames of 0.125 seconds the volume goes 0.75, 0.5, 0.25, 0.
    t -= 2 * world().frameTime();
    a->setVolume(t);
    co_await engine::wait(0);
    if (t <= 0) {
      // The last step can carry t below 0, so the volume is set to exactly 0.
      a->setVolume(0);
      co_return;
    }
  }
}

void TownMusic::Describe(engine::ClassDef<TownMusic>& d) {
  d.field("Place", &TownMusic::Place);
}

ENGINE_CLASS(TownMusic)
