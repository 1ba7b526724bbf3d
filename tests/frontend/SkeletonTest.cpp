// Every boot, advertising, menu, loading, language, skin and toy-scene
// component class is registered under its own name, so scene files can name it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Registry.h"

namespace {

struct Expected {
  const char* cls;
  std::vector<const char*> methods;  // callable by name from bindings
};

const Expected kClasses[] = {
    {"Init", {"Q", "Gdpr_", "Youdube", "T"}},
    {"Fade", {}},
    {"Ads", {}},
    {"Constants", {}},
    {"AdPromptTrigger", {"RequestAd"}},
    {"MenuManager", {"TurnOn", "CScene", "LoadScene", "Tutorial", "ChangeLanguage", "FrameRate",
                     "Achievements", "Open", "Rect", "MultiplayerscreenToggle", "OnEdit2", "RequestAd",
                     "VideoButton", "Rate", "ChangeCurrencyPanel", "LoadCrafting", "Peace", "BlkChk"}},
    {"ScreenOne", {}},
    {"UIFaders", {}},
    {"LoadingScreen", {}},
    {"MenuLanguage", {"UpdateLanguage"}},
    {"PausePanelTranslate", {}},
    {"SkinPanel", {"ChangeCharacter", "EquipPerson"}},
    {"lol", {"Throw", "craft", "Quit", "Adz"}},
};

TEST(FrontendSkeleton, EveryClassIsRegisteredWithItsButtons) {
  for (const Expected& e : kClasses) {
    const engine::ClassInfo* info = engine::Registry::instance().find(e.cls);
    ASSERT_NE(info, nullptr) << e.cls;
    EXPECT_EQ(info->name, e.cls);
    EXPECT_TRUE(info->create) << e.cls << " cannot be created";
    for (const char* m : e.methods) EXPECT_NE(info->method(m), nullptr) << e.cls << "." << m;
  }
}

}  // namespace
