/*
 * Directs the episode from one component: Start prepares the display and launches Tour, and
 * Describe exposes the other coroutines by name. Three flags order the quest: Girl's first talk
 * opens Vexhal, Win opens Girl's reward, and the reward leaves only a short thanks. closeControls
 * and openControls bracket the girl's longer talks, while Vexhal closes the controls and Win gives
 * them back after the battle. The image blk covers the screen whenever the player is moved or the
 * battle set is swapped, so the waits beside its fades matter.
 */
#include "episodes/Three.h"

#include <array>

#include "battle/BattlePanel_Story.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "episodes/Localised.h"
#include "episodes/MoveExecuter.h"
#include "episodes/MoveList.h"
#include "episodes/Starters.h"
#include "world/FirstPersonController.h"
#include "world/Look.h"

namespace {

// Fields: English, Korean, Portuguese, Spanish, Thai.
const Localised kTips[7] = {
    {nullptr, "건강 회복에 사용됩니다.", "Poção de saúde: usado para restaurar a saúde.",
     "Poción de salud: se usa para restaurar la salud.", "Health Potion: ใช้เพื่อฟื้นฟูสุขภาพ"},
    {"Gold: Used as currency", "금 : 통화로 사용", "Ouro: usado como moeda", "Oro: utilizado como moneda",
     "ทอง: ใช้เป็นสกุลเงิน"},
    {"Green Potion : Used to increase experience", "녹색 물약 : 경험 증가에 사용",
     "Poção verde: usado para aumentar a experiência", "Poción verde: se usa para aumentar la experiencia",
     "Green Potion: ใช้เพื่อเพิ่มประสบการณ์"},
    {"Name : Your Current Name", "이름 : 현재 이름", "Nome: seu nome atual", "Nombre: su nombre actual",
     "ชื่อ: ชื่อปัจจุบันของคุณ"},
    {"Your current battle experience", "전투 경험", "Sua experiência de batalha", "Tu experiencia de batalla",
     "ประสบการณ์การรบของคุณของคุณ"},
    {"Your current level experience", "귀하의 레벨 경험", "Sua experiência de nível", "Tu experiencia de nivel",
     "ประสบการณ์ระดับของคุณ"},
    {"Tap Anywhere to Continue..", "계속하려면 아무 곳이나 누릅니다.", "Toque em qualquer lugar para continuar ..",
     "Toque en cualquier lugar para continuar..", nullptr},
};

const Localised kGirlHelp{"Girl : Hey! You! Can you help me?", nullptr, "Girl: Hey! Você! Pode me ajudar?",
                          "Chica: ¡Hola! ¡Tú! ¿Me puedes ayudar?", nullptr};
const Localised kGirlPotion{"Girl : That mean guy over there took my green potion!",
                            "여자 : 저기 의미 남자가 내 녹색 물약을했다!",
                            "Menina: isso significa que o cara lá pegou minha poção verde!",
                            "Chica: ¡Ese chico malo de allí tomó mi poción verde!",
                            "สาว: นั่นหมายความว่าคนที่แต่งตัวประหลาดไปที่นั่นเอายาสีเขียวของฉัน!"};
const Localised kGirlThanks{"Girl : Thank you...", "여자 : 고마워요.", "Menina: Obrigado ...", "Chica: Gracias ...",
                            "สาว: ขอบคุณ ..."};
const Localised kGirlGot{"Girl : You have my green potion! Thank you so much!",
                         "여자 : 당신은 내 녹색 물약을 가지고! 정말 고맙습니다!",
                         "Menina: você tem minha poção verde! Muito obrigado!",
                         "Chica: ¡Tienes mi poción verde! Muchas gracias!", "สาว: คุณมียาสีเขียวของฉัน! ขอบคุณมาก!คุณ"};
const Localised kGirlReward{"Girl : Here's 25 green potion for your troubles!",
                            "여자 : 여기 귀하의 문제에 대 한 25 녹색 물약입니다!",
                            "Girl: Aqui estão 25 poções verdes para seus problemas!",
                            "Chica: ¡Aquí tienes 25 poción verde para tus problemas!",
                            "สาว: นี่คือยาสีเขียว 25 ข้อสำหรับปัญหาของคุณ!"};
const Localised kGuy{"Guy : What do you want? Chump...", "Man : 원하는 무엇입니까? 바보...",
                     "Homem: o que você quer? Chump ...", "Guy: ¿Qué quieres? Cabeza...",
                     "ผู้ชาย: คุณต้องการอะไร? คนโง่ ..."};
const Localised kNurseHello{"Nurse : Hello! I will heal your zandrel...",
                            "간호사 : 안녕! 나는 당신의 zandrel을 치유합니다 ...",
                            "Enfermeira: Olá! Vou curar seu zandrel ...", "Enfermera: ¡Hola! Sanaré tu zandrel ...",
                            "พยาบาล: สวัสดี! ฉันจะรักษาZandrelของคุณ ..."};
const Localised kNurseDone{"Nurse : Your zandrel are now fully healed!",
                           "간호사 : 귀하의 Zandrel은 이제 완전히 치유되었습니다!",
                           "Enfermeira: seu zandrel está agora completamente curado!",
                           "Enfermera: ¡tu zandrel ahora está completamente curado!",
                           "พยาบาล: zandrel ของคุณกำลังหายขาดอย่างสมบูรณ์!"};

// English is not in the list: the first tip has no English line, and the last tip tests for
// English beside this call.
bool hasOwnTip(engine::SystemLanguage l) {
  using L = engine::SystemLanguage;
  return l == L::Korean || l == L::Portuguese || l == L::Spanish || l == L::Thai;
}

// The first text widget below `o`, hidden ones included.
engine::Text* textBelow(engine::Object& o) {
  // The object itself is tried before its descendants; null tells TextTranslate to log a warning
  // instead of writing.
  if (auto* t = o.getComponent<engine::Text>()) return t;
  for (engine::Object* d : o.descendants())
    if (auto* t = d->getComponent<engine::Text>()) return t;
  return nullptr;
}

}  // namespace

