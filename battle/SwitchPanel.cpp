#include "battle/SwitchPanel.h"

#include <array>
#include <string>

#include "battle/StoryHub.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"

namespace {
constexpr float kFaintedHealth = -100.0f;
}  // namespace

void SwitchPanel::Awake() { p = world().findComponent<StoryHub>(); }

void SwitchPanel::OnEnable() {
  if (a) a->PlayFromStart("SwitchPanelUp");
  // Healths change between showings (a hit, a faint, the health centre).
  if (p) CheckAvailability();
}

void SwitchPanel::CheckAvailability() {
  StoryHub& hub = *p;
  const std::array<const std::string*, 6> party = {&hub.Slot1, &hub.Slot2, &hub.Slot3,
                                                   &hub.Slot4, &hub.Slot5, &hub.Slot6};
  const std::array<engine::Ref<engine::Button>*, 6> buttons = {&b1, &b2, &b3, &b4, &b5, &b6};
  const std::array<engine::Ref<engine::Text>*, 6> texts = {&t1, &t2, &t3, &t4, &t5, &t6};
  for (size_t i = 0; i < party.size(); ++i) {
    engine::Button* button = buttons[i]->get();
    engine::Text* text = texts[i]->get();
    auto unavailable = [&](const char* label) {
      if (button) button->interactable = false;
      if (text) text->text = label;
    };
    // An empty slot holds no creature, whatever the bare "Health" entry says.
    if (party[i]->empty()) {
      unavailable("--");
      continue;
    }
    // A stored 0 is a creature never hurt: at full health, so available.
    if (EncryptedPrefs::GetFloat(*party[i] + "Health") == kFaintedHealth) {
      unavailable("Fainted");
      continue;
    }
    // Named, so that a button shown "Fainted" before a heal does not keep it.
    if (button) button->interactable = true;
    if (text) text->text = *party[i];
  }
}

void SwitchPanel::TurnOff() { object().hide(); }

void SwitchPanel::Check() {}

void SwitchPanel::CheckAvailability2() {}

void SwitchPanel::Describe(engine::ClassDef<SwitchPanel>& d) {
  using S = SwitchPanel;
  d.field("a", &S::a)
      .field("t1", &S::t1)
      .field("t2", &S::t2)
      .field("t3", &S::t3)
      .field("t4", &S::t4)
      .field("t5", &S::t5)
      .field("t6", &S::t6)
      .field("b1", &S::b1)
      .field("b2", &S::b2)
      .field("b3", &S::b3)
      .field("b4", &S::b4)
      .field("b5", &S::b5)
      .field("b6", &S::b6);
  d.method("CheckAvailability", &S::CheckAvailability)
      .method("TurnOff", &S::TurnOff)
      .method("Check", &S::Check)
      .method("CheckAvailability2", &S::CheckAvailability2);
}

ENGINE_CLASS(SwitchPanel)
