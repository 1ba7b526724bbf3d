/*
 * Runs the second episode from scene load to the return to the menu. Start caches the scene
 * objects and hides those that a later step reveals, while SignIn, One, TogglePanel and Finish are
 * registered by name so that scene messages can call them. One is the long sequence: it takes
 * walking and the joystick away, speaks the lines in order and gives both back at the end. It
 * meets TogglePanel only through toggleIndex, which it polls until the log has been opened and
 * closed again. Finish stores the unlock before it fades out and calls End.
 */
#include "episodes/Two.h"

#include "creatures/Prefs.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "episodes/Localised.h"
#include "episodes/Starters.h"
#include "world/FirstPersonController.h"

namespace {

// The texts are matched to languages by position alone: English, Korean, Portuguese, Spanish,
// Thai.
const Localised kHint{"Talk to the Professor.", "교수와 상담하십시오.", "Fale com o Professor.",
                      "Habla con el profesor.", "คุยกับศาสตราจารย์"};

// One picks these by index, so their order is the order of speech: 0 to 3 come before the log
// step, 4 and 5 after the log is closed, and 6 to 8 after czm has been shown. A line added or
// removed here means changing the loop bounds in One as well.
const Localised kLines[9] = {
    {"Prof : Hello! Glad to see you again!", "교수 : 안녕! 다시 보니 다행!",
     "Professor: Olá! Fico feliz em vê-lo novamente!", "Profesor: ¡Hola! ¡Me alegra verte de nuevo!",
     "ศาสตราจารย์: สวัสดี! ดีใจที่ได้พบคุณอีกครั้ง!"},
    {"Prof : My nephew told me about your first battle, it was great!",
     "교수 : 제 조카가 당신의 첫 번째 전투에 대해 이야기했습니다.",
     "Professor: meu sobrinho me contou sobre sua primeira batalha, foi ótimo!",
     "Profesor: Mi sobrino me contó sobre su primera batalla, ¡fue genial!",
     "ศาสตราจารย์: หลานชายของฉันบอกฉันเกี่ยวกับการต่อสู้ครั้งแรกของคุณมันเป็นเรื่องใหญ่!"},
    {"Prof : Anyways, I have something for both of you..", "교수 : 어쨌든, 나는 너희 둘에게 뭔가가있다.",
     "Professor: De qualquer forma, eu tenho algo para vocês dois ...",
     "Profesor: De todos modos, tengo algo para ustedes dos ..",
     "ศาสตราจารย์: อย่างไรก็ตามผมมีอะไรบางอย่างสำหรับคุณทั้งสองคน"},
    {"Prof : Here is a zandrel log, use it to track your zandrel!",
     "교수 : 여기에 zandrel 로그가 있는데, 그것을 사용하여 Zandrel트를 추적합니다!",
     "Professor: Aqui está um log de zandrel, use-o para rastrear seu zandrel!",
     "Profesor: ¡Aquí hay un registro de zandrel, úsalo para rastrear tu zandrel!",
     "ศาสตราจารย์: นี่คือล็อก zandrel ใช้เพื่อติดตามZandrelของคุณ!"},
    {"Prof : Excellent!", "교수 : 우수한!", "Professor: Excelente!", "Profesor: ¡Excelente!",
     "ศาสตราจารย์: ยอดเยี่ยม!"},
    {"Prof : Also, here's a few capsoras. You will need them to capture zandrel!",
     "교수 : 또한 여기 몇 가지 Capsora이 있습니다. 당신은 그들을 zandrel 캡처하는 데 필요합니다!",
     "Professor: Além disso, aqui estão alguns capsoras. Você vai precisar deles para capturar o zandrel!",
     "Profesor: Además, aquí hay algunas capsoras. ¡Los necesitarás para capturar zandrel!",
     "ศาสตราจารย์: นอกจากนี้ยังมี capsoras อยู่ไม่กี่ตัว คุณจะต้องให้จับZandrel!"},
    {"Prof : Well, that's all for today...", "교수 : 글쎄, 오늘은 그게 전부 야.",
     "Professor: Bem, isso é tudo por hoje ...", "Profesor: Bueno, eso es todo por hoy ...",
     "ศาสตราจารย์: อืม ... ทุกอย่างสำหรับวันนี้ ..."},
    {"Prof : It's time for you to start your own adventure!", "교수 : 이제는 자신 만의 모험을 시작할 때입니다!",
     "Professor: É hora de você começar sua própria aventura!",
     "Profesor: ¡Es hora de que comiences tu propia aventura!",
     "ศาสตราจารย์: ถึงเวลาที่คุณจะเริ่มต้นการผจญภัยของคุณเองแล้ว!"},
    {"Prof : Good Luck!", "교수 : 행운을 비네!", "Professor: Boa Sorte!", "Profesor: ¡Buena suerte!",
     "ศาสตราจารย์: โชคดี!"},
};

}  // namespace

