#pragma once
// The prologue's director (scene "New"): a chain of timed sequences that show
// the dialogue, fade the screen and the letterbox bars, play the scripted
// moves of the girl "Mary" and the water creature, freeze and free the
// player, and end by loading "Menu". Trigger volumes and buttons drive it on.
//
// The chain: the opening and the walk; the potion quest, the hand-over and the
// brewing; the creature's rise and its attacks; the capture-ball tutorial and
// throwing; the capture struggle, the attacks between throws, and the endings
// (caught, out of balls and escaped, dead in a blast, quit).
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widgets.h"
#include "episodes/prologue/MaterialChange.h"
#include "episodes/prologue/NewAssets1.h"
#include "episodes/TutorialPlayer.h"
#include "episodes/prologue/NewUI.h"
#include "world/FirstPersonController.h"

struct Localised;

class NewAnim : public engine::Component {
  ENGINE_COMPONENT(NewAnim)
 public:
  // The four shots of the opening.
  engine::Ref<engine::Object> one, two, three, four;
  // Carries the mover and an animator in its hierarchy.
  engine::Ref<engine::Object> player;
  engine::Ref<engine::Object> joystick;
  // Not used.
  engine::Ref<engine::Object> capsballBttn;
  // The environment root; its animator plays the creature's and the girl's scripted moves.
  engine::Ref<engine::Object> _environ;
  // Potion pick-up effect, roar wave, water blast.
  const engine::Template* particlePrefab = nullptr;
  const engine::Template* soundWave = nullptr;
  const engine::Template* charge = nullptr;
  // The ground marker, the blast's target.
  engine::Ref<engine::Object> markTarget;
  // The blast's explosion.
  const engine::Template* explosionPref = nullptr;
  engine::Ref<engine::Animator> UIAnim;
  // The girl's animator; her object carries her volume, her parent is turned and placed.
  engine::Ref<engine::Animator> femaleAnim;
  // Not used.
  engine::Ref<engine::Animator> girlTalkAnim;
  // The objective panel; showing it again restarts its animation.
  engine::Ref<engine::Animation> animPanel_;
  // The point on the creature that the player, the girl and the camera face.
  engine::Ref<engine::Object> vashtTarget;
  // Origin of the roar waves; its parent holds "ChargeSpot".
  engine::Ref<engine::Object> vashtSpawn;
  // Keeps the facing sequences running.
  bool lookVasht = false;
  // A capture struggle is running.
  bool capturingVasht = false;
  // The creature is targeting the player or winding up.
  bool vashtAttacking = false;
  bool caughtVasht = false;
  // Creates the "Assets" resource when none exists (a scene started on its own).
  bool editor = false;
  // Throw force factor.
  float force = 38000;
  // Found: the water volume "WaterTrig", the ball in the hand "Leader", the
  // exit volume "EndTrig", the pause button "Pause".
  engine::Ref<engine::Object> arr;
  engine::Ref<engine::Object> leader;
  engine::Ref<engine::Object> endTrig;
  engine::Ref<engine::Object> pauseBttn;
  // Not used.
  engine::Ref<TutorialPlayer> tut;
  // Found: plays the theme.
  engine::Ref<engine::AudioSource> mainAudio;
  engine::Ref<FirstPersonController> fp;
  // Where the blast starts; found as "ChargeSpot" when the scene leaves it unset.
  engine::Ref<engine::Object> shootSpot;
  // Found by the tag "Dastro": the water creature.
  engine::Ref<engine::Object> vashtTrans;
  engine::Ref<NewAssets1> na;
  engine::Ref<NewUI> ui;
  engine::Ref<MaterialChange> mt;
  // The objective line.
  engine::Ref<engine::Text> objText;
  int potions = 0;
  // Which conversation "Talk" opens: 0 the hint, 1 the hand-over, 2 the brewing.
  int girlTalkIndex = 0;
  // Attacks begun by AttackCheck.
  int vashtAttacks = 0;
  // 1 no ball in the hand, 0 a ball in the hand.
  int ballIndex = 1;
  int balls = 10;
  // Not used.
  int throws = 0;
  // 1 while the creature wears the capture material.
  int mat_ = 0;

