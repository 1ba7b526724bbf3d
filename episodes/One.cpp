/*
 * Runs the whole episode as a chain of coroutines. Start launches Intro, X brings in the rival and
 * starts C, S ends the chase inside C, and C then sets up the battle. From there a turn goes from
 * UseMove through ExecuteMove to EnemyAttack, and CheckHealth either returns the panel or calls
 * Die, which leads to WaitPanel and Leave. The died and canAttack flags of both sides are shared
 * by these steps and decide whether a pending one still acts. Both set-up checks must have run
 * before a hit is dealt, since duel() dereferences both records.
 */
#include "episodes/One.h"

#include "battle/EnemySlot.h"
#include "battle/HealthBar.h"
#include "battle/MoveImageUpdater.h"
#include "creatures/QuorvetStats.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/NavMeshAgent.h"
#include "episodes/Starters.h"
#include "world/FirstPersonController.h"

namespace {

// The episode's three species: one move each, its animator state and how long
// the attacker's animation holds the rival's turn back.
struct EpisodeSpecies {
  const char* species;
  const char* move;
  const char* state;
  float wait;
  QuorvetType first, second;
};

// The row order matters: CheckQuorvet and CheckEnemyQuorvet index their model arrays with the row
// number, so a new or moved row needs the same change in both.
constexpr EpisodeSpecies kSpecies[] = {
    {"Sirroden", "Scratch", "sirroden_scratch", 1.5f, QuorvetType::Fire, QuorvetType::None},
    {"Zadeshish", "Tackle", "zadeshish_tackle", 1.9f, QuorvetType::Grass, QuorvetType::Poison},
    {"Dreltal", "Tackle", "dreltal_tackle", 2.5f, QuorvetType::Water, QuorvetType::None},
};

// Matches the exact name and returns a pointer into the constant table, or null for an unknown
// species, which callers have to test.
const EpisodeSpecies* rowOf(const std::string& species) {
  for (const EpisodeSpecies& r : kSpecies)
    if (species == r.species) return &r;
  return nullptr;
}

// The rival picks the starter that the player's starter is weak against.
const char* counterOf(const std::string& starter) {
  // Follows the types in the table: Fire meets Water, Grass meets Fire and Water meets Grass. An
  // unknown starter gives null.
  if (starter == "Sirroden") return "Dreltal";
  if (starter == "Zadeshish") return "Sirroden";
  if (starter == "Dreltal") return "Zadeshish";
  return nullptr;
}

}  // namespace

void One::Awake() { QuorvetStats::Instance()->A(); }

void One::Start() {
  engine::World& w = world();
  player = w.findWithTag("Player");
  joystick = w.find("Joystick");
  ai2 = w.find("AI2");
  rc = w.findComponent<engine::LookController>();
  joystick->hide();
  player->hide();
  ai2->hide();
  blk->object().show();
  start(Intro());
}

void One::Update() {
  if (world().module<engine::InputModule>().keyDown(engine::Key::Space)) QuorvetStats::FastForwardToggle();
  if ((enemy_died || died) && bp && bp->shown()) bp->hide();
}

engine::Seq One::Intro() {
  blk->crossFadeAlpha(0, 1);
  co_await engine::wait(2);
  Introtxt->object().show();
  co_await engine::wait(2.6f);
  ai2->show();
  cam1->hide();
  cam2->show();
  co_await engine::wait(3.6f);
  ai2->hide();
  cam2->hide();
  cam3->show();
  co_await engine::wait(4);
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  // A zero duration hides the bars at once while the screen is black. tog stays at 1, and X later
  // fades them in directly.
  top->crossFadeAlpha(0, 0);
  bottom->crossFadeAlpha(0, 0);
  blk->crossFadeAlpha(0, 1);
  IntroAn->hide();
  player->show();
  joystick->show();
  Introtxt->object().hide();
}