// References found by name or tag may stay empty, whereas top, bttm, blk and the starter models
// are used without a test and so must be set in the scene.
void Two::Start() {
  engine::World& w = world();
  if (engine::Object* ap = w.find("AnimPanel")) {
    animPanel = ap->getComponent<engine::Animation>();
    apSource = ap->getComponent<engine::AudioSource>();
  }
  player = w.findWithTag("Player");
  cscreen = w.find("myscreen");
  panel = w.find("QVTPanel");
  tap = w.find("tap");
  czm = w.find("czm");
  endTrigger = w.find("EndTrigger");
  if (player) fpc = player->getComponent<FirstPersonController>();
  joystick = w.find("Joystick");

  top->crossFadeAlpha(0, 0);
  bttm->crossFadeAlpha(0, 0);
  // The loop goes over the addresses of the references, so a name that the scene lacks is skipped
  // and the rest are still hidden.
  for (auto* o : {&cscreen, &panel, &tap, &czm, &endTrigger})
    if (*o) (*o)->hide();
  // The fade image is shown first because it may be stored hidden; its alpha then runs to 0 in one
  // second and uncovers the scene.
  blk->object().show();
  blk->crossFadeAlpha(0, 1);

  // The names are compared exactly. A starter that matches none of the three leaves all the models
  // as the scene has them and the log picture unchanged.
  const std::string starter = Starters::episodeStarter();
  if (starter == "Sirroden") {
    sirroden->show();
  } else if (starter == "Zadeshish") {
    qvtIMG->sprite = zadeshish_;
    zadeshish->show();
  } else if (starter == "Dreltal") {
    qvtIMG->sprite = dreltal_;
    dreltal->show();
  }
}

void Two::Update() {
  if (world().module<engine::InputModule>().keyDown(engine::Key::Space)) QuorvetStats::FastForwardToggle();
}

void Two::SignIn() {
  // Each object is looked up just before it is destroyed, so one that is already gone is passed
  // over.
  for (const char* name : {"Blocker", "Arrow"})
    if (engine::Object* o = world().find(name)) world().destroy(o);
  DirectionText->text = kHint.in(world().app().systemLanguage());
  animPanel->play();
  apSource->play();
  cscreen->show();
}

// Alpha 1 brings the letterbox in and 0 takes it out, over one second; One waits that second where
// the next step must not overlap the fade.
void Two::bars(float alpha) {
  top->crossFadeAlpha(alpha, 1);
  bttm->crossFadeAlpha(alpha, 1);
}

void Two::say(const Localised& line) { cc->text = line.in(world().app().systemLanguage()); }