void Three::Awake() { QuorvetStats::Instance(); }

void Three::Start() {
  engine::World& w = world();
  joystick = w.findComponent<engine::Joystick>();
  a_ = getComponent<engine::AudioSource>();
  const std::string starter = Starters::episodeStarter();
  if (engine::Object* c = companion(starter)) c->show();
  // "Sirroden" has no branch, so the slot keeps the sprite the scene gave it.
  if (starter == "Zadeshish")
    qvtSlot->sprite = zadeshish_;
  else if (starter == "Dreltal")
    qvtSlot->sprite = dreltal_;
  blk->object().show();
  blk->crossFadeAlpha(0, 1);
  // A fade of 0 s hides the bars at once, so the first FadeIn starts from nothing.
  top->crossFadeAlpha(0, 0);
  bottom->crossFadeAlpha(0, 0);
  cam = engine::Camera::main(w);
  player = w.findWithTag("Player");
  centerspot = w.find("CenterSpot");
  centereturn = w.find("CenterReturn");
  // The mover may sit on the tagged object or on one of its parents.
  if (player) fp = player->getComponentInParent<FirstPersonController>();
  start(Tour());
}

void Three::Update() {
  if (world().module<engine::InputModule>().keyDown(engine::Key::Space)) QuorvetStats::FastForwardToggle();
}

// Gives null for an unknown name or an unset field, so callers test the result before showing or
// hiding it.
engine::Object* Three::companion(const std::string& starter) const {
  if (starter == "Sirroden") return sirroden.get();
  if (starter == "Zadeshish") return zadeshish.get();
  if (starter == "Dreltal") return dreltal.get();
  return nullptr;
}

// Each of the first three tips makes its display object the last sibling, then returns it to its
// remembered index. Seven tips with six waits of 3 s between them set tutFinished about 18 s after
// the start.
engine::Seq Three::Tour() {
  engine::Object* diamonds = &world().require("Diamonds");
  engine::Object* gold = &world().require("Gold");
  engine::Object* green = &world().require("Green");
  // All three indices are read before anything moves, because moving one sibling shifts those
  // after it. With Diamonds at 2 and Gold at 3, making Diamonds last slides Gold to 2, and reading
  // it then would record the wrong place.
  const int diamondsAt = diamonds->siblingIndex();
  const int goldAt = gold->siblingIndex();
  const int greenAt = green->siblingIndex();

  TextTranslate(1);
  diamonds->setAsLastSibling();
  co_await engine::wait(3);
  TextTranslate(2);
  // Put back before Gold is lifted, so the remembered indices still fit the row.
  diamonds->setSiblingIndex(diamondsAt);
  gold->setAsLastSibling();
  co_await engine::wait(3);
  gold->setSiblingIndex(goldAt);
  green->setAsLastSibling();
  TextTranslate(3);
  co_await engine::wait(3);
  green->setSiblingIndex(greenAt);
  TextTranslate(4);
  co_await engine::wait(3);
  TextTranslate(5);
  co_await engine::wait(3);
  TextTranslate(6);
  co_await engine::wait(3);
  TextTranslate(7);
  // Opens Finish, which does nothing until this is set.
  tutFinished = true;
}

