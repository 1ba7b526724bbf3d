/*
 * Drives the battle command panel: it sets itself up for a wild or trainer battle and passes the
 * player's choices on. Awake fills the links that Start, OnEnable and the button handlers use.
 * Moves go to the story turn engine, or to the episode engine in scene "3", while running away and
 * throwing a ball become sequences started on the hub. The move buttons are refreshed each time
 * the panel is enabled.
 */
#include "battle/BattlePanel_Story.h"

#include <array>

#include "battle/BattleHud.h"
#include "battle/BattleSounds.h"
#include "battle/ChapterAudio.h"
#include "battle/EpisodeTurns.h"
#include "battle/Executer.h"
#include "battle/MoveImageUpdater.h"
#include "battle/MoveList_Story.h"
#include "battle/StoryHub.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/audio/AudioSource.h"

namespace {

struct CommandLabels {
  const char* switchLabel;
  const char* bagLabel;
  const char* runLabel;
};

// Languages without a case here get the English words. The pointers refer to string literals, so
// they stay valid after the struct is gone.
CommandLabels labelsFor(engine::SystemLanguage lang) {
  using L = engine::SystemLanguage;
  switch (lang) {
    case L::Korean: return {"스위치", "가방", "운영"};
    case L::Portuguese: return {"Interruptor", "Bolsa", "Corre"};
    case L::Spanish: return {"Cambiar", "Bolso", "correr"};
    case L::Thai: return {"สวิตซ์", "ถุง", "วิ่ง"};
    default: return {"Switch", "Bag", "Run"};
  }
}

void setLabel(const engine::Ref<engine::Button>& button, const char* label) {
  if (!button) return;
  if (auto* text = button->object().getComponentInChildren<engine::Text>()) text->text = label;
}

void hideIfShown(const engine::Ref<engine::Object>& o) {
  if (o && o->shown()) o->hide();
}

}  // namespace

void BattlePanel_Story::Awake() {
  pl = world().findComponent<StoryHub>();
  ui = world().findComponent<BattleHud>();
  M = world().findComponent<ChapterAudio>();
  aS = world().findComponent<BattleSounds>();
  MIU = getComponent<MoveImageUpdater>();
  // A move list already set on the panel is kept; the search runs only when the field is empty.
  if (!mL) mL = world().findComponent<MoveList_Story>();
}

void BattlePanel_Story::Start() {
  hideIfShown(bagPanel);
  if (pl) {
    if (pl->trainerBattle) {
      if (RunButton) RunButton->interactable = false;
      showMarkers(true);
      pl->UpdateEnemyPanel();
    } else {
      showMarkers(false);
    }
  }
  const CommandLabels labels = labelsFor(world().app().systemLanguage());
  setLabel(SwitchButton, labels.switchLabel);
  setLabel(BagButton, labels.bagLabel);
  setLabel(RunButton, labels.runLabel);
}

void BattlePanel_Story::OnEnable() {
  if (pl) {
    // The wild flag is tested first and wins if both are set. With neither set, the run button and
    // markers keep their state.
    if (pl->wildQuorvetBattle) {
      if (RunButton) RunButton->interactable = true;
      showMarkers(false);
    } else if (pl->trainerBattle) {
      if (RunButton) RunButton->interactable = false;
      showMarkers(true);
      pl->UpdateEnemyPanel();
    }
  }
  hideIfShown(bagPanel);
  FightButtonConfiguration();
}

void BattlePanel_Story::Fight(int id) {
  if (world().activeSceneName() == "3") {
    // The episode's turn engine; unset, the button's handler ends with the missing reference.
    engine::Ref<EpisodeTurns> episodeTurns = EpisodeTurns::find(world(), 3);
    episodeTurns->UseMove(id);
    return;
  }
  mL->UseMove(id);
}

void BattlePanel_Story::Run() {
  if (guiderText) {
    guiderText->object().show();
    guiderText->text = "Ran";
  }
  object().hide();
  // The sequence is started on the hub, not on this panel, which has just been hidden.
  pl->start(pl->Ran());
}

void BattlePanel_Story::SwitchQuorvet() {
  quorvetPanel->show();
  if (auto* button = quorvetPanel->getComponent<engine::Button>()) button->interactable = true;
  playOnce(&BattleSounds::SFX1);
}

void BattlePanel_Story::UseBall(const std::string& type) {
  // This check comes before the fade, so in a trainer battle the screen, the sound and the hub's
  // throw are all left alone.
  if (pl && pl->trainerBattle) return;
  start(Ballx(type));
  playOnce(&BattleSounds::BagNoise);
}

void BattlePanel_Story::Bag(int i) {
  start(Bagx(i));
  hideIfShown(enemyPanel);
  playOnce(&BattleSounds::BagNoise);
}

void BattlePanel_Story::Inc(int i) {
  start(Potion(i));
  playOnce(&BattleSounds::BagNoise);
}

