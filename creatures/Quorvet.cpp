#include "creatures/Quorvet.h"

#include "creatures/CurrentHealth.h"
#include "creatures/EncryptedPrefs.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"

void Quorvet::Awake() {
  leveledUp = false;
  thisName = object().name();
  CH.reset(getComponent<CurrentHealth>());

  Level = EncryptedPrefs::GetInt(thisName + "Level");
  if (Level == 0) {
    Level = kFirstLevel;
    EncryptedPrefs::SetInt(thisName + "Level", Level);
  }
  curXP = EncryptedPrefs::GetFloat(thisName + "CURXP");
  maxXP = static_cast<float>(QuorvetStats::MaxXp(Level));

  world().send(&QuorvetStats::Instance()->object(), thisName + "Stats", static_cast<engine::Component*>(this));
}

int Quorvet::PartyLevel(const std::string& species) {
  const int level = EncryptedPrefs::GetInt(species + "Level");
  return level == 0 && !species.empty() ? kFirstLevel : level;
}

void Quorvet::SetStats(float a, float d, float h) {
  Defense = d;
  Attack = a;
  SetHealth(h);
}

void Quorvet::SetHealth(float d) {
  maxHealth = d;
  if (CH) CH->maxHealth = d;
}

// Kept as it is on purpose: past the experience table (level 100 and up) the
// next level needs 0 experience, so every award, even one of 0, levels up.
void Quorvet::AddXP(float amt) {
  curXP = curXP + amt;
  EncryptedPrefs::SetFloat(thisName + "CURXP", curXP);
  if (curXP >= maxXP) LevelUp(thisName);
}

void Quorvet::LevelUp(const std::string& name) {
  leveledUp = true;
  Level = Level + 1;
  EncryptedPrefs::SetInt(name + "Level", Level);
  curXP = 0;
  maxXP = static_cast<float>(QuorvetStats::MaxXp(Level));
  EncryptedPrefs::SetFloat(thisName + "CURXP", 0.0f);
  // The maximum health follows the new level at once: the heals store the
  // new level's maximum, and a model holding the old one would show that
  // health clamped to it in the next battle and faint with health left.
  // Attack and defence wait for the next creation.
  if (const SpeciesRow* row = QuorvetStats::Row(thisName))
    SetHealth(static_cast<float>(QuorvetStats::MaxHealthAt(*row, Level)));
  // Only species whose move set learns moves take "Grow".
  world().send(&object(), "Grow", Level, engine::World::SendOptions::DontRequireReceiver);
}

void Quorvet::Describe(engine::ClassDef<Quorvet>& d) {
  d.field("thisName", &Quorvet::thisName)
      .field("Defense", &Quorvet::Defense)
      .field("Attack", &Quorvet::Attack)
      .field("curXP", &Quorvet::curXP)
      .field("maxXP", &Quorvet::maxXP)
      .field("maxHealth", &Quorvet::maxHealth)
      .field("Level", &Quorvet::Level)
      .field("leveledUp", &Quorvet::leveledUp);
  d.method("SetHealth", &Quorvet::SetHealth)
      .method("AddXP", &Quorvet::AddXP)
      .method("LevelUp", &Quorvet::LevelUp)
      .method("LevelReturn", &Quorvet::LevelReturn)
      .method("LeveledUp", &Quorvet::LeveledUp);
}

ENGINE_CLASS(Quorvet)