  // ---- frame ----
  // Finds the widgets and the results holder; marks the prologue as played.
  void Awake() override;
  // Begins the opening.
  void Start() override;
  // Fast-forward, material keys, the girl facing the player.
  void Update() override;

  // ---- shared steps ----
  void FadeIn();
  void FadeOut();
  // 1 freezes the player, 2 frees them, anything else does nothing.
  void Controls(int i);
  void GirlFacePlayer();
  void FaceGirl();
  void VashtCry();
  void Explode();
  void ToggleMats();
  bool ChargeActive() const;
  engine::Seq FaceVasht();
  engine::Seq FaceVasht2();
  engine::Seq CamZoomIn();
  engine::Seq CamZoomOut();

  // ---- handlers ----
  void Pause();
  void Quit();
  void Adz();
  void AdTrig();
  void LessVert();
  void MoreVert();

  // ---- opening and potion quest ----
  engine::Seq Opening();
  engine::Seq Continue2();
  void Talk();
  void LeaveGirl();
  void Potion1();
  void Potion2();
  void Potion3();
  engine::Seq Continue3();
  engine::Seq Continue4();

  // ---- the water creature ----
  engine::Seq Continue5();
  engine::Seq Continue6();
  engine::Seq AvoidingTutorial();
  engine::Seq TargetFollow();
  engine::Seq AttackCheck();
  engine::Seq VashtChargeAttack();
  engine::Seq Die();

  // ---- capture-ball tutorial and throwing ----
  engine::Seq CapsoraTut();
  void CompleteCzball();
  engine::Seq CapsoraTut2();
  void ThrowBall();
  engine::Seq BallConfig();
  void ActuallyThrow();
  engine::Seq SpawnBall();

  // ---- capture and endings ----
  // The struggle with the ball object `g` and its decision.
  engine::Seq CatchVasht(engine::Ref<engine::Object> g);
  engine::Seq FailedCapture();
  engine::Seq AttackLoop();
  engine::Seq Caught();
  engine::Seq FinishNoBalls();
  engine::Seq EndTrig();
  // A ball is gone. One that never began a struggle leaves the take-out
  // button up while balls remain; the last one brings the next attack when
  // nothing else will.
  void BallEnded(bool struggled);

  static void Describe(engine::ClassDef<NewAnim>& d);

 private:
  // The dialogue line by device language; clearLine empties it.
  void line(const Localised& text);
  void clearLine();
  // Hides the objective panel if shown, then shows it: its animation plays again.
  void restartObjective();
  void setObjective(const std::string& text);
  void potion(const engine::Vec3& effectAt);
  // Both letterbox bars to `alpha` over 1 s.
  void bars(float alpha);
  // Looks `who` at `target` taken at `who`'s own height.
  static void faceLevel(engine::Object& who, const engine::Vec3& target);
  // Turns the player to `target` at the player's own height and levels the
  // look with the body (levelLook), so the camera looks where the player faces.
  void facePlayer(const engine::Vec3& target);
  // The player's camera keeps its pitch and loses any yaw or roll of its own
  // against the body: after the camera has been turned in the world (the look
  // at the creature, the reset to no rotation), walking and looking agree.
  void levelLook();
  engine::Object* girl() const;
  // The girl's parent, which is turned and placed (the girl herself without one).
  engine::Object& girlParent() const;
  // A state played from its start on an animator that may be missing.
  void play(engine::Animator* animator, const char* state, const char* whose);
  void playEnviron(const char* state);
  void shake();
  // A roar wave at the roar origin, gone after 3 s.
  void roarWave();
  // A found object that is missing: the step that needed it is left undone.
  void missing(const std::string& what, const std::string& step);
  engine::Object* findNamed(const char* name, const char* step);
  engine::Object* mainCameraChild(const char* path, const char* step);

  bool continue4Ran_ = false;
  // The take-out button has been brought up by the tutorial.
  bool ballsTaught_ = false;
  // AttackLoop and FailedCapture that will begin an attack.
  int attacksPending_ = 0;
  // FinishNoBalls has begun: no further attack.
  bool finishing_ = false;
};
