// Every component class of engine/ must be listed here.
#include "engine/core/Types.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputModule.h"
#include "engine/input/Joystick.h"
#include "engine/input/LookController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/NavMeshAgent.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/Widgets.h"

namespace engine {

void registerTypes() {
  // Every world makes these modules, in ascending order.
  registerModule<UiModule>(-100);
  registerModule<PhysicsModule>(40);
  registerModule<InputModule>(300);
  registerModule<AnimationModule>(710);
  registerModule<AudioModule>(720);
  registerModule<RenderModule>(730);

  auto& r = Registry::instance();
  r.add<Animation>();
  r.add<Animator>();
  r.add<AudioSource>();
  r.add<Joystick>();
  r.add<LookController>();
  r.add<BoxCollider>();
  r.add<CapsuleCollider>();
  r.add<CharacterController>();
  r.add<Collider>();
  r.add<Rigidbody>();
  r.add<SphereCollider>();
  r.add<Camera>();
  r.add<Light>();
  r.add<NavMeshAgent>();
  r.add<Renderer>();
  r.add<MeshRenderer>();
  r.add<SkinnedMeshRenderer>();
  r.add<Graphic>();
  r.add<Text>();
  r.add<Image>();
  r.add<Button>();
  r.add<InputField>();
  r.add<Slider>();
  r.add<Canvas>();
}

}  // namespace engine