engine::Seq One::X() {
  top->crossFadeAlpha(1, 1);
  bottom->crossFadeAlpha(1, 1);
  Dastro->show();
  joystick->hide();
  // C runs alongside the rest of X, so the chase is already under way during the two-second wait
  // before the rival's collider turns solid.
  start(C());
  co_await engine::wait(2);
  if (auto* body = Dastro->getComponent<engine::CapsuleCollider>()) body->isTrigger = false;
}

engine::Seq One::C() {
  engine::Ref<engine::NavMeshAgent> agent = Dastro->getComponent<engine::NavMeshAgent>();
  engine::Ref<engine::Object> target = player;
  engine::Ref<engine::Object> spot = Dastro->child("Spot");
  chase = true;
  rc->setEnabled(false);
  if (auto* mover = player->getComponent<FirstPersonController>()) mover->Stop();
  CC->object().show();
  // C_ is named by string here and registered under that string in Describe, so a rename has to
  // change both.
  callLater("C_", 4);
  while (chase) {
    agent->setDestination(target->position());
    // The camera keeps the rival in view while the touch look is off.
    if (engine::Camera* cam = engine::Camera::main(world()); cam && spot) cam->object().lookAt(spot->position());
    // Yields on each pass, so the destination follows the moving player. Without it the loop would
    // never give S a chance to clear chase.
    co_await engine::wait(0);
  }
  agent->stop();
  if (auto* anim = Dastro->getComponent<engine::Animator>()) anim->PlayFromStart("HumanIdle");
  co_await engine::wait(2);
  panels->show();
  audio_->setClip(battle_);
  audio_->play();
  co_await engine::wait(3);
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  TopBottomToggle();
  panels->hide();
  co_await engine::wait(1);
  blk->crossFadeAlpha(0, 1);
  bp->show();
  player->hide();
  battle->show();
  CC->text = "";
  // The level has to be set before CheckEnemyQuorvet, which copies it into the rival's record
  // ahead of the stats request.
  EnemyLevel = 5;
  if (const char* rival = counterOf(Starters::episodeStarter())) CurrentEnemyQuorvet = rival;
  CheckQuorvet();
  CheckEnemyQuorvet();
}

void One::C_() { CC->text = "Rival : Let's see what you got!"; }

// Only clears the flag; C notices it when its loop next resumes, then stops the agent and goes on
// to the battle.
engine::Seq One::S() {
  chase = false;
  co_await engine::wait(0);
}

void One::TopBottomToggle() {
  if (tog != 1) {
    tog = 1;
    top->crossFadeAlpha(1, 1);
    bottom->crossFadeAlpha(1, 1);
  } else {
    top->crossFadeAlpha(0, 1);
    bottom->crossFadeAlpha(0, 1);
    tog = 2;
  }
}

// ---- the battle ----

void One::CheckQuorvet() {
  // A species that is already set is kept; the saved starter only fills an empty name.
  if (currentQuorvet.empty()) currentQuorvet = Starters::episodeStarter();
  // Only the model that fights is read: an unset one is logged with its field.
  const engine::Ref<engine::Object>* models[] = {&sirroden, &zadeshish, &dreltal};
  bool found = false;
  for (size_t i = 0; i < std::size(kSpecies); ++i) {
    if (currentQuorvet != kSpecies[i].species) continue;
    engine::Object* model = models[i]->require();
    model->show();
    currentAnimation = model->getComponent<engine::Animator>();
    ChangeCurrentQuorvet(kSpecies[i].species, model);
    MyType = kSpecies[i].first;
    MyType2 = kSpecies[i].second;
    found = true;
  }
  if (!found) world().log().info("Quorvet was not added under CheckQuorvet()!!");
  // Runs last because it looks the move up by currentQuorvet.
  MoveChecker();
}