void BattlePanel_Story::FightButtonConfiguration() {
  // Episode scene "3" has no story turn engine: its own turn engine names the moves.
  const bool episode = world().activeSceneName() == "3";
  EpisodeTurns* episodeMoves = episode ? EpisodeTurns::find(world(), 3) : nullptr;
  // Only the engine that this scene uses must be present. Without it the method leaves before
  // touching names, icons, buttons or sound.
  if (episode ? !episodeMoves : !mL) return;
  const std::array<engine::Ref<engine::Text>*, 4> texts = {&move1Txt, &move2Txt, &move3Txt, &move4Txt};
  const std::array<const std::string*, 4> moves =
      episode ? episodeMoves->moves()
              : std::array<const std::string*, 4>{&mL->Move1, &mL->Move2, &mL->Move3, &mL->Move4};
  for (size_t i = 0; i < texts.size(); ++i)
    if (*texts[i]) (*texts[i])->text = *moves[i];
  if (MIU) {
    if (episode)
      MIU->ShowIcons(moves);
    else
      MIU->UpdateImageTypes();
  }
  playOnce(&BattleSounds::SFX1);
  // Slot 1's button is always left pressable.
  for (size_t i = 1; i < texts.size(); ++i) {
    engine::Text* text = texts[i]->get();
    if (!text) continue;
    auto* button = text->object().getComponentInParent<engine::Button>();
    // With moves "Tackle", "Bite" and two empty names, slots 3 and 4 show "--" and cannot be
    // pressed, while slot 2 can. An empty name in slot 1 just leaves its text blank, since the
    // loop starts at the second slot.
    if (moves[i]->empty()) {
      if (button) button->interactable = false;
      text->text = "--";
    } else if (button) {
      // Undoes an earlier disable, so a slot that has since gained a move can be pressed again.
      button->interactable = true;
    }
  }
}

void BattlePanel_Story::CheckBallAmounts() {}

void BattlePanel_Story::CheckPotionAmounts() {}

// The type is taken by value because the sequence goes on after UseBall has returned; a reference
// could have lost its string by then.
engine::Seq BattlePanel_Story::Ballx(std::string type) {
  blk->color = engine::Color::black();
  blk->crossFadeAlpha(1, 0.5f);
  playOnce(&BattleSounds::BagNoise);
  // The wait matches the 0.5 s fade, so the bag is closed behind a black screen and the throw
  // starts while the black fades out.
  co_await engine::wait(0.5f);
  blk->crossFadeAlpha(0, 0.5f);
  hideIfShown(bagPanel);
  pl->start(pl->ThrowBall(type));
}

engine::Seq BattlePanel_Story::Bagx(int) { co_await engine::nextFrame(); }

engine::Seq BattlePanel_Story::Potion(int) { co_await engine::wait(0.5f); }

// Takes a pointer to member, so the library is read only after the checks: &BattleSounds::SFX1
// becomes aS->SFX1. If the manager, its effects source or the library is missing, no sound plays
// and the caller goes on.
void BattlePanel_Story::playOnce(engine::AudioClip* BattleSounds::*clip) {
  if (M && M->SFX && aS) M->SFX->PlayOneShot((*aS).*clip);
}

void BattlePanel_Story::showMarkers(bool shown) {
  for (auto* marker : {&one, &two, &three, &four, &five, &six})
    if (*marker) (*marker)->object().setShown(shown);
}

void BattlePanel_Story::Describe(engine::ClassDef<BattlePanel_Story>& d) {
  using B = BattlePanel_Story;
  d.field("bagPanel", &B::bagPanel)
      .field("quorvetPanel", &B::quorvetPanel)
      .field("enemyPanel", &B::enemyPanel)
      .field("RunButton", &B::RunButton)
      .field("SwitchButton", &B::SwitchButton)
      .field("BagButton", &B::BagButton)
      .field("guiderText", &B::guiderText)
      .field("move1Txt", &B::move1Txt)
      .field("move2Txt", &B::move2Txt)
      .field("move3Txt", &B::move3Txt)
      .field("move4Txt", &B::move4Txt)
      .field("battleText", &B::battleText)
      .field("myHealthTxt", &B::myHealthTxt)
      .field("enemyLevelTxt", &B::enemyLevelTxt)
      .field("myLevelTxt", &B::myLevelTxt)
      .field("potionTxt", &B::potionTxt)
      .field("superpotionTxt", &B::superpotionTxt)
      .field("extremepotionTxt", &B::extremepotionTxt)
      .field("maxpotionTxt", &B::maxpotionTxt)
      .field("capsTxt", &B::capsTxt)
      .field("greatTxt", &B::greatTxt)
      .field("superTxt", &B::superTxt)
      .field("ExtremeTxt", &B::ExtremeTxt)
      .field("blk", &B::blk)
      .field("one", &B::one)
      .field("two", &B::two)
      .field("three", &B::three)
      .field("four", &B::four)
      .field("five", &B::five)
      .field("six", &B::six)
      .field("mL", &B::mL)
      .field("e", &B::e);
  // The sequences Ballx, Bagx and Potion are not listed here; the panel starts them through
  // UseBall, Bag and Inc.
  d.method("Fight", &B::Fight)
      .method("Run", &B::Run)
      .method("SwitchQuorvet", &B::SwitchQuorvet)
      .method("UseBall", &B::UseBall)
      .method("Bag", &B::Bag)
      .method("Inc", &B::Inc)
      .method("FightButtonConfiguration", &B::FightButtonConfiguration)
      .method("CheckBallAmounts", &B::CheckBallAmounts)
      .method("CheckPotionAmounts", &B::CheckPotionAmounts);
}

ENGINE_CLASS(BattlePanel_Story)
