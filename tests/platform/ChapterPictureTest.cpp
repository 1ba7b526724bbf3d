// The four chapters as a player sees them, drawn in a window under Xvfb: from
// each chapter's spawn the nearest encounter zone is in view in its kind's
// colour, the health centre's door in its colour where the way to it shows it,
// and inside the centre the nurse and the counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "WindowFixture.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Prefs.h"
#include "engine/core/Object.h"
#include "engine/render/View.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace engine::platform;
using namespace windowtest;

namespace {

// The shown object at "Root/Child/...".
Object* objectAt(World& world, const std::string& path) {
  const auto slash = path.find('/');
  Object* root = world.find(path.substr(0, slash));
  if (!root || slash == std::string::npos) return root;
  return root->child(path.substr(slash + 1));
}

// Whether a drawn pixel is the material's colour under some light: a multiple
// of it, channel by channel, as the world's shading makes it (a channel the
// light drives past full stays full).
bool litAs(Rgb p, const Color& c) {
  const float want[3] = {c.r * 255, c.g * 255, c.b * 255};
  const int got[3] = {p.r, p.g, p.b};
  float num = 0, den = 0;
  for (int i = 0; i < 3; ++i)
    if (got[i] < 250) num += got[i] * want[i], den += want[i] * want[i];
  if (den <= 0) return got[0] >= 250 && got[1] >= 250 && got[2] >= 250;
  const float s = num / den;
  if (s < 0.2f || s > 3.0f) return false;
  for (int i = 0; i < 3; ++i) {
    const float expected = std::min(s * want[i], 255.0f);
    if (std::abs(got[i] - expected) > 14 + 0.08f * expected) return false;
  }
  return true;
}

struct Sight {
  const char* what;
  const char* scene;
  int chapter;
  bool fromSpawn;      // stand where the chapter puts a new player, else at `stand`
  Vec3 stand;
  const char* target;  // the object looked at
  float above;         // the point looked at, this high over the target's position
  const char* material;
  const char* show = nullptr;  // a hidden part shown first, as its door shows it
};

const Sight kSights[] = {
    {"Home Town's starter grass", "Outside", 1, true, {}, "Tessomb/StarterGrass/Patch", 0, "ZoneGrass"},
    {"Home Town's health centre door", "Outside", 1, true, {}, "Tessomb/CentreDoor/Panel", 0, "Door"},
    {"the rival on Route 1", "Outside", 1, false, {0, 0, 112}, "Route1/Dastro1/Body", 0, "Rival"},
    {"Yorlane City's mart door", "Outside", 1, false, {5, 0, 165}, "Orlane/MartDoor/Panel", 0, "Door"},
    {"the rock over the forest's cave", "Outside", 1, false, {10, 0, 322}, "Scenery/CaveRock", 0, "CaveRock"},
    {"the gate to Route 2", "Outside", 1, false, {0, 0, 372}, "ChapterExit/Beam", 0, "ExitGate"},
    {"the nurse over the centre's counter", "Outside", 1, false, {-600, 0, -4}, "Centre/Nurse", 0.7f, "Nurse"},
    {"the centre's counter", "Outside", 1, false, {-600, 0, -4}, "Centre/Counter/Desk", 0, "Counter"},
    {"the mart's clerk", "Outside", 1, false, {-600, 0, 97}, "Mart/Clerk", 0.7f, "Clerk", "Mart"},
    {"Route 2's grass", "Outside2", 2, true, {}, "Route2/Grass/Patch", 0, "ZoneGrass"},
    {"Vossmark's health centre", "Outside2", 2, true, {}, "Scenery/HealthCentre/Roof", 0, "CentreRoof"},
    {"the fallen logs before Vossmark", "Outside2", 2, false, {310, 13, 955}, "BeforeDurnhold/Debris/LogPile/Log1", 0, "Log"},
    {"Vossmark's health centre door", "Outside2", 2, false, {300, 13, 1027}, "Durnhold/CentreDoor/Panel", 0, "Door"},
    {"the Rock Gym's leader", "Outside2", 2, false, {1000, 0, -10}, "RockGym/Malvus/Body", 0.5f, "Leader"},
    {"Route 4's grass", "Outside3", 3, true, {}, "Route4/Grass/Patch", 0, "ZoneGrass"},
    {"Route 4's lake", "Outside3", 3, true, {}, "Route4/Lake/Patch", 0, "ZoneWater"},
    {"Blue City's health centre", "Outside3", 3, true, {}, "Scenery/HealthCentre/Roof", 0, "CentreRoof"},
    {"Blue City's health centre door", "Outside3", 3, false, {-8, 0, 127}, "Lakmere/CentreDoor/Panel", 0, "Door"},
    {"Route 7's grass", "Outside4", 4, true, {}, "Route7/Grass/Patch", 0, "ZoneGrass"},
    {"Nether-Lution's health centre", "Outside4", 4, true, {}, "Scenery/HealthCentre/Roof", 0, "CentreRoof"},
    {"Nether-Lution's health centre door", "Outside4", 4, false, {-8, 0, 107}, "NetherLution/CentreDoor/Panel", 0, "Door"},
};

void PrintTo(const Sight& s, std::ostream* os) { *os << s.what << " (" << s.scene << ")"; }

class ChapterSight : public ::testing::TestWithParam<Sight> {};

TEST_P(ChapterSight, IsInViewInItsColour) {
  REQUIRE_DISPLAY();
  const Sight& s = GetParam();
  World world(options(1920, 1080));
  Prefs::SetInt("Scene", s.chapter);
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetInt("ZadeshishLevel", 8);
  world.loadScene(s.scene);
  testsupport::seconds(world, 1);
  Object* player = world.findWithTag("Player");
  ASSERT_NE(player, nullptr);
  if (!s.fromSpawn) player->setPosition(s.stand);
  if (s.show)
    for (Object* o : world.objects())
      if (!o->parent() && o->name() == s.show) o->setShown(true);
  Object* target = objectAt(world, s.target);
  ASSERT_NE(target, nullptr) << s.target;
  Material* material = world.assets().findMaterial(s.material);
  ASSERT_NE(material, nullptr) << s.material;

  // Turn to the target as a player does, looking level.
  Object* camera = player->child("Camera");
  ASSERT_NE(camera, nullptr);
  const Vec3 point = target->position() + Vec3(0, s.above, 0);
  const Vec3 d = point - camera->position();
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  player->setRotation(eulerToQuat({0, yaw, 0}));
  camera->setRotation(eulerToQuat({0, yaw, 0}));

  GameWindow window(world, false);
  window.draw();
  const Picture& p = window.picture();
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '-');
  const std::string kept = keep(p, "chapter-" + name);
  auto view = View::of(world, window.window().size());
  ASSERT_TRUE(view);
  auto at = view->project(point);
  ASSERT_TRUE(at) << s.what;
  const int x = static_cast<int>(at->pixel.x), y = static_cast<int>(at->pixel.y);
  // The point and its neighbours a pixel away: a shape, not a stray pixel.
  int matching = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (litAs(pixel(p, x + dx, y + dy), material->color)) ++matching;
  EXPECT_GE(matching, 7) << s.what << ": " << str(pixel(p, x, y)) << " at (" << x << ", " << y << "), want "
                         << s.material << " " << str(rgb(material->color)) << "; " << kept;
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterSight, ::testing::ValuesIn(kSights),
                         [](const ::testing::TestParamInfo<Sight>& i) { return "Sight" + std::to_string(i.index); });

}  // namespace
