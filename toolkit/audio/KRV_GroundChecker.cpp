/*
 * Casts a ray downwards on each call, looks up the tag of what it hits in GroundName and plays the
 * clip at the same index of GroundAudioClip. The movement input sets the pitch and decides whether
 * to start or stop.
 */
#include "toolkit/audio/KRV_GroundChecker.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace KRV_Tools::Audio {
namespace {

constexpr float kFullPacePitch = 2.8f;

}  // namespace

void KRV_GroundChecker::OnStart() {
  _AudioSource = Object().Get<AudioSource>();
  _AudioSource->output = MixerGroup;
}

void KRV_GroundChecker::CheckGroundSound(float ControllerInput) {
  if (DisableComponent) return;
  const auto ground =
      Physics::Raycast({Object().Position(), -Object().Up()}, static_cast<float>(_rayCastDistance), layers);
  if (!ground) return;

  // An input of 0.5 gives 1 + 0.5 * 1.8 = 1.9. At 0 the last pitch is kept.
  if (ControllerInput != 0) PitchInput = LerpUnclamped(1.0f, kFullPacePitch, std::abs(ControllerInput));
  _AudioSource->pitch = PitchInput;
  if (ControllerInput > 0) StepOn(ground->object->tag);
  if (ControllerInput == 0) _AudioSource->Stop();
}

void KRV_GroundChecker::StepOn(const std::string& groundTag) {
  const auto known = std::ranges::find(GroundName, groundTag);
  if (known == GroundName.end()) return;
  const AudioClipPtr& clip = GroundAudioClip.at(known - GroundName.begin());
  // Called every frame, so a clip that is still running must not start over; other ground or a
  // finished clip gets past this.
  if (_AudioSource->clip == clip && _AudioSource->IsPlaying()) return;
  _AudioSource->clip = clip;
  Stepped();
  _AudioSource->Play();
}

}  // namespace KRV_Tools::Audio
