/*
 * Adds one child object to the player, half a unit up, and gives it the sound that fits the level
 * kind. Horse and train levels get a plain loop that plays when enabled; all other kinds get
 * footsteps driven by the speed of his path agent.
 */
#include "content/player/TravelSounds.h"

#include "battle/player/PlayerController.h"
#include "content/Layers.h"
#include "content/figures/FigureClips.h"
#include "content/levels/LevelDescription.h"
#include "content/sounds/SceneSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/PathAgent.h"
#include "platform/scene/SceneObject.h"
#include "toolkit/audio/KRV_GroundChecker.h"
#include "toolkit/events/StepRelays.h"

namespace {

constexpr float kVolume = 0.3f;
constexpr float kRunningInput = 0.25f;  // the pitch that this gives keeps the clip in step with his run

void AddFootsteps(SceneObject& object, const PathAgent& legs, const Catalog& catalog) {
  // This loop is not set to play when enabled; its clip and output are passed on to the ground
  // checker below.
  const AudioSource& source = AddLoop(object, catalog, "Footstep", kVolume);
  auto& feet = object.Add<KRV_GroundChecker>();
  feet.layers = LayerMask::Of({layers::kGround});
  feet._rayCastDistance = 1;
  feet.GroundName = {""};  // the scenery bears no tags
  feet.GroundAudioClip = {source.clip};
  feet.MixerGroup = source.output;
  // Runs on each update. At kRunSpeed the input is 0.25, at half that speed 0.125, and at a
  // standstill 0.
  object.Add<UpdateEvent>().UpdateEvents.Wire(
      legs, [&] { feet.CheckGroundSound(kRunningInput * legs.GroundSpeed() / kRunSpeed); });
}

}  // namespace

void AddTravelSounds(PlayerController& player, const Catalog& catalog, LevelKind kind) {
  SceneObject& object = player.Object().AddChild("TravelSound", kUp * 0.5f);
  if (kind == LevelKind::Horse || kind == LevelKind::Train) {
    AddLoop(object, catalog, kind == LevelKind::Horse ? "Gallop" : "Train", kVolume).playsWhenEnabled = true;
  } else {
    // The path agent is dereferenced here, so on these levels it must be set before the call.
    AddFootsteps(object, *player._pathAgent, catalog);
  }
}
