// The prologue's opening, the walk with the girl and the potion quest up to
// the hand-over and the brewing.
#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "episodes/prologue/NewAnim.h"
#include "episodes/prologue/PrologueLines.h"
#include "world/TriggerMessage.h"

using namespace prologue;

// Takes the references that later sequences use and hides what has to wait for its cue, then runs
// the map reveal and the four shots. Continue2 starts while the screen is black.
engine::Seq NewAnim::Opening() {
  pauseBttn = findNamed("Pause", "hiding and showing the pause button");
  if (pauseBttn) pauseBttn->hide();
  arr = findNamed("WaterTrig", "the water volume");
  if (arr) arr->hide();
  if (!one->shown()) one->show();
  if (!ui->circ->object().shown()) ui->circ->object().show();
  if (!ui->blk->object().shown()) ui->blk->object().show();
  if (_environ->shown()) _environ->hide();
  if (joystick->shown()) joystick->hide();
  engine::Object& panel = animPanel_->object();
  if (!panel.shown()) panel.show();
  objText = panel.getComponentInChildren<engine::Text>();
  if (!objText) missing("text on the objective panel", "every objective line");
  panel.hide();
  ui->blk->crossFadeAlpha(0, 0);
  fp = player->getComponent<FirstPersonController>();
  mainAudio = getComponent<engine::AudioSource>();
  co_await engine::wait(1);

  // The map reveal, one frame per pass.
  const engine::Vec3 target(50, 50, 50);
  while (!engine::nearlyEqual(ui->circ->object().localScale(), target)) {
    engine::Object& circ = ui->circ->object();
    // Each pass covers a share of the remaining distance: 0.0075 of it for a frame of 1/60 s. The
    // clamp makes a frame longer than about 2.2 s land on the target instead of passing it.
    const float f = std::clamp(world().frameTime() * 0.45f, 0.0f, 1.0f);
    engine::Vec3 scale = circ.localScale();
    scale += (target - scale) * f;
    if (scale.x > 20) line(kMapLine);
    // The easing slows down as it nears 50, so from 48 on all three axes jump there and the loop's
    // test ends it. From a scale near 0 this takes about 7 s.
    if (scale.x >= 48) scale = target;
    circ.setLocalScale(scale);
    co_await engine::nextFrame();
  }
  co_await engine::wait(1.2f);

  one->hide();
  two->show();
  line(kWhereLine);
  co_await engine::wait(4);
  two->hide();
  three->show();
  line(kThatWayLine);
  co_await engine::wait(3.3f);
  three->hide();
  four->show();
  line(kGoLine);
  co_await engine::wait(3);
  ui->blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  clearLine();
  co_await engine::wait(2);
  // Removed behind the black: the fade takes 1 s and the waits add up to 3 s.
  if (engine::Object* forest = findNamed("ForestScene", "removing the opening's set")) world().destroy(forest);
  start(Continue2());
}

engine::Seq NewAnim::Continue2() {
  _environ->show();
  ui->blk->crossFadeAlpha(0, 1);
  mt = world().findComponent<MaterialChange>();
  if (!mt) missing("MaterialChange on the creature", "the material swap");
  endTrig = findNamed("EndTrig", "the exit volume");
  if (endTrig) endTrig->hide();
  player->show();
  leader = mainCameraChild("Leader", "the ball in the hand");
  if (leader) leader->hide();
  vashtTrans = world().findWithTag("Dastro");
  if (!vashtTrans) missing("object tagged \"Dastro\"", "turning the creature");
  UIAnim->PlayFromStart("Tut1");
  co_await engine::wait(4);
  joystick->show();
  co_await engine::wait(8);
  bars(0);
  co_await engine::wait(1);
  if (pauseBttn) pauseBttn->show();
}

// The index is moved on by the sequences themselves: Continue3 makes it 1 after the third potion,
// Continue4 makes it 2 and Continue5 makes it 3, from where talking does nothing. The hint leaves
// it at 0, so it can be repeated.
void NewAnim::Talk() {
  switch (girlTalkIndex) {
    case 2: start(Continue5()); break;
    case 1: start(Continue4()); break;
    case 0:
      bars(1);
      line(kHintLine);
      GirlFacePlayer();
      break;
    default: break;
  }
}

// Ends the hint. Continue3 empties the volume's leave message, so that walking away from her later
// does not clear a line of another sequence.
void NewAnim::LeaveGirl() {
  FadeOut();
  clearLine();
}

// Counts calls, not particular potions, so a pick-up has to report once. The first call makes
// potions 1 and the objective asks for 2 more, the second asks for 1, and the third starts
// Continue3 with no new objective or effect.
void NewAnim::potion(const engine::Vec3& effectAt) {
  ++potions;
  if (potions >= 3) {
    start(Continue3());
  } else {
    restartObjective();
    setObjective("Find " + engine::formatInt(3 - potions) + " more aura potions");
    world().spawn(particlePrefab, effectAt, engine::Quat(1, 0, 0, 0));
  }
  na->Play(na->potionCollect);
}

void NewAnim::Potion1() { potion(engine::Vec3(-6.431f, 0.874f, 5.526f)); }

void NewAnim::Potion2() { potion(engine::Vec3(3.789f, 0.19f, 7.696f)); }

void NewAnim::Potion3() { potion(engine::Vec3(-7.827f, 2.323f, -7.649f)); }

engine::Seq NewAnim::Continue3() {
  ++girlTalkIndex;
  FadeIn();
  na->collectPotions = true;
  line(kWhatLine);
  co_await engine::wait(4);
  clearLine();
  FadeOut();
  // Leaving her volume no longer sends "LeaveGirl".
  if (auto* volume = femaleAnim->object().getComponent<TriggerMessage>()) volume->MessageLeave = "";
}

engine::Seq NewAnim::Continue4() {
  // The hand-over can be asked for twice (her volume and the starter choice): it runs once.
  if (continue4Ran_) co_return;
  // Set before the first wait, so a second request made during the hand-over already finds it.
  continue4Ran_ = true;
  ++girlTalkIndex;
  FadeIn();
  Controls(1);
  GirlFacePlayer();
  line(kFoundLine);
  co_await engine::wait(4);
  femaleAnim->PlayFromStart("PotionPull");
  line(kCombineLine);
  co_await engine::wait(4);
  ui->blk->crossFadeAlpha(1, 1);
  co_await engine::wait(3);
  line(kLaterLine);
  femaleAnim->PlayFromStart("HumanIdle2");
  // Switches off her trigger boxes, so her volume no longer fires while she walks; her solid boxes
  // stay on.
  for (auto* box : femaleAnim->object().getComponents<engine::BoxCollider>())
    if (box->isTrigger) box->setEnabled(false);
  co_await engine::wait(5);
  clearLine();
  ui->blk->crossFadeAlpha(0, 1);
  co_await engine::wait(1);
  line(kWaterLine);
  co_await engine::wait(4);
  playEnviron("GirlMove");
  // The environment's animator carries her along while her own plays the walk, so both have to
  // start together.
  femaleAnim->PlayFromStart("HumanWalk");
  girlParent().setEulerAngles(engine::Vec3(0, 90, 0));
  line(kFollowLine);
  co_await engine::wait(4);
  FadeOut();
  Controls(2);
  clearLine();
  femaleAnim->PlayFromStart("HumanIdle2");
  // The water volume, hidden since Opening, comes up last, when the player can move again and the
  // dialogue is over.
  if (arr) arr->show();
}