// Binds the fighting model to the battle state. Stat_ gets its bar references before XP and CH are
// called, so both calls already find them. The experience text is hidden here and comes back in
// WaitPanel after a win.
void One::ChangeCurrentQuorvet(const std::string& n, engine::Object* model) {
  currentQuorvetGO = model;
  currentQuorvet = n;
  cH = model->getComponent<CurrentHealth>();
  currentQuorvetClass = model->getComponent<Quorvet>();
  MyBar = model->getComponentInChildren<HealthBar>();
  if (MyBar) {
    Stat_.bar = MyBar->Bar;
    Stat_.xpBar = MyBar->XPBar;
  }
  Stat_.XP(currentQuorvetClass->curXP, currentQuorvetClass->maxXP);
  Stat_.CH(cH->maxHealth);
  if (MyBar && MyBar->XPText && MyBar->XPText->object().shown()) MyBar->XPText->object().hide();
}

// Fills slot 1 from the table and blanks the other three; Sirroden, for example, gets "Scratch"
// and three empty slots.
void One::MoveChecker() {
  if (const EpisodeSpecies* row = rowOf(currentQuorvet)) {
    Move1 = row->move;
    Move2 = Move3 = Move4 = "";
  }
  move1Txt->text = Move1;
}

void One::CheckEnemyQuorvet() {
  // Must list the models in the order of kSpecies, just like the player-side array.
  const engine::Ref<engine::Object>* models[] = {&e_sirroden, &e_zadeshish, &e_dreltal};
  for (size_t i = 0; i < std::size(kSpecies); ++i) {
    if (CurrentEnemyQuorvet != kSpecies[i].species) continue;
    engine::Object* model = models[i]->require();
    model->show();
    currentEnemyAnimation = model->getComponent<engine::Animator>();
    ChangeCurrentE_Quorvet(kSpecies[i].species, model);
    EnemyType = kSpecies[i].first;
    EnemyType2 = kSpecies[i].second;
  }
  EnemyMoveChecker();
}

void One::ChangeCurrentE_Quorvet(const std::string& n, engine::Object* model) {
  CurrentEnemyQuorvet = n;
  CurrentEnemyQuorvetGO = model;
  CurrentEnemyQuorvetClass = model->getComponent<EnemyQuorvet>();
  // Written before the message below, which carries only the record, so the level has to be in it
  // by then.
  CurrentEnemyQuorvetClass->Level = EnemyLevel;
  enemyCH = model->getComponent<CurrentHealth>();
  // The message name is built from the species: "Sirroden" gives "XSirrodenStats". A species
  // therefore needs a handler of that exact form in the catalogue. The maximum health is read for
  // the bar only after this call.
  world().send(&QuorvetStats::Instance()->object(), "X" + n + "Stats",
               static_cast<engine::Component*>(CurrentEnemyQuorvetClass.get()));
  if (auto* label = model->getComponentInChildren<HealthBar>()) Stat_.bar_enemy = label->Bar;
  Stat_.CH_E(enemyCH->maxHealth);
}

// Gives the same moves as the table. The empty slots matter, because EnemyUseMove reports them to
// the draw.
void One::EnemyMoveChecker() {
  EnemyMove1 = CurrentEnemyQuorvet == "Sirroden" ? "Scratch" : "Tackle";
  EnemyMove2 = EnemyMove3 = EnemyMove4 = "";
}

void One::FightButtonConfiguration() {
  move1Txt->text = Move1;
  // The icon of the episode's own move; the scene has no story turn engine.
  if (auto* icons = world().findComponent<MoveImageUpdater>()) icons->ShowIcons({&Move1, nullptr, nullptr, nullptr});
}

void One::setEnemyBar(HealthBar* bar) { EnemyBar = bar; }

void One::UseMove(int slot) {
  bttleTxt->object().show();
  if (slot == 1) {
    ExecuteMove(Move1);
    bttleTxt->text = "You used " + Move1;
  }
  // The bars went out when the battle opened, leaving tog at 2, so this brings them in for the
  // turn. CheckHealth(1) takes them out again if both sides still stand.
  TopBottomToggle();
}

