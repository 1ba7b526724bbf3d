// Every scene and template file under content/ loads cleanly, and every name
// the code looks up in it resolves: messages sent by trigger volumes, states
// the code plays on animators, objects found by name, trainers' beaten keys.
// The guard for every change of content: a failure names the file and object.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/Executer.h"
#include "battle/HealthBar.h"
#include "battle/MoveList_Story.h"
#include "battle/MoveTable.h"
#include "battle/QuorvetHolder.h"
#include "battle/SwitchPanel.h"
#include "battle/Trainer.h"
#include "creatures/EncryptedPrefs.h"
#include "engine/store/MemoryStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorDefinition.h"
#include "engine/ui/Widgets.h"
#include "frontend/MenuManager.h"
#include "screens/ComputerHolder.h"
#include "tests/support/TestWorld.h"
#include "world/Audio_Story.h"
#include "world/CanvasHolder.h"
#include "world/CollisionDestroy.h"
#include "world/CreatureSetup.h"
#include "world/JustDowner.h"
#include "world/Manager.h"
#include "world/MovePlayer.h"
#include "world/Player_Story.h"
#include "world/TriggerMessage.h"
#include "world/UIHolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> filesUnder(const std::string& folder) {
  std::vector<std::string> out;
  const fs::path root = fs::path(engine::defaultContentDir()) / folder;
  if (!fs::exists(root)) return out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ".json") {
      fs::path rel = fs::relative(e.path(), root);
      rel.replace_extension();
      out.push_back(rel.generic_string());
    }
  std::sort(out.begin(), out.end());
  return out;
}

std::unique_ptr<engine::World> freshWorld() {
  return std::make_unique<engine::World>(testsupport::memoryStore());
}

