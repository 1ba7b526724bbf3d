// Every component class of screens/ must be listed here.
#include "screens/Types.h"

#include "engine/core/Registry.h"
#include "screens/CenterTrigger.h"
#include "screens/ComputerHolder.h"
#include "screens/CreaturePictures.h"
#include "screens/ImageHolder.h"
#include "screens/PanelSync.h"
#include "screens/Updater.h"
#include "world/StoryLinks.h"

namespace screens {

void registerTypes() {
  auto& r = engine::Registry::instance();
  r.add<CenterTrigger>();
  r.add<ComputerHolder>();
  r.add<ImageHolder>();
  r.add<PanelSync>();
  r.add<Updater>();
  // The story world's evolution panel pictures the new species as the party panel does.
  StoryLinks::partyPicture = [](const UIHolder& ui, std::string_view species) {
    return SpeciesPictures::SpriteFor(ui, species, SpeciesPictures::PartyPanel);
  };
}

}  // namespace screens
