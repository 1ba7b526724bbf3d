/*
 * Drives CurrentHealth through creation, damage, storing, loading, blinking and the slide after
 * fainting, then checks that Slots copies the party's stored health. Models are built hidden and
 * shown once their fields are set. Health passes between components through EncryptedPrefs, under
 * the object's name plus "Health". Timed behaviour is stepped with frames() and measured on the
 * world's clock, so no test waits in real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CreatureWorld.h"
#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/Slots.h"
#include "world/Player_Story.h"

using namespace engine;

namespace {

struct Health : creaturetest::CreatureWorld {
  // Initialised after the base class, whose world it needs. Each test gets its own spot, at a
  // position it may change before showing a model.
  Object* deadSpot = world.createObject("DeadSpot");

  // The position, the child and the fields must all be there before show(): creation takes the
  // position as origSpot and the child as body, and a player model (mine) also loads or stores its
  // health then, using maxHealth.
  CurrentHealth* model(const std::string& name, bool mine, float maxHealth = 19) {
    Object* o = hidden(name);
    o->setPosition(Vec3(1, 2, 3));
    world.createObject("Body", o);
    auto* h = o->addComponent<CurrentHealth>();
    h->mine = mine;
    h->maxHealth = maxHealth;
    h->DeadSpot.reset(deadSpot);
    o->show();
    return h;
  }
  int64_t now() const { return world.clock().time; }
};

TEST_F(Health, CreationTakesBodyAndHitEffect) {
  deadSpot->setPosition(Vec3(10, 0, 0));
  CurrentHealth* h = model("Zadeshish", false);
  EXPECT_EQ(h->body.get(), h->object().child("Body"));
  // No effect was given, so creation makes one: hidden, at the model's position and without a
  // parent, so it does not move or hide along with the model.
  ASSERT_TRUE(h->HitPrefab.isSet());
  EXPECT_EQ(h->HitPrefab->name(), "Attacked");
  EXPECT_FALSE(h->HitPrefab->shown());
  EXPECT_EQ(h->HitPrefab->parent(), nullptr);
  EXPECT_TRUE(nearlyEqual(h->HitPrefab->position(), Vec3(1, 2, 3)));
  EXPECT_TRUE(nearlyEqual(h->origSpot, Vec3(1, 2, 3)));

  // A hit effect set by the scene is used, and hidden.
  Object* effect = world.createObject("Sparks");
  Object* o = hidden("Sneda");
  auto* h2 = o->addComponent<CurrentHealth>();
  h2->HitPrefab.reset(effect);
  o->show();
  EXPECT_EQ(h2->HitPrefab.get(), effect);
  EXPECT_FALSE(effect->shown());
  EXPECT_FALSE(h2->body.isSet());  // no child: none
}

TEST_F(Health, SubtractRoundsHalvesToEvenAndStores) {
  CurrentHealth* h = model("Zadeshish", false);
  // The damage is rounded before it is taken off, and a half goes to the even neighbour: 7.5
  // counts as 8 and leaves 11, while 6.5 counts as 6 and leaves 13. Damage of -2.5 counts as -2
  // and heals to 21, as the maximum of 19 does not cap the result.
  const std::pair<float, float> cases[] = {{7.5f, 11}, {6.5f, 13}, {0.4f, 19}, {2.5f, 17},
                                           {3.5f, 15}, {-2.5f, 21}, {0.5f, 19}, {1.5f, 17}};
  for (auto [damage, left] : cases) {
    h->currentHealth = 19;
    h->Subtract(damage);
    EXPECT_EQ(h->currentHealth, left) << damage;
    EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), left) << damage;
  }
}

TEST_F(Health, ReachingZeroStoresTheFaintedMarker) {
  CurrentHealth* h = model("Zadeshish", false);
  h->currentHealth = 5;
  // The field and the store differ from here on: the field holds the plain result, 0, while the
  // store gets the marker.
  h->Subtract(5);
  EXPECT_EQ(h->currentHealth, 0);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), CurrentHealth::FaintedHealth);
  // Hitting a model that has already fainted takes the field down to -103, but the store stays at
  // the marker, so damage does not pile up there.
  h->currentHealth = -100;
  h->Subtract(3);
  EXPECT_EQ(h->currentHealth, -103);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), -100);
}

TEST_F(Health, EnemyModelsStoreUnderTheirOwnName) {
  EncryptedPrefs::SetFloat("ZadeshishHealth", 12);
  // The key uses the whole object name, so an enemy of a species the player also owns leaves the
  // player's entry at 12. Here 4 - 6 falls below zero, which stores the marker as reaching exactly
  // zero does.
  CurrentHealth* enemy = model("ZadeshishEnemy", false);
  enemy->currentHealth = 4;
  enemy->Subtract(6);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishEnemyHealth"), -100);
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), 12);
}

TEST_F(Health, PlayerModelsLoadTheirStoredHealthAtEveryShowing) {
  CurrentHealth* fresh = model("Zadeshish", true);
  EXPECT_EQ(fresh->currentHealth, 19);  // never stored: full, and stored so
  EXPECT_EQ(EncryptedPrefs::GetFloat("ZadeshishHealth"), 19);

  // A stored marker is loaded as it is, not turned into 0 or refilled to the maximum.
  EncryptedPrefs::SetFloat("SnedaHealth", -100);
  CurrentHealth* fainted = model("Sneda", true);
  EXPECT_EQ(fainted->currentHealth, -100);

  fresh->Subtract(4);
  // Only Subtract writes to the store, so this direct change is lost at the next showing: 19 - 4 =
  // 15 was stored and comes back, and dead is cleared.
  fresh->currentHealth = 1;
  fresh->dead = true;
  fresh->object().hide();
  fresh->object().show();
  EXPECT_EQ(fresh->currentHealth, 15);
  EXPECT_FALSE(fresh->dead);
}

TEST_F(Health, EnemyModelsShowTheirBodyWhenShown) {
  CurrentHealth* h = model("Zadeshish", false);
  // The body is hidden on its own, as a blink cut short would leave it; showing the parent alone
  // would not bring it back, so the enable has to.
  h->body->hide();
  h->object().hide();
  h->object().show();
  EXPECT_TRUE(h->body->shown());
  EXPECT_EQ(h->currentHealth, 0);  // nothing loaded
}

TEST_F(Health, BlinkTimings) {
  CurrentHealth* h = model("Zadeshish", false);
  frames(1);
  const int64_t t0 = now();
  world.send(&h->object(), "BodyDamage");
  std::vector<std::pair<double, bool>> body, effect;
  bool b = h->body->shown(), e = h->HitPrefab->shown();
  // 120 frames of 0.02 s cover 2.4 s, well past the last expected change at 1.7 s, so a surplus
  // blink would be caught by the size checks.
  for (int i = 0; i < 120; ++i) {
    frames(1);
    // The assignment inside the call flips the remembered state and records the new one, so each
    // change is listed once, with the time of the frame that first shows it.
    if (h->body->shown() != b) body.emplace_back(ticksToSeconds(now() - t0), b = !b);
    if (h->HitPrefab->shown() != e) effect.emplace_back(ticksToSeconds(now() - t0), e = !e);
  }
  const std::vector<std::pair<double, bool>> wantBody = {{0.2, false}, {0.3, true},  {0.4, false},
                                                         {0.5, true},  {0.6, false}, {0.7, true}};
  const std::vector<std::pair<double, bool>> wantEffect = {{0.2, true}, {1.7, false}};
  ASSERT_EQ(body.size(), wantBody.size());
  for (size_t i = 0; i < body.size(); ++i) {
    EXPECT_NEAR(body[i].first, wantBody[i].first, 1e-9) << i;
    EXPECT_EQ(body[i].second, wantBody[i].second) << i;
  }
  ASSERT_EQ(effect.size(), wantEffect.size());
  for (size_t i = 0; i < effect.size(); ++i) EXPECT_NEAR(effect[i].first, wantEffect[i].first, 1e-9) << i;
}

TEST_F(Health, FaintSlideGlidesTowardTheDeadSpotThenHidesAtHome) {
  deadSpot->setPosition(Vec3(11, 2, 3));
  CurrentHealth* h = model("Zadeshish", false);
  frames(1);
  const int64_t t0 = now();
  world.send(&h->object(), "W", 1.0f);
  double deadAt = -1, hiddenAt = -1;
  bool checkedGlide = false;
  // Stops at the hiding, or after 200 frames (4 s) if it never comes; hiddenAt then stays -1 and
  // the check below fails instead of the loop hanging.
  for (int i = 0; i < 200 && hiddenAt < 0; ++i) {
    frames(1);
    if (h->dead && deadAt < 0) deadAt = ticksToSeconds(now() - t0);
    // The frame that raises the flag is skipped and the next one is checked, when a single step
    // has taken x from 1 to 1.4. The small margin keeps the comparison of doubles from matching
    // the flag's own frame.
    if (deadAt >= 0 && !checkedGlide && ticksToSeconds(now() - t0) > deadAt + 1e-9) {
      // One frame of 0.02 s covers twice that share of the way: 4%.
      EXPECT_NEAR(h->object().position().x, 1 + 10 * 0.04f, 1e-5);
      checkedGlide = true;
    }
    if (!h->object().shown()) hiddenAt = ticksToSeconds(now() - t0);
  }
  EXPECT_NEAR(deadAt, 1.0, 1e-9);
  EXPECT_NEAR(hiddenAt, 2.9, 1e-9);
  EXPECT_FALSE(h->dead);
  EXPECT_TRUE(nearlyEqual(h->object().position(), Vec3(1, 2, 3)));
}

TEST_F(Health, LongFramesLandOnTheDeadSpot) {
  deadSpot->setPosition(Vec3(11, 2, 3));
  CurrentHealth* h = model("Zadeshish", false);
  frames(1);
  // Set directly, to leave out the delay. Twice 0.6 s would be a share of 1.2, which without the
  // cap would overshoot to x = 13 instead of stopping at 11.
  h->dead = true;
  frames(1, kTicksPerSecond * 3 / 5);  // 0.6 s: the share is capped at the whole way
  EXPECT_TRUE(nearlyEqual(h->object().position(), Vec3(11, 2, 3)));
}

// The species come from the hub's slot fields, not from the stored slots: a
// store changed behind the hub's back does not change what is mirrored.
TEST_F(Health, SlotsMirrorThePartysStoredHealth) {
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetString("Slot2", "Sneda");
  EncryptedPrefs::SetFloat("ZadeshishHealth", -100);
  EncryptedPrefs::SetFloat("SnedaHealth", 12);
  EncryptedPrefs::SetFloat("KririHealth", 4);
  Object* player = world.createObject("Player");
  auto* hub = player->addComponent<Player_Story>();
  auto* s = player->addComponent<Slots>();
  // Comes after the hub has read its slots. Had Slots used the stored name, Slot1Health would be
  // Kriri's 4 instead of -100.
  EncryptedPrefs::SetString("Slot1", "Kriri");
  frames(1);
  EXPECT_EQ(hub->Slot1, "Zadeshish");
  EXPECT_EQ(s->Slot1Health, -100);
  EXPECT_EQ(s->Slot2Health, 12);
  EXPECT_EQ(s->Slot3Health, 0);
  EncryptedPrefs::SetFloat("SnedaHealth", 7);
  hub->Slot3 = "Kriri";
  // The copy is refreshed at intervals, not at each frame: after 40 frames (0.8 s) the old 12
  // still stands, and two frames later both the new health and the newly filled Slot3 are seen.
  frames(39);
  EXPECT_EQ(s->Slot2Health, 12);
  frames(2);
  EXPECT_EQ(s->Slot2Health, 7);
  EXPECT_EQ(s->Slot3Health, 4);
}

TEST_F(Health, SlotsWithoutAHubMirrorNothing) {
  EncryptedPrefs::SetString("Slot1", "Zadeshish");
  EncryptedPrefs::SetFloat("ZadeshishHealth", 9);
  auto* s = world.createObject("Player")->addComponent<Slots>();
  // Long enough to include a refresh after the first one, so the missing hub is met more than
  // once.
  frames(45);
  EXPECT_EQ(s->Slot1Health, 0);
  EXPECT_EQ(world.log().count(LogLevel::Error), 0);
}

}  // namespace
