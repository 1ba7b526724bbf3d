// Every component class of frontend/ must be listed here.
#include "frontend/Types.h"

#include "engine/core/Registry.h"
#include "frontend/AdPromptTrigger.h"
#include "frontend/Ads.h"
#include "frontend/Constants.h"
#include "frontend/Fade.h"
#include "frontend/Init.h"
#include "frontend/LoadingScreen.h"
#include "frontend/MenuLanguage.h"
#include "frontend/MenuManager.h"
#include "frontend/PausePanelTranslate.h"
#include "frontend/ScreenOne.h"
#include "frontend/SkinPanel.h"
#include "frontend/UIFaders.h"
#include "frontend/lol.h"
#include "world/StoryLinks.h"

namespace frontend {

void registerTypes() {
  auto& r = engine::Registry::instance();
  r.add<AdPromptTrigger>();
  r.add<Ads>();
  r.add<Constants>();
  r.add<Fade>();
  r.add<Init>();
  r.add<LoadingScreen>();
  r.add<MenuLanguage>();
  r.add<MenuManager>();
  r.add<PausePanelTranslate>();
  r.add<ScreenOne>();
  r.add<SkinPanel>();
  r.add<UIFaders>();
  r.add<lol>();
  // The story world's kill zone asks for an interstitial.
  StoryLinks::interstitial = &Ads::Interstitial;
}

}  // namespace frontend