// The fixed waits put the log step 18 seconds after the start: four lines of 4 seconds, then 1 and
// 1. Once the log is closed, the rest takes 1 + 3 + 5 + 5.2 + 9 = 23.2 seconds. Walking stays off
// for all of it, including the open-ended wait for the player.
engine::Seq Two::One() {
  fpc->canWalk = false;
  if (engine::Object* spot = world().find("PelliverSpot"); spot && fpc->anim) {
    const engine::Vec3 p = spot->position();
    // Only x and z come from the spot; the height is that of this component's own object, so the
    // spot may be placed at any height.
    fpc->anim->object().lookAt(engine::Vec3(p.x, object().position().y, p.z));
  }
  bars(1);
  joystick->hide();
  say(kLines[0]);
  cc->crossFadeAlpha(1, 1);
  co_await engine::wait(4);
  for (int i = 1; i < 4; ++i) {
    say(kLines[i]);
    co_await engine::wait(4);
  }
  cc->text = "";
  co_await engine::wait(1);
  bars(0);
  co_await engine::wait(1);

  // The log step: the player opens the log, then closes it.
  tap->show();
  // The two polls below must keep this order. The panel normally starts closed, with toggleIndex
  // at 0, so a test for 0 placed first would pass before the player had opened anything.
  panel->show();
  while (toggleIndex != 1) co_await engine::wait(0);
  while (toggleIndex != 0) co_await engine::wait(0);

  bars(1);
  co_await engine::wait(1);
  say(kLines[4]);
  co_await engine::wait(3);
  say(kLines[5]);
  co_await engine::wait(5);
  cc->text = "";
  czm->show();
  co_await engine::wait(5.2f);
  czm->hide();
  for (int i = 6; i < 9; ++i) {
    say(kLines[i]);
    co_await engine::wait(3);
  }
  cc->text = "";
  joystick->show();
  bars(0);
  fpc->canWalk = true;
  // The stick component is looked for on the first child only, and front() must not be called on
  // an empty list.
  if (!joystick->children().empty())
    if (auto* stick = joystick->children().front()->getComponent<engine::Joystick>()) stick->reset();
  // The exit was hidden in Start and appears as the last step, so it cannot be used before the
  // dialogue is over.
  endTrigger->show();
}

// The first press also removes the tap hint. The slide is optional: without a parent or an
// animator the picture and toggleIndex still change, and One can still go on.
void Two::TogglePanel() {
  if (tap && tap->shown()) tap->hide();
  auto* slider = toggle->object().parent() ? toggle->object().parent()->getComponent<engine::Animator>() : nullptr;
  if (toggleIndex == 0) {
    toggle->sprite = down;
    if (slider) slider->Play("PanelUp");
    toggleIndex = 1;
  } else {
    toggle->sprite = up;
    if (slider) slider->Play("PanelDown");
    toggleIndex = 0;
  }
}

// The flag is stored before the wait, so the unlock does not depend on the fade finishing. The
// wait equals the fade time, so the scene changes once the screen is covered.
engine::Seq Two::Finish() {
  Prefs::SetInt("SecondEpisode", 1);
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  End();
}

void Two::Ad() {}

void Two::End() { world().switchScene("Menu"); }

void Two::Describe(engine::ClassDef<Two>& d) {
  d.field("DirectionText", &Two::DirectionText)
      .field("cc", &Two::cc)
      .field("top", &Two::top)
      .field("bttm", &Two::bttm)
      .field("toggle", &Two::toggle)
      .field("blk", &Two::blk)
      .field("qvtIMG", &Two::qvtIMG)
      .field("up", &Two::up)
      .field("down", &Two::down)
      .field("dreltal_", &Two::dreltal_)
      .field("zadeshish_", &Two::zadeshish_)
      .field("sirroden", &Two::sirroden)
      .field("dreltal", &Two::dreltal)
      .field("zadeshish", &Two::zadeshish)
      .field("toggleIndex", &Two::toggleIndex)
      .method("SignIn", &Two::SignIn)
      .method("One", &Two::One)
      .method("Finish", &Two::Finish)
      .method("TogglePanel", &Two::TogglePanel)
      .method("Ad", &Two::Ad)
      .method("End", &Two::End);
}

ENGINE_CLASS(Two)
