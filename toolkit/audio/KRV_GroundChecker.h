// Footsteps: plays, on the audio source beside it, the clip that belongs to the tag of the ground below.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Layers.h"

class AudioMixerGroup;
class AudioSource;

namespace KRV_Tools::Audio {

class KRV_GroundChecker : public Component {
 public:
  // Call it every frame with the movement input, in -1..1.
  void CheckGroundSound(float ControllerInput);
  // True switches the footsteps off.
  void DisableEnableAudio(bool Value) { DisableComponent = Value; }

  std::string layername;  // has no effect
  LayerMask layers;
  std::vector<std::string> GroundName;        // tags
  std::vector<AudioClipPtr> GroundAudioClip;  // one for each tag
  int _rayCastDistance = 0;
  Ref<AudioMixerGroup> MixerGroup;
  Ref<AudioSource> _AudioSource;
  float PitchInput = 0;
  bool DisableComponent = false;
  Event<> Stepped;  // a new clip starts

 private:
  void OnStart() override;
  void StepOn(const std::string& groundTag);
};

}  // namespace KRV_Tools::Audio

using KRV_Tools::Audio::KRV_GroundChecker;