void Three::TextTranslate(int i) {
  // Tips count from 1 and the table from 0, so tip 3 is kTips[2]; numbers outside 1 to 7 are
  // ignored.
  if (i < 1 || i > 7) return;
  const engine::SystemLanguage l = world().app().systemLanguage();
  const Localised& tip = kTips[i - 1];
  // The last tip goes to the text under "Blocker", while the others go to TipTxt.
  if (i == 7) {
    engine::Object* blocker = world().find("Blocker");
    engine::Text* text = blocker ? textBelow(*blocker) : nullptr;
    if (!text) {
      world().log().warning(displayName() + ": no text under \"Blocker\" for the last tip");
      return;
    }
    text->object().show();
    // The alpha is put to 0 first so that the 1 s fade below starts from invisible, whatever alpha
    // the text had.
    text->crossFadeAlpha(0, 0);
    text->crossFadeAlpha(1, 1);
    // Only English and the four languages with a line of their own are written.
    if (l == engine::SystemLanguage::English || hasOwnTip(l)) text->text = tip.in(l);
    return;
  }
  // The first tip has no English line: other languages keep the scene's text.
  if (i == 1 && !hasOwnTip(l)) return;
  // In French, for example, tip 1 has already returned above, while tip 2 arrives here and takes
  // what Localised::in gives.
  TipTxt->text = tip.in(l);
}

void Three::Finish() {
  // Tour looks up "Blocker" for its last tip, so destroying it any sooner would leave that tip
  // without a text.
  if (!tutFinished) return;
  for (const char* name : {"Blocker", "InfoPanel"})
    if (engine::Object* o = world().find(name)) world().destroy(o);
  a_->play();
}

void Three::FadeIn() {
  top->crossFadeAlpha(1, 1);
  bottom->crossFadeAlpha(1, 1);
}

void Three::FadeOut() {
  top->crossFadeAlpha(0, 1);
  bottom->crossFadeAlpha(0, 1);
}

// Girl schedules this through callLater by its name, so the string there and the entry in Describe
// must change with it.
void Three::TextClear() { cc->text = ""; }

// A health of 15 with a maximum of 20 fills 0.75 of the bar.
void Three::SetHealthbar() {
  // Without a maximum (no hit was ever taken into account) the bar stays full.
  healthbar->setFillAmount(mxhealth > 0 ? health / mxhealth : 1.0f);
}

void Three::say(const Localised& line) { cc->text = line.in(world().app().systemLanguage()); }

// Conversations hide this parent, while Pause switches the joystick's own object. Pausing and
// resuming in the middle of a talk therefore leaves the parent hidden.
engine::Object* Three::joystickHolder() const { return joystick->object().parent(); }

void Three::closeControls() {
  joystick->reset();
  if (engine::Object* holder = joystickHolder()) holder->hide();
  fp->Stop();
  FadeIn();
}

// Counterpart of closeControls; a coroutine that closed the controls must reach this, or restore
// them itself as Win does.
void Three::openControls() {
  FadeOut();
  cc->text = "";
  if (engine::Object* holder = joystickHolder()) holder->show();
  joystick->reset();
  fp->setEnabled(true);
}

void Three::turnPlayerTo(const engine::Object& target) {
  const engine::Vec3 p = target.position();
  // Only x and z come from the target. A target at (3, 5, 7) with this object at height 1 gives
  // the point (3, 1, 7).
  player->lookAt(engine::Vec3(p.x, object().position().y, p.z));
}

// Sets the local rotation only, so any turn of the camera's parent still applies.
void Three::resetCamera() { cam->object().setLocalRotation(engine::Quat(1, 0, 0, 0)); }