// Sets Base and MyHitType before dealOn, since duel() passes them to the damage rule. For
// Sirroden's "Scratch" the power is 40 and the hold 1.5 s, so the rival strikes after 1.5 s and
// the player's health is checked 2 s later, 3.5 s after the button.
void One::ExecuteMove(const std::string& move) {
  if (!canAttack) return;
  float hold = 0;
  if (move == "Tackle" || move == "Scratch") {
    Base = 40;
    MyHitType = QuorvetType::Normal;
    if (const EpisodeSpecies* row = rowOf(currentQuorvet); row && move == row->move) {
      currentAnimation->PlayFromStart(row->state);
      hold = row->wait;
    }
  }
  // The rival's turn begins before the hit lands: a fainting hit is seen by it after the wait.
  start(EnemyAttack(hold));
  // The shared dealer takes the fighters from duel() and returns the damage through landHit, which
  // ends in HealthDealer.
  dealOn(HitTarget::Enemy, MyHitType);
}

// Hides the panel so that no second move can be chosen during the turn. If the player's hit makes
// the rival faint during the first wait, EnemyUseMove returns without striking, and CheckHealth(1)
// leaves the panel hidden because enemy_died is set.
engine::Seq One::EnemyAttack(float f) {
  if (enemy_died) co_return;
  bp->hide();
  co_await engine::wait(f);
  EnemyUseMove();
  co_await engine::wait(2);
  bttleTxt->text = "";
  CheckHealth(1);
}

void One::EnemyUseMove() {
  const int drawn = drawEnemySlot(world().random(), EnemyMove2.empty(), EnemyMove3.empty(), EnemyMove4.empty());
  bttleTxt->object().show();
  if (enemy_died) return;
  const std::string* slots[] = {&EnemyMove1, &EnemyMove2, &EnemyMove3, &EnemyMove4};
  // The draw counts slots from 1, while the array counts from 0.
  const std::string move = *slots[drawn - 1];
  EnemyExecuteMove(move);
  bttleTxt->text = "Enemy used " + move;
}

// Mirrors ExecuteMove but needs no hold, because EnemyAttack waits a fixed two seconds afterwards.
void One::EnemyExecuteMove(const std::string& move) {
  if (!e_canAttack) return;
  if (move == "Tackle" || move == "Scratch") {
    EnemyBase = 40;
    EnemyHitType = QuorvetType::Normal;
    if (const EpisodeSpecies* row = rowOf(CurrentEnemyQuorvet); row && move == row->move)
      currentEnemyAnimation->PlayFromStart(row->state);
  }
  dealOn(HitTarget::Me, EnemyHitType);
}

Duel One::duel() const {
  // The braces fill Duel by position, so the order here has to follow its declaration.
  return {*currentQuorvetClass, *CurrentEnemyQuorvetClass, EnemyLevel, Base, EnemyBase, MyType, MyType2,
          EnemyType, EnemyType2, world().random()};
}

void One::landHit(HitTarget target, float damage) { HealthDealer(target, HealthAction::Subtract, damage); }

BattleHealth One::health() { return {Stat_, cH, enemyCH}; }

// Only Subtract changes health; any other action just blinks. The rival is checked for fainting
// right after the hit, whereas the player's side is left to the CheckHealth(1) at the end of
// EnemyAttack.
void One::HealthDealer(HitTarget side, HealthAction action, float dmg) {
  const BattleHealth h = health();
  if (action == HealthAction::Subtract) {
    h.apply(side, action, dmg);
    if (side == HitTarget::Enemy) CheckHealth(2);
  }
  h.blink(side);
}

// Takes the same side codes as Die: 1 is the player's creature and 2 the rival's. The panel comes
// back only if neither has fainted.
void One::CheckHealth(int i) {
  if (i == 2) {
    if (health().checkFaint(HitTarget::Enemy, e_canAttack)) Die(2);
  } else if (i == 1) {
    if (health().checkFaint(HitTarget::Me, canAttack)) {
      Die(1);
    } else if (!enemy_died) {
      bp->show();
      TopBottomToggle();
    }
  }
}

