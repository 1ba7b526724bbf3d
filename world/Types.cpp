// Every component class of world/ must be listed here.
#include "world/Types.h"

#include "engine/core/Registry.h"
#include "world/AIMovement.h"
#include "world/AgentScript.h"
#include "world/AudioBattle.h"
#include "world/Audio_Story.h"
#include "world/BallController.h"
#include "world/CanvasHolder.h"
#include "world/CaveTrigger.h"
#include "world/CollisionDestroy.h"
#include "world/DebrisChecker.h"
#include "world/DestroyLocal.h"
#include "world/Destroyer.h"
#include "world/Detecter.h"
#include "world/EndScene.h"
#include "world/ExplodeForce.h"
#include "world/FPS.h"
#include "world/FPSControllerNEW.h"
#include "world/FadeIce.h"
#include "world/FeedTextDestroy.h"
#include "world/FireworkAssembly.h"
#include "world/FirstPersonController.h"
#include "world/FogTrigger.h"
#include "world/Fwd.h"
#include "world/InstantTransport.h"
#include "world/JustDowner.h"
#include "world/JustFly.h"
#include "world/KessilTrigger.h"
#include "world/Look.h"
#include "world/LookPlayer.h"
#include "world/LookZade.h"
#include "world/LoseTrigger.h"
#include "world/Manager.h"
#include "world/MovePlayer.h"
#include "world/PartyDisplay.h"
#include "world/PitchRandomizer.h"
#include "world/Player_Story.h"
#include "world/PositionReset.h"
#include "world/Rot.h"
#include "world/SceneSwitcher.h"
#include "world/RotateAxis.h"
#include "world/RunningScript.h"
#include "world/TestPlayer.h"
#include "world/TextEcho.h"
#include "world/TownMusic.h"
#include "world/Transport.h"
#include "world/TriggerMessage.h"
#include "world/TriggerObjec.h"
#include "world/TriggerOptimize.h"
#include "world/TriggerTalk.h"
#include "world/TriggerText.h"
#include "world/TurnAround.h"
#include "world/TurnOff.h"
#include "world/TurnOffOn.h"
#include "world/UIHolder.h"
#include "world/VashtorMove.h"
#include "world/WaitTurnOn.h"
#include "world/lolmovement.h"

namespace world {

// Hands the classes to the registry one by one. The calls follow the order of the includes above,
// so the two lists can be compared line by line; a new component needs an entry in both. No
// StoryLinks hook is set here, since those are pointed by the folders that own the targets.
void registerTypes() {
  // Must stay a reference: plain auto would ask for a copy, and classes added to a copy would not
  // reach the shared registry.
  auto& r = engine::Registry::instance();
  // The class is a template argument, so a misspelt name fails at compile time, not when a scene
  // is loaded.
  r.add<AIMovement>();
  r.add<AgentScript>();
  r.add<AudioBattle>();
  r.add<Audio_Story>();
  r.add<BallController>();
  r.add<CanvasHolder>();
  r.add<CaveTrigger>();
  r.add<CollisionDestroy>();
  r.add<DebrisChecker>();
  r.add<DestroyLocal>();
  r.add<Destroyer>();
  r.add<Detecter>();
  r.add<EndScene>();
  r.add<ExplodeForce>();
  r.add<FPS>();
  r.add<FPSControllerNEW>();
  r.add<FadeIce>();
  r.add<FeedTextDestroy>();
  r.add<FireworkAssembly>();
  r.add<FirstPersonController>();
  r.add<FogTrigger>();
  r.add<Fwd>();
  r.add<InstantTransport>();
  r.add<JustDowner>();
  r.add<JustFly>();
  r.add<KessilTrigger>();
  r.add<Look>();
  r.add<LookPlayer>();
  r.add<LookZade>();
  r.add<LoseTrigger>();
  r.add<Manager>();
  r.add<MovePlayer>();
  r.add<PartyDisplay>();
  r.add<PitchRandomizer>();
  r.add<Player_Story>();
  r.add<PositionReset>();
  r.add<Rot>();
  r.add<SceneSwitcher>();
  r.add<RotateAxis>();
  r.add<RunningScript>();
  r.add<TestPlayer>();
  r.add<TextEcho>();
  r.add<TownMusic>();
  r.add<Transport>();
  r.add<TriggerMessage>();
  // Drives a single object every frame, whereas TriggerOptimize switches a list of objects only at
  // crossings and once after its start delay.
  r.add<TriggerObjec>();
  r.add<TriggerOptimize>();
  r.add<TriggerTalk>();
  r.add<TriggerText>();
  r.add<TurnAround>();
  // Hides its own object after each enabling; TurnOffOn acts once from Start on two other objects.
  r.add<TurnOff>();
  r.add<TurnOffOn>();
  // Only the derived class is added here; its base BattleHud is not in this list.
  r.add<UIHolder>();
  r.add<VashtorMove>();
  r.add<WaitTurnOn>();
  r.add<lolmovement>();
}

}  // namespace world
