// Every component class of engine/ must be listed here. The modules every
// world makes are listed with the frame's steps in FramePhases.cpp.
#include "engine/core/Types.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Joystick.h"
#include "engine/input/LookController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"

namespace engine {

// Adds the classes to the shared Registry one by one. A new component class takes two edits in
// this function's file: the include of the header that declares it and an add line below.
void registerTypes() {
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
  // This class and the next have no include of their own above; they come in through another
  // header. The same goes for the widgets from Text to Canvas, so look for the declaring header by
  // content, not by file name.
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
