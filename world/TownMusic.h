#pragma once
// An area-entry volume: switches the music to the area's clip with a short
// fade, shows the area banner and stores the area under "Place".
#include <string>

#include "engine/core/Component.h"
#include "engine/audio/AudioSource.h"
#include "world/Audio_Story.h"

class Manager;

class TownMusic : public engine::Component {
  ENGINE_COMPONENT(TownMusic)
 public:
  enum class Town : int {
    None = 0,
    Tessomb = 1,
    Orlane = 2,
    Route1 = 3,
    Route2 = 4,
    Route3 = 5,
    Center = 6,
    Mart = 7,
    OrlaneForest = 8,
    BeforeDurnhold = 9,
    DurnholdCity = 10,
    NetherLution = 11,
    MalvusGym = 12,
    Cave = 13,
    Route4 = 14,
    Lakmere = 15,
    SelvieGym = 16,
    Route5 = 17,
    Route6 = 18,
    Route7 = 19,
    ZandrelTower = 20,
    GhostCity = 21,
    Route8 = 22,
    Route9 = 23,
    OloptonCity = 24,
    GrassGym = 25,
  };

  // What entering an area does. A null banner shows none; a null clip keeps
  // the source's clip; a null key leaves "Place" as it is.
  struct Area {
    Town town;
    const char* banner;
    engine::AudioClip* Audio_Story::*clip;
    const char* key;
  };
  static const Area& area(Town town);
  // The area stored under a "Place" key, or nullptr for any other text.
  static const Area* areaForKey(const std::string& key);

  // Music source, the Manager's BackGroundAudio.
  engine::Ref<engine::AudioSource> a;
  engine::Ref<Manager> M;
  engine::Ref<Audio_Story> aS;
  TownMusic::Town Place = Town::None;

  // Finds the Manager, the clip library and the music source.
  void Start() override;
  // The player entering: clip, banner, "Place" and the fade.
  void OnTriggerEnter(engine::Collider& other) override;
  // Fade out, fade in on the new clip, then hide the banner.
  engine::Seq I();
  // Plays from the start and raises the volume to 1 over about a second.
  engine::Seq fadeIn();
  // Lowers the volume to 0 over about half a second.
  engine::Seq fadeOut();

  static void Describe(engine::ClassDef<TownMusic>& d);
};

ENGINE_ENUM(TownMusic::Town,
            {{"None", 0}, {"Tessomb", 1}, {"Orlane", 2}, {"Route1", 3}, {"Route2", 4}, {"Route3", 5},
             {"Center", 6}, {"Mart", 7}, {"OrlaneForest", 8}, {"BeforeDurnhold", 9},
             {"DurnholdCity", 10}, {"NetherLution", 11}, {"MalvusGym", 12}, {"Cave", 13},
             {"Route4", 14}, {"Lakmere", 15}, {"SelvieGym", 16}, {"Route5", 17}, {"Route6", 18},
             {"Route7", 19}, {"ZandrelTower", 20}, {"GhostCity", 21}, {"Route8", 22}, {"Route9", 23},
             {"OloptonCity", 24}, {"GrassGym", 25}})
