// The battle arena: animators cached by arena kind, the capture-ball object
// hidden and the arena named after its kind at every showing.
#include <gtest/gtest.h>

#include <string>

#include "battle/QuorvetHolder.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

using Q = QuorvetHolder;

// The arena object starts hidden, so a test can set the kind and the models before the first
// showing. The members are initialised in the order written, and each one needs those above it.
struct Arena : ::testing::Test {
  World world;
  Object* arenaObject = world.createObject("Arena", nullptr, false);
  QuorvetHolder* arena = arenaObject->addComponent<QuorvetHolder>();
  Object* ball = world.createObject("CapsoraAnim", arenaObject);

  void SetUp() override {
    arena->capsoraAnim = ball->addComponent<Animator>();
    // A few models on each side, each with its own animator.
    for (auto [model, name] : {std::pair{&Q::zadeshish, "zadeshish"}, std::pair{&Q::sizam, "sizam"},
                               std::pair{&Q::ploso, "ploso"}, std::pair{&Q::fovisil, "fovisil"},
                               std::pair{&Q::e_zadeshish, "e_zadeshish"}, std::pair{&Q::e_ploso, "e_ploso"},
                               std::pair{&Q::e_kirkam, "e_kirkam"}, std::pair{&Q::e_sizam, "e_sizam"}}) {
      Object* o = world.createObject(name, arenaObject);
      o->addComponent<Animator>();
      arena->*model = o;
    }
  }
  // Takes a pointer to a model field, so a test can name a model and get the animator that the
  // matching cache field should hold.
  Animator* animatorOf(Ref<Object> Q::*model) { return (arena->*model)->getComponent<Animator>(); }
};

TEST_F(Arena, AnimatorsAreCachedOnlyForTheModelsTheKindLists) {
  struct Case {
    Q::Types kind;
    bool zadeshish, ploso, fovisil, eZadeshish, ePloso, eKirkam;
  };
  // Each row says which models the kind caches. Mountain caches the same six as Cave, Grass leaves
  // out e_ploso, and Rocky caches nothing at all.
  for (Case c : {Case{Q::Types::Grass, true, true, true, true, false, true},
                 Case{Q::Types::Cave, true, true, true, true, true, true},
                 Case{Q::Types::Mountain, true, true, true, true, true, true},
                 Case{Q::Types::MalvusGym, true, false, false, false, true, false},
                 Case{Q::Types::SelvieGym, true, true, true, false, false, true},
                 Case{Q::Types::Rocky, false, false, false, false, false, false}}) {
    arena->t = c.kind;
    // Clears what the previous kind cached; otherwise an old animator could pass for one cached in
    // this round.
    for (auto f : {&Q::zadeshish_a, &Q::ploso_a, &Q::fovisil_a, &Q::sizam_a, &Q::e_zadeshish_a, &Q::e_ploso_a,
                   &Q::e_kirkam_a, &Q::e_sizam_a})
      (arena->*f).reset();
    // Awake is called by hand, so one arena can go through all six kinds without being shown.
    arena->Awake();
    const int kind = static_cast<int>(c.kind);
    EXPECT_EQ(arena->zadeshish_a.get() == animatorOf(&Q::zadeshish), c.zadeshish) << kind;
    EXPECT_EQ(arena->ploso_a.get() == animatorOf(&Q::ploso), c.ploso) << kind;
    EXPECT_EQ(arena->fovisil_a.get() == animatorOf(&Q::fovisil), c.fovisil) << kind;
    EXPECT_EQ(arena->e_zadeshish_a.get() == animatorOf(&Q::e_zadeshish), c.eZadeshish) << kind;
    EXPECT_EQ(arena->e_ploso_a.get() == animatorOf(&Q::e_ploso), c.ePloso) << kind;
    EXPECT_EQ(arena->e_kirkam_a.get() == animatorOf(&Q::e_kirkam), c.eKirkam) << kind;
    // Both sizam models exist and have animators, yet none of these kinds caches them, so having a
    // model is not enough.
    EXPECT_FALSE(arena->sizam_a) << kind;
    EXPECT_FALSE(arena->e_sizam_a) << kind;
  }
}

// SetUp assigns no droltax model, so the showing leaves an animator already in that field alone
// instead of clearing it. The zadeshish check proves that caching did run.
TEST_F(Arena, AModelTheSceneLeftEmptyKeepsItsAnimatorField) {
  Animator* kept = world.createObject("Loose")->addComponent<Animator>();
  arena->droltax_a = kept;
  arenaObject->show();
  EXPECT_EQ(arena->droltax_a.get(), kept);
  EXPECT_EQ(arena->zadeshish_a.get(), animatorOf(&Q::zadeshish));
}

TEST_F(Arena, ShowingHidesTheBallAndNamesTheArenaByKind) {
  struct Case {
    Q::Types kind;
    const char* name;
  };
  for (Case c : {Case{Q::Types::Grass, "_GRASSBATTLE"}, Case{Q::Types::Cave, "_CAVEBATTLE"},
                 Case{Q::Types::MalvusGym, "_MALVUSGYMBATTLE"}, Case{Q::Types::SelvieGym, "_SELVIEGYMBATTLE"},
                 Case{Q::Types::Mountain, "_MOUNTAINBATTLE"}, Case{Q::Types::Rocky, "Arena"}}) {
    // The name is put back before each case, so Rocky, which gives no name of its own, must leave
    // "Arena" rather than the previous case's name.
    arenaObject->setName("Arena");
    arena->t = c.kind;
    ball->show();
    arenaObject->show();
    EXPECT_EQ(arenaObject->name(), c.name);
    EXPECT_FALSE(ball->shown());
    // Hiding the arena makes the next show() a new showing, which is when the name and the ball
    // are handled.
    arenaObject->hide();
  }
  // An object called "QuorvetHolder" keeps its name even for Cave, but the ball is still hidden,
  // so the two steps do not depend on each other.
  arenaObject->setName("QuorvetHolder");
  arena->t = Q::Types::Cave;
  ball->show();
  arenaObject->show();
  EXPECT_EQ(arenaObject->name(), "QuorvetHolder");
  EXPECT_FALSE(ball->shown());
}

}  // namespace