// The flags select one of four cases: the first talk, nothing until the battle is won, the reward,
// and a short thanks on later visits. The thanks is tested before the reward because battledVexhal
// stays true after it.
engine::Seq Three::Girl() {
  if (!talkedToGirl) {
    engine::Object* girl = &world().require("LittleGirl");
    engine::Object* spot = &girl->requireChild("Spot");
    engine::Object* vexhal = &world().require("HumanVexhal");
    if (auto* look = girl->getComponent<Look>()) look->setEnabled(true);
    closeControls();
    turnPlayerTo(*spot);
    resetCamera();
    say(kGirlHelp);
    co_await engine::wait(4);
    turnPlayerTo(*vexhal);
    say(kGirlPotion);
    co_await engine::wait(4);
    openControls();
    // Set after both lines, 8 s in, so Vexhal keeps returning at once while this talk runs.
    talkedToGirl = true;
  } else if (!battledVexhal) {
    co_return;
  } else if (talkedToGirl2) {
    FadeIn();
    say(kGirlThanks);
    // The controls stay open in this branch; two timers remove the bars and the line after 2 s
    // without holding the coroutine.
    callLater("FadeOut", 2);
    callLater("TextClear", 2);
  } else {
    engine::Object* girl = &world().require("LittleGirl");
    engine::Object* spot = &girl->requireChild("Spot");
    gpotionui->hide();
    if (auto* look = girl->getComponent<Look>()) look->setEnabled(false);
    closeControls();
    turnPlayerTo(*spot);
    resetCamera();
    if (auto* anim = girl->getComponent<engine::Animator>()) anim->PlayFromStart("Cheer");
    say(kGirlGot);
    co_await engine::wait(4);
    say(kGirlReward);
    co_await engine::wait(4);
    openControls();
    fp->canWalk = true;
    // Set before the last wait, so a visit during that second gets the thanks and not a second
    // reward.
    talkedToGirl2 = true;
    co_await engine::wait(1);
    green25->text = "25";
    twentyFive->object().show();
  }
}

engine::Seq Three::Vexhal() {
  // Needs the girl's first talk and ends for good once Win has set battledVexhal.
  if (!talkedToGirl || battledVexhal) co_return;
  closeControls();
  VexhalHead->Play("TalkMouth");
  say(kGuy);
  co_await engine::wait(4);
  cc->text = "";
  fightPreview->show();
  a_->setClip(battleClip);
  a_->play();
  co_await engine::wait(3.5f);
  // The cover takes 1 s and the wait below matches it, so the preview gives way to the battle set
  // unseen, 8.5 s after the start. The screen clears a second later, once the player is hidden.
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  fightPreview->hide();
  fightScene->show();
  ml = fightScene->getComponent<MoveList>();
  co_await engine::wait(1);

  player->hide();
  blk->crossFadeAlpha(0, 1);
  FadeOut();
  VexhalHead->Play("New State");
  struct Side {
    engine::Object* model;
    QuorvetType first, second;
    const char* move;
  };
  const std::string starter = Starters::episodeStarter();
  // Collects what differs between starters: the battle model, its two types and its single move.
  // "Zadeshish", for example, gets Grass and Poison with "Tackle".
  Side side{nullptr, QuorvetType::None, QuorvetType::None, ""};
  if (starter == "Sirroden")
    side = {bttleSirr.get(), QuorvetType::Fire, QuorvetType::None, "Scratch"};
  else if (starter == "Zadeshish")
    side = {bttleZade.get(), QuorvetType::Grass, QuorvetType::Poison, "Tackle"};
  else if (starter == "Dreltal")
    side = {bttleDrel.get(), QuorvetType::Water, QuorvetType::None, "Tackle"};
  // An unset battle model skips the player's side; the enemy after this block is set either way.
  if (side.model) {
    if (engine::Object* c = companion(starter)) c->hide();
    side.model->show();
    E->MyType = side.first;
    E->MyType2 = side.second;
    E->currentAnimation = side.model->getComponent<engine::Animator>();
    // Called before the moves are written and Stat_ is read, so both belong to the starter just
    // put in battle.
    ml->ChangeCurrentQuorvet(starter, side.model);
    // The label and Move1 take the same string, so the button names the move the list holds.
    if (E->bp && E->bp->move1Txt) E->bp->move1Txt->text = side.move;
    ml->Move1 = side.move;
    ml->Move2 = ml->Move3 = ml->Move4 = "";
    // The display bar reads these after a win, also one that took no hit.
    health = ml->Stat_.CurrentVal();
    mxhealth = ml->Stat_.MaxVal();
  }
  ml->ChangeCurrentE_Quorvet("Skonden", world().find("Skonden"));
}

