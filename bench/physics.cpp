// A physics step with 200 trigger volumes and one moving player capsule, a
// step with the capsule walking inside one large volume, a step with crates
// at rest, frames beside 5,000 overlapping static trigger volumes, and 1,000
// ray casts.
#include <benchmark/benchmark.h>

#include "app/AllTypes.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// The player: a capsule on a body that code moves, gravity off.
Object* addPlayer(World& world, Vec3 at) {
  Object* player = world.createObject("Player");
  player->setTag("Player");
  player->setPosition(at);
  auto* c = player->addComponent<CapsuleCollider>();
  c->radius = 0.4f;
  c->height = 1.8f;
  auto* rb = player->addComponent<Rigidbody>();
  rb->useGravity = false;
  rb->freezeRotationX = rb->freezeRotationY = rb->freezeRotationZ = true;
  return player;
}

struct Scene {
  World world;
  Object* player = nullptr;
  Scene() {
    Object* ground = world.createObject("Ground");
    ground->setPosition(Vec3(0, -0.5f, 0));
    ground->addComponent<BoxCollider>()->size = Vec3(400, 1, 400);
    for (int i = 0; i < 200; ++i) {
      Object* v = world.createObject("Volume");
      v->setPosition(Vec3(static_cast<float>(i % 20) * 10 - 100, 1, static_cast<float>(i / 20) * 10 - 50));
      auto* b = v->addComponent<BoxCollider>();
      b->size = Vec3(6, 2, 6);
      b->isTrigger = true;
    }
    player = addPlayer(world, Vec3(-100, 1, -50));
  }
};

void BM_StepWith200Volumes(benchmark::State& state) {
  Scene s;
  PhysicsModule& physics = s.world.module<PhysicsModule>();
  float x = -100;
  for (auto _ : state) {
    x += 0.1f;
    if (x > 100) x = -100;
    s.player->setPosition(Vec3(x, 1, -50 + (x + 100) * 0.5f));
    physics.onPhysicsStep(s.world);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepWith200Volumes);

// The player walking inside a volume as large as a town's area: the pair is
// in touch at every step.
void BM_StepInsideALargeVolume(benchmark::State& state) {
  World world;
  Object* area = world.createObject("Area");
  area->setPosition(Vec3(0, 5, 0));
  auto* b = area->addComponent<BoxCollider>();
  b->size = Vec3(300, 20, 300);
  b->isTrigger = true;
  Object* player = addPlayer(world, Vec3(-50, 1, 0));
  PhysicsModule& physics = world.module<PhysicsModule>();
  float x = -50;
  for (auto _ : state) {
    x += 0.1f;
    if (x > 50) x = -50;
    player->setPosition(Vec3(x, 1, x * 0.3f));
    physics.onPhysicsStep(world);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepInsideALargeVolume);

// 40 crates left on the ground, in stacks of two, after they have settled.
void BM_StepWithCratesAtRest(benchmark::State& state) {
  World world;
  Object* ground = world.createObject("Ground");
  ground->setPosition(Vec3(0, -0.5f, 0));
  ground->addComponent<BoxCollider>()->size = Vec3(400, 1, 400);
  for (int i = 0; i < 40; ++i) {
    Object* crate = world.createObject("Crate");
    crate->setPosition(Vec3(static_cast<float>(i / 2 % 5) * 3, 0.5f + static_cast<float>(i % 2) * 1.02f,
                            static_cast<float>(i / 10) * 3));
    crate->addComponent<BoxCollider>();
    crate->addComponent<Rigidbody>()->mass = 5;
  }
  PhysicsModule& physics = world.module<PhysicsModule>();
  for (int i = 0; i < 300; ++i) physics.onPhysicsStep(world);  // settled and asleep
  for (auto _ : state) physics.onPhysicsStep(world);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepWithCratesAtRest);

// 5,000 static trigger volumes piled on one spot (copies of a sign's volume
// and of a grass volume, overlapping each other and the ground), and the
// player walking past them and through them: whole frames at 60 per second.
struct Pile {
  World world;
  Object* player = nullptr;
  explicit Pile(int copies) {
    Object* ground = world.createObject("Ground");
    ground->setPosition(Vec3(0, -0.5f, 0));
    ground->addComponent<BoxCollider>()->size = Vec3(400, 1, 400);
    for (int i = 0; i < copies; ++i) {
      const bool sign = i % 2 == 0;
      Object* v = world.createObject(sign ? "SignVolume" : "Grass");
      v->setPosition(sign ? Vec3(2, 1, 3) : Vec3(0, 0.4f, 0));
      auto* b = v->addComponent<BoxCollider>();
      b->size = sign ? Vec3(3, 2, 3) : Vec3(12, 1, 12);
      b->isTrigger = true;
    }
    player = addPlayer(world, Vec3(-30, 1, 0));
    for (int i = 0; i < 3; ++i) world.frame();  // placed (in the first physics step), paired and settled
  }
};

// Arguments: the copies, and whether the player walks through the pile
// (inside every volume for a fifth of its walk) or past it.
void BM_FrameWithOverlappingTriggers(benchmark::State& state) {
  Pile s(static_cast<int>(state.range(0)));
  const float z = state.range(1) ? 0.0f : 10.0f;
  float x = -30;
  for (auto _ : state) {
    x += 0.05f;
    if (x > 30) x = -30;
    s.player->setPosition(Vec3(x, 1, z));
    s.world.frame();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithOverlappingTriggers)->Args({5000, 0})->Args({5000, 1})->Args({20000, 0})->Unit(benchmark::kMillisecond);

void BM_ThousandRayCasts(benchmark::State& state) {
  Scene s;
  s.world.frame(kPhysicsStepTicks);
  RaycastHit hit;
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      Vec3 origin(static_cast<float>(i % 40) * 5 - 100, 5, static_cast<float>(i / 40) * 4 - 50);
      hits += Physics::raycast(s.world, origin, Vec3(0.1f, -1, 0.05f), hit, 20);
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandRayCasts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  game::registerFolders({game::Folder::Engine});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