// Warnings and errors, leaving out the encrypted store's own notes about its
// built-in password and entries never written, which a new game always gives.
std::vector<std::string> problems(engine::World& world) {
  std::vector<std::string> out;
  for (const engine::LogLine& l : world.log().lines()) {
    if (l.level == engine::LogLevel::Info) continue;
    if (l.text == EncryptedPrefs::kPasswordWarning || l.text.rfind(EncryptedPrefs::kDecryptWarning, 0) == 0) continue;
    out.push_back(std::string(engine::toString(l.level)) + ": " + l.text);
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += "\n  " + l;
  return s;
}

bool takesMessage(const engine::Object& target, const std::string& name) {
  for (const auto& c : target.components())
    if (c->classInfo().method(name)) return true;
  return false;
}

// The states the code plays on an animator (from its start or not): whoever
// holds the animator, and which states. The table covers the story world's
// components; a component that plays a state by name joins it here, and its
// animator then needs a controller that declares the state.
struct PlayedStates {
  const engine::Animator* animator;
  std::string who;
  std::vector<std::string> states;
};

std::vector<PlayedStates> playedStates(engine::World& world) {
  std::vector<PlayedStates> out;
  auto add = [&](const engine::Animator* a, std::string who, std::vector<std::string> states) {
    out.push_back({a, std::move(who), std::move(states)});
  };
  auto nearest = [](const engine::Component* c) -> const engine::Animator* {
    return c ? c->object().getComponentInParent<engine::Animator>() : nullptr;
  };
  for (engine::Object* o : world.objects()) {
    const std::string at = o->path();
    if (auto* c = o->getComponent<CanvasHolder>()) {
      add(c->BadgePanel.get(), at + " (CanvasHolder.BadgePanel)", {"BadgeOpen", "BadgeClose"});
      add(c->QuorvetPanel.get(), at + " (CanvasHolder.QuorvetPanel)", {"PPOpen", "PPClose"});
      add(c->RepelStatus ? c->RepelStatus->getComponent<engine::Animator>() : nullptr,
          at + " (CanvasHolder.RepelStatus)", {"RepelOut"});
    }
    if (auto* c = o->getComponent<MenuManager>()) {
      add(c->MenuCanvas ? c->MenuCanvas->getComponent<engine::Animator>() : nullptr, at + " (MenuManager.MenuCanvas)",
          {"RegScreenBegin"});
      add(c->InternetAnim.get(), at + " (MenuManager.InternetAnim)", {"InternetAnim"});
    }
    if (auto* c = o->getComponent<SwitchPanel>()) add(c->a.get(), at + " (SwitchPanel.a)", {"SwitchPanelUp"});
    if (auto* c = o->getComponent<ComputerHolder>())
      add(c->sidePanelanim.get(), at + " (ComputerHolder.sidePanelanim)", {"SidePanelAnim"});
    if (auto* c = o->getComponent<JustDowner>()) add(c->anim.get(), at + " (JustDowner.anim)", {"Downer"});
    if (auto* c = o->getComponent<UIHolder>()) {
      const engine::Ref<engine::Image>* badges[] = {&c->Badge1, &c->Badge2, &c->Badge3, &c->Badge4};
      for (int n = 0; n < 4; ++n)
        add(nearest(badges[n]->get()), at + " (UIHolder.Badge" + std::to_string(n + 1) + ")", {"BigScale1"});
      const engine::Ref<engine::Button>* slots[] = {&c->oneButton,   &c->twoButton,  &c->threeButton,
                                                    &c->fourButton,  &c->fiveButton, &c->sixButton};
      for (int n = 0; n < 6; ++n)
        add(nearest(slots[n]->get()), at + " (UIHolder slot button " + std::to_string(n + 1) + ")", {"BigScale1"});
    }
    // The arena's models: each species' move states on the animator of its side.
    if (auto* h = o->getComponent<QuorvetHolder>()) {
      for (BattleSide side : {BattleSide::Player, BattleSide::Enemy}) {
        std::map<std::string, std::vector<std::string>> bySpecies;
        for (const MoveRow& row : MoveTable::of(side).rows())
          for (const SpeciesState& s : row.states) bySpecies[std::string(s.species)].push_back(std::string(s.state));
        for (auto& [species, states] : bySpecies) {
          const auto* places = species_setup::places(species);
          if (!places) continue;
          auto model = side == BattleSide::Player ? places->playerModel : places->enemyModel;
          if (!model || !(h->*model)) continue;
          const engine::Object& m = *(h->*model);
          // A model without an animator is set up as having none.
          if (auto* a = m.getComponent<engine::Animator>()) add(a, m.path() + " (" + species + " moves)", states);
        }
      }
    }
  }
  return out;
}

// What the scene asks of names: returns one line per fault.
std::vector<std::string> nameFaults(engine::World& world) {
  std::vector<std::string> out;
  engine::Object* managerObject = nullptr;
  if (auto* m = world.findComponent<Manager>()) managerObject = &m->object();
  bool needsCamera = false;
  std::map<std::string, int> names;
  for (engine::Object* o : world.objects()) ++names[o->name()];

  for (engine::Object* o : world.objects()) {
    const std::string at = o->path();
    for (auto* t : o->getComponents<TriggerMessage>()) {
      engine::Object* target = t->GO ? t->GO.get() : managerObject;
      for (const std::string* msg : {&t->Message, &t->MessageLeave}) {
        if (msg->empty()) continue;
        if (!target) out.push_back(at + ": TriggerMessage \"" + *msg + "\" has no receiver (no GO, no Manager)");
        else if (!takesMessage(*target, *msg))
          out.push_back(at + ": TriggerMessage \"" + *msg + "\": no component of " + target->path() + " takes it");
      }
    }
    if (auto* c = o->getComponent<CollisionDestroy>(); c && !c->msg.empty())
      if (!c->msgGo || !takesMessage(*c->msgGo, c->msg))
        out.push_back(at + ": CollisionDestroy message \"" + c->msg + "\" has no receiver");
    // The door's return spot is found again by its name.
    if (auto* d = o->getComponent<MovePlayer>(); d && d->ReturnDestination) {
      const std::string& n = d->ReturnDestination->name();
      if (names[n] != 1)
        out.push_back(at + ": MovePlayer.ReturnDestination \"" + n + "\" is found by name but " +
                      std::to_string(names[n]) + " objects have it");
    }
    if (o->getComponent<HealthBar>()) needsCamera = true;
  }
  if (needsCamera && names["Camera"] == 0) out.push_back("labels look for an object named \"Camera\"; there is none");

  // A story chapter holds one of each service the others find by type.
  if (world.findComponent<Player_Story>()) {
    auto count = [&](const engine::ClassInfo& cls) {
      int n = 0;
      for (engine::Object* o : world.objects())
        for (const auto& c : o->components()) n += c->classInfo().isA(cls);
      return n;
    };
    for (const engine::ClassInfo* cls :
         {&Player_Story::StaticClass(), &Executer::StaticClass(), &MoveList_Story::StaticClass(),
          &Manager::StaticClass(), &UIHolder::StaticClass(), &CanvasHolder::StaticClass(),
          &Audio_Story::StaticClass(), &QuorvetHolder::StaticClass()})
      if (count(*cls) != 1) out.push_back(std::to_string(count(*cls)) + " " + cls->name + " in a chapter; one is wanted");
  }

  for (const PlayedStates& p : playedStates(world)) {
    if (!p.animator) {
      out.push_back(p.who + ": no animator to play on");
      continue;
    }
    const auto& def = p.animator->controller.definition;
    if (!def) {
      out.push_back(p.who + ": animator on " + p.animator->object().path() + " has no controller declaring its states");
      continue;
    }
    for (const auto& s : p.states)
      if (!def->state(s)) out.push_back(p.who + ": state \"" + s + "\" is not declared by " + def->origin());
  }

  // The badge banner: its animator's state, its text and its "Image" child.
  if (auto* m = world.findComponent<Manager>(); m && m->BadgeWinnerPref) {
    engine::Object* banner = world.spawn(m->BadgeWinnerPref);
    auto* a = banner->getComponent<engine::Animator>();
    if (!a || !a->controller.definition || !a->controller.definition->state("BadgeDelete"))
      out.push_back("badge banner template: no animator declaring \"BadgeDelete\"");
    if (!banner->getComponentInChildren<engine::Text>()) out.push_back("badge banner template: no text");
    if (!banner->child("Image") || !banner->child("Image")->getComponent<engine::Image>())
      out.push_back("badge banner template: no child \"Image\" with an image");
    world.destroy(banner);
  }
  return out;
}

class SceneFile : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneFile, LoadsCleanlyAndEveryNameResolves) {
  const std::string scene = GetParam();
  auto world = freshWorld();
  try {
    world->loadScene(scene);
  } catch (const std::exception& e) {
    FAIL() << "content/scenes/" << scene << ".json: " << e.what();
  }
  world->runFrames(3);  // start steps and the first frames
  EXPECT_TRUE(problems(*world).empty()) << "content/scenes/" << scene << ".json:" << joined(problems(*world));
  const auto faults = nameFaults(*world);
  EXPECT_TRUE(faults.empty()) << "content/scenes/" << scene << ".json:" << joined(faults);
}