// Covers the screen, swaps the battle set for the town after 1 s, then clears it. Vexhal has
// already removed the bars and the line, so only the joystick's parent and the mover are restored
// here, not the whole of openControls.
engine::Seq Three::Win() {
  SetHealthbar();
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  fightScene->hide();
  player->show();
  // The potion leaves the world and its icon appears on the display below; Girl hides the icon
  // again when she gets it.
  if (engine::Object* potion = world().find("gpotion")) world().destroy(potion);
  if (engine::Object* c = companion(Starters::episodeStarter())) c->show();
  blk->crossFadeAlpha(0, 1);
  if (engine::Object* holder = joystickHolder()) holder->show();
  gpotionui->show();
  joystick->reset();
  a_->setClip(backgroundMusic);
  a_->play();
  fp->setEnabled(true);
  fp->canWalk = true;
  // From here on Girl takes the reward branch and Vexhal returns at once.
  battledVexhal = true;
}

engine::Seq Three::moveTo(engine::Ref<engine::Object> spot) {
  blk->crossFadeAlpha(1, 1);
  // Lets the cover finish first, so the jump to the new position and rotation is not seen.
  co_await engine::wait(1);
  player->setPosition(spot->position());
  player->setRotation(spot->rotation());
  blk->crossFadeAlpha(0, 1);
}

// Awaiting moveTo keeps this coroutine running until the jump is done and the clearing fade has
// begun.
engine::Seq Three::GoCenter() { co_await moveTo(centerspot); }

engine::Seq Three::CenterLeave() { co_await moveTo(centereturn); }

// Refills the display bar only, under full cover. health and mxhealth keep their values, so a
// later SetHealthbar draws from those again. The waits add up to 11 s.
engine::Seq Three::Heal() {
  FadeIn();
  say(kNurseHello);
  co_await engine::wait(3);
  cc->text = "";
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  healthbar->setFillAmount(1);
  co_await engine::wait(3);
  blk->crossFadeAlpha(0, 1);
  co_await engine::wait(1);
  say(kNurseDone);
  co_await engine::wait(3);
  cc->text = "";
  FadeOut();
}

// The time scale itself is the paused state, with no separate flag. Any positive scale counts as
// running, and resuming gives 1: a scale of 2 goes to 0 and comes back as 1.
void Three::Pause() {
  if (world().timeScale() > 0) {
    world().setTimeScale(0);
    joystick->object().hide();
  } else {
    world().setTimeScale(1);
    joystick->object().show();
  }
}

engine::Seq Three::Quit() {
  // Undoes a Pause first, so a scale of 0 neither holds up the timed steps below nor carries over
  // to the menu.
  world().setTimeScale(1);
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  world().switchScene("Menu");
}

void Three::Describe(engine::ClassDef<Three>& d) {
  using T = Three;
  // The joystick, camera, player, spots, mover, move list and audio source are not listed, because
  // Start and Vexhal look them up. E is listed and is not looked up here, so it has to be supplied
  // through this field.
  d.field("UIAnim", &T::UIAnim)
      .field("VexhalHead", &T::VexhalHead)
      .field("TipTxt", &T::TipTxt)
      .field("cc", &T::cc)
      .field("twentyFive", &T::twentyFive)
      .field("green25", &T::green25)
      .field("top", &T::top)
      .field("bottom", &T::bottom)
      .field("blk", &T::blk)
      .field("qvtSlot", &T::qvtSlot)
      .field("healthbar", &T::healthbar)
      .field("sirroden", &T::sirroden)
      .field("zadeshish", &T::zadeshish)
      .field("dreltal", &T::dreltal)
      .field("fightPreview", &T::fightPreview)
      .field("fightScene", &T::fightScene)
      .field("bttleSirr", &T::bttleSirr)
      .field("bttleDrel", &T::bttleDrel)
      .field("bttleZade", &T::bttleZade)
      .field("gpotionui", &T::gpotionui)
      .field("zadeshish_", &T::zadeshish_)
      .field("dreltal_", &T::dreltal_)
      .field("battleClip", &T::battleClip)
      .field("backgroundMusic", &T::backgroundMusic)
      .field("E", &T::E);
  d.method("Girl", &T::Girl)
      .method("Vexhal", &T::Vexhal)
      .method("Win", &T::Win)
      .method("GoCenter", &T::GoCenter)
      .method("CenterLeave", &T::CenterLeave)
      .method("Heal", &T::Heal)
      .method("Quit", &T::Quit)
      .method("Pause", &T::Pause)
      .method("Finish", &T::Finish)
      .method("FadeIn", &T::FadeIn)
      .method("FadeOut", &T::FadeOut)
      .method("TextClear", &T::TextClear)
      .method("SetHealthbar", &T::SetHealthbar)
      .method("TextTranslate", &T::TextTranslate);
}

ENGINE_CLASS(Three)