void One::Die(int num) {
  if (num == 2) {
    // The flags are handed over here to be updated; EnemyAttack, EnemyUseMove and Update rely on
    // enemy_died to stop the rival's turn and keep the panel away.
    health().faint(HitTarget::Enemy, enemy_died, e_canAttack);
    if (EnemyBar) EnemyBar->Static = false;
    EnemyMove1 = "";
    // A win holds for 2 s before the closing line and a loss for none. With the 4 s in Leave, the
    // menu loads about 6 s after a win and 4 s after a loss.
    start(WaitPanel(2, "Won"));
  } else if (num == 1) {
    health().faint(HitTarget::Me, died, canAttack);
    if (MyBar) MyBar->Static = false;
    start(WaitPanel(0, "Lost"));
  }
}

// The text is taken by value because the coroutine outlives the call that starts it; a reference
// to the caller's temporary would dangle after the wait.
engine::Seq One::WaitPanel(float seconds, std::string d) {
  co_await engine::wait(seconds);
  if (d == "Lost") {
    start(Lost());
  } else if (d == "Won") {
    // Shown only: the episode awards no experience.
    if (MyBar && MyBar->XPText) {
      MyBar->XPText->object().show();
      MyBar->XPText->text = "+210";
    }
    start(Ran());
  }
  bp->hide();
}

// Keeps only the pointer across its waits, so the line must outlive them; both callers pass string
// literals. The scene changes once the fade has had its second to reach black.
engine::Seq One::Leave(const char* line) {
  bttleTxt->text = line;
  co_await engine::wait(3);
  bttleTxt->text = "";
  blk->crossFadeAlpha(1, 1);
  co_await engine::wait(1);
  world().switchScene("Menu");
}

// Played after a win, despite the name; Lost is its counterpart.
engine::Seq One::Ran() { co_await Leave("Rival : Hmph! You wont be lucky next time..."); }

engine::Seq One::Lost() { co_await Leave("Rival : Hah! You're no competition..."); }

void One::Describe(engine::ClassDef<One>& d) {
  d.field("blk", &One::blk)
      .field("top", &One::top)
      .field("bottom", &One::bottom)
      .field("Introtxt", &One::Introtxt)
      .field("CC", &One::CC)
      .field("bttleTxt", &One::bttleTxt)
      .field("IntroAn", &One::IntroAn)
      .field("cam1", &One::cam1)
      .field("cam2", &One::cam2)
      .field("cam3", &One::cam3)
      .field("Dastro", &One::Dastro)
      .field("panels", &One::panels)
      .field("bp", &One::bp)
      .field("sirroden", &One::sirroden)
      .field("dreltal", &One::dreltal)
      .field("zadeshish", &One::zadeshish)
      .field("e_sirroden", &One::e_sirroden)
      .field("e_dreltal", &One::e_dreltal)
      .field("e_zadeshish", &One::e_zadeshish)
      .field("battle", &One::battle)
      .field("audio_", &One::audio_)
      .field("battle_", &One::battle_)
      .field("tog", &One::tog)
      .field("Stat_", &One::Stat_)
      .field("move1Txt", &One::move1Txt)
      .field("Move1Txt", &One::Move1Txt);
  // Registers the steps that are reached by name, such as C_ through callLater, so these strings
  // have to stay in line with their users.
  d.method("X", &One::X)
      .method("S", &One::S)
      .method("C_", &One::C_)
      .method("TopBottomToggle", &One::TopBottomToggle)
      .method("CheckQuorvet", &One::CheckQuorvet)
      .method("CheckEnemyQuorvet", &One::CheckEnemyQuorvet)
      .method("FightButtonConfiguration", &One::FightButtonConfiguration)
      .method("UseMove", &One::UseMove)
      .method("Ran", &One::Ran)
      .method("Lost", &One::Lost);
}

ENGINE_CLASS(One)
