/*
 * Waits one second after start, then at each fixed step turns the object toward the player, height
 * included, while the two are less than 10 units apart.
 */
#include "world/LookPlayer.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"

void LookPlayer::Start() {
  start(Begin());
}

engine::Seq LookPlayer::Begin() {
  t = world().findWithTag("Player");
  tt = &object();
  co_await engine::wait(1.0f);
  look = true;
}

void LookPlayer::FixedUpdate() {
  if (!look || !t.isSet()) return;
  engine::Object& o = object();
  if (glm::distance(o.position(), t->position()) < 10.0f) o.lookAt(t->position());
}

void LookPlayer::Describe(engine::ClassDef<LookPlayer>& d) {
  (void)d;
}

ENGINE_CLASS(LookPlayer)
