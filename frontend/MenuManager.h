#pragma once
// The menu scene's controller: fades the menu in, asks for an interstitial,
// plays the intro show or opens the prologue result panel, and serves the
// menu's buttons (episodes, continue, tutorial, language, frame rate, name,
// rating, advertisements).
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widgets.h"

class MenuManager : public engine::Component {
  ENGINE_COMPONENT(MenuManager)
 public:
  // Not used.
  static std::string& Language();

  // Makes Open() play the no-network animation; nothing sets it.
  bool noInternet = false;
  // Plays the click.
  engine::Ref<engine::AudioSource> a;
  // Its animator plays "RegScreenBegin" in the intro show.
  engine::Ref<engine::Object> MenuCanvas;
  // The loading screen's object (the class is ::LoadingScreen).
  engine::Ref<engine::Object> LoadingScreen;
  engine::Ref<engine::Object> RegularScreen;
  // The prologue result panel.
  engine::Ref<engine::Object> ResultPanel;
  // Shown at the end of the intro show.
  engine::Ref<engine::Object> two;
  engine::Ref<engine::Object> DiamondNotif;
  engine::Ref<engine::Object> TutorialNotif;
  // Lock message panel of episode 3.
  engine::Ref<engine::Object> ThirdEpPanel;
  // Full-screen fade image.
  engine::Ref<engine::Image> blk;
  engine::Ref<engine::Image> white;
  // Background whose colour ChangeCurrencyPanel blends.
  engine::Ref<engine::Image> BackGroundSpinner;
  engine::Ref<engine::Image> StarterQVT;
  // Re-centred by Rect().
  engine::Ref<engine::Image> cursor;
  // The player-name field.
  engine::Ref<engine::InputField> nameText;
  engine::Ref<engine::Text> goldText;
  engine::Ref<engine::Text> diamondsTxt;
  engine::Ref<engine::Text> InternetTxt;
  // One picture per starter species; not used.
  engine::Sprite* sirroden = nullptr;
  engine::Sprite* zadeshish = nullptr;
  engine::Sprite* dreltal = nullptr;
  // The click.
  engine::AudioClip* hit = nullptr;
  // Plays "InternetAnim".
  engine::Ref<engine::Animator> InternetAnim;
  // Blend rate of the background colour, per second.
  float colorSpeed = 0;
  // Not used.
  std::string CurrentCharacter;
  // The episode scene chosen with CScene.
  std::string CurrentScene = "New";
  // A colour blend is running.
  bool color_changing = false;

  // Resets the time scale to 1 and fades the menu in.
  void Awake() override;
  // Starts the start sequence.
  void Start() override;
  // Marks "Safe", asks for an interstitial, then intro show or result panel.
  engine::Seq Begin();
  // The timed reveal of the regular screen.
  engine::Seq StartShow();
  // Clicks, then loads episode `s` after a fade, unless episode 3 is still locked.
  engine::Seq Loadit(std::string s);
  // Blends the background toward blue (1) or yellow (2), one blend at a time.
  engine::Seq ChangeSpinnerColor(int i);

  // Continue: the chapter last reached, through the loading screen.
  void TurnOn();
  // Chooses the episode scene: "New", "1", "2" or "3".
  void CScene(int i);
  // Loads the chosen episode.
  void LoadScene();
  // The starter-choice scene through the loading screen.
  void Tutorial();
  // Stores the menu language (1 or 2) and relabels the menu.
  void ChangeLanguage(int num);
  // 35 frames per second for 1, else 60.
  void FrameRate(int i);
  // Click only.
  void Achievements();
  // Plays the no-network animation when flagged.
  void Open();
  // Re-centres the cursor.
  void Rect();
  // Hides the regular screen with a click.
  void MultiplayerscreenToggle();
  // End of the name entry: shows and stores the name.
  void OnEdit2(std::string m);
  // An interstitial; the argument is not used.
  void RequestAd(int i);
  // A video advertisement.
  void VideoButton();
  // Opens the store page of this application.
  void Rate();
  // Starts a background colour blend.
  void ChangeCurrencyPanel(int i);
  // The crafting scene through the loading screen.
  void LoadCrafting();
  // A "World" scene through the loading screen.
  void Peace(int i);
  // Clears the fade image when it is not clear.
  void BlkChk();

  static void Describe(engine::ClassDef<MenuManager>& d);

 private:
  // One-shot of `hit` on `a`.
  void Click();
  // Shows the loading screen and hands it a scene name.
  void OpenLoadingScreen(const std::string& scene);
  // The loading screen for a scene the game may lack; a missing one keeps the menu.
  void OpenOptionalScene(const std::string& scene);
};