INSTANTIATE_TEST_SUITE_P(Content, SceneFile, ::testing::ValuesIn(filesUnder("scenes")),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                           std::string n = p.param;
                           std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return n.empty() || std::isdigit(n[0]) ? "Scene_" + n : n;
                         });

TEST(TemplateFiles, EveryTemplateLoads) {
  for (const std::string& path : filesUnder("templates")) {
    auto world = freshWorld();
    EXPECT_NE(world->getTemplate(path), nullptr) << "content/templates/" << path << ".json:" << joined(problems(*world));
    EXPECT_TRUE(problems(*world).empty()) << "content/templates/" << path << ".json:" << joined(problems(*world));
  }
}

// A trainer's beaten flag is keyed by its object's name alone, so two trainers
// of one name, in one chapter or in two, would share it.
TEST(TrainerNames, AreUniqueAcrossEveryScene) {
  std::map<std::string, std::string> seen;
  for (const std::string& scene : filesUnder("scenes")) {
    auto world = freshWorld();
    world->loadScene(scene);
    for (engine::Object* o : world->objects()) {
      if (!o->getComponent<Trainer>()) continue;
      auto [it, fresh] = seen.emplace(o->name(), scene);
      EXPECT_TRUE(fresh) << "trainer \"" << o->name() << "\" in " << scene << " and in " << it->second;
    }
  }
}

}  // namespace
