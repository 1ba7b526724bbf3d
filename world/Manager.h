#pragma once
// The per-scene service of a story chapter: holds the shared scene references
// (music and effect sources, joystick root, arena, badge popup, area banner,
// centre return spot, mart), opens the chapter (fade, badges, blackout heal),
// and answers the messages of trigger volumes and heads-up buttons.
#include <string>

#include "battle/ChapterAudio.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widgets.h"

class Audio_Story;
class PartyDisplay;
class Player_Story;
class QuorvetHolder;
class UIHolder;

class Manager : public ChapterAudio {
  ENGINE_DERIVED_COMPONENT(Manager, ChapterAudio)
 public:
  // Found at start.
  engine::Ref<Player_Story> p;
  engine::Ref<UIHolder> ui;
  // The hub's object.
  engine::Ref<engine::Object> player;
  engine::Ref<PartyDisplay> ps;
  engine::Ref<Audio_Story> AST;
  // The battle arena (scene data).
  engine::Ref<QuorvetHolder> PH;
  // Parent of the badge popup.
  engine::Ref<engine::Object> canvas;
  // Where the player leaves the health centre; replaced by Sync.
  engine::Ref<engine::Object> CenterReturnSpot;
  engine::Ref<engine::Text> TownNotifierText;
  // Root object of the on-screen joystick.
  engine::Ref<engine::Object> LJoystick;
  engine::Ref<engine::Object> DLight;
  const engine::Template* BadgeWinnerPref = nullptr;
  // The area banner.
  engine::Ref<engine::Object> Notifier;
  // The name Sync last received.
  std::string current;
  engine::Ref<engine::Object> CenterGO;
  engine::Ref<engine::Object> MartGO;

  // Nothing.
  void Awake() override;
  // Finds the scene services, fades the chapter in, shows badges and heals a blacked-out party.
  void Start() override;
  // Badge sprites earned so far; hides the run button before the first badge.
  void CheckBadges();
  // Heals the counted party when every counted creature is fainted.
  void CheckRosterHealth();
  // Guide line of the cold character.
  void Dude();
  // Guide line of the eating character.
  void Dude2();
  // Empties the guide line.
  void TextFree();
  // Toggles the storage box screen.
  void Com();
  // Opens the storage box screen.
  engine::Seq LogOn();
  // Closes the storage box screen and refreshes the party panel.
  engine::Seq LogOff();
  // Clerk greeting, then the mart screen.
  engine::Seq Prompt();
  // Closes the mart screen with the clerk's goodbye.
  engine::Seq PromptOff();
  // Waits one frame.
  engine::Seq Wizard();
  // Closes the evolution panel and releases the player.
  engine::Seq LeaveW();
  // Shows the evolution panel with each slot's button state.
  void OpenEvoPanel();
  // Evolve button of a party slot 1 .. 6: evolves the slot's creature into its
  // successor when it has one and has reached the slot's evolution level.
  void CheckEvolution(int slot);
  // Evolution sequence: the slot takes QVT with the old level. Refused when
  // QVT is already owned or in the party.
  engine::Seq Evolve(std::string QVT, int slot);
  // Puts the stored area's music back on and plays it.
  void MusicChecker();
  // Opens the store page for "Rate".
  void URLOpener(const std::string& s);
  // Makes the object named n the centre return spot.
  void Sync(const std::string& n);
  // Does nothing.
  void Bike();
  // Does nothing.
  void Quit();
  // Does nothing.
  void Ads(int i);

  static void Describe(engine::ClassDef<Manager>& d);

 private:
  // Shows the guide line with a text.
  void showGuideLine(const std::string& line);
  // Cross-fades the fade image's alpha.
  void fadeTo(float alpha, float seconds);
  // The hub's joystick back to rest, knob and base centred.
  void resetJoystick();
};
