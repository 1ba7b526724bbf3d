/*
 * Plays the prologue's effects and music, and holds the clips, templates and results the director
 * reads and sets. Awake takes the sources, then Start records the effects source's volume and
 * priority in state shared through the world. Play restores those two before a clip, because
 * VashtCry changes them on the same source.
 */
#include "episodes/prologue/NewAssets1.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {
struct NewAssets1Shared {
  engine::AudioClip* vasht1 = nullptr;
  engine::AudioClip* watrspl1 = nullptr;
  int sfxPriority = 0;
  float vol = 0;
};

NewAssets1Shared& shared() { return engine::World::current()->classState<NewAssets1Shared>(); }
}  // namespace

engine::AudioClip*& NewAssets1::vasht1() { return shared().vasht1; }
engine::AudioClip*& NewAssets1::watrspl1() { return shared().watrspl1; }
int& NewAssets1::sfxPriority() { return shared().sfxPriority; }
float& NewAssets1::vol() { return shared().vol; }

void NewAssets1::Awake() {
  world().keep(&object());
  sfx = getComponent<engine::AudioSource>();
  // A later instance plays its music through the source of the first one found, so there is one
  // theme at a time. If the instance found is this one, themeA_ and sfx are the same source.
  if (NewAssets1* first = world().findComponent<NewAssets1>()) themeA_ = first->getComponent<engine::AudioSource>();
}

void NewAssets1::Start() {
  sfxPriority() = sfx->priority;
  // Has to run before the first Play, which would otherwise set the volume to the initial 0.
  vol() = sfx->volume();
  vasht1() = vasht;
  watrspl1() = watrspl;
}

void NewAssets1::Play(engine::AudioClip* clip) {
  sfx->setVolume(vol());
  sfx->priority = sfxPriority();
  sfx->PlayOneShot(clip);
}

void NewAssets1::VashtCry() {
  sfx->setVolume(1);
  sfx->priority = 150;
  sfx->PlayOneShot(vasht1());
}

void NewAssets1::PlayTheme(engine::AudioClip* clip) {
  themeA_->stop();
  themeA_->setClip(clip);
  themeA_->play();
}

void NewAssets1::PlayDeath() {
  themeA_->stop();
  themeA_->setVolume(1);
  // Looping stays off afterwards; PlayTheme does not turn it back on.
  themeA_->loop = false;
  themeA_->setClip(deatht);
  themeA_->play();
}

void NewAssets1::Describe(engine::ClassDef<NewAssets1>& d) {
  d.field("potionCollect", &NewAssets1::potionCollect)
      .field("vasht", &NewAssets1::vasht)
      .field("watrspl", &NewAssets1::watrspl)
      .field("explo", &NewAssets1::explo)
      .field("theme", &NewAssets1::theme)
      .field("deatht", &NewAssets1::deatht)
      .field("happy", &NewAssets1::happy)
      .field("ball", &NewAssets1::ball)
      .field("ball_d", &NewAssets1::ball_d)
      .field("waterImpact", &NewAssets1::waterImpact)
      .field("caughtVasht", &NewAssets1::caughtVasht)
      .field("collectPotions", &NewAssets1::collectPotions)
      .field("escapeScene", &NewAssets1::escapeScene)
      .method("VashtCry", &NewAssets1::VashtCry)
      .method("PlayDeath", &NewAssets1::PlayDeath);
}

ENGINE_CLASS(NewAssets1)
