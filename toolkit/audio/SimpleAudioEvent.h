// A sound effect that plays one of its clips, at a random volume and pitch, on a free source of the scene's
// pool. Without a free source, or in a scene without a pool, it is skipped.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Speaker.h"
#include "toolkit/audio/KRV_AudioEvent.h"

class AudioMixerGroup;
class AudioSource;

namespace KRV_Tools::Audio {

class KRV_AudioManagerCenter;

class SimpleAudioEvent : public KRV_AudioEvent {
 public:
  void Play(Ref<SceneObject> Position) override;
  // Stops the source of the last play, whoever asked for it.
  void StopAudioSource();

  Ref<KRV_AudioManagerCenter> AudioManagerCenter;
  Ref<AudioMixerGroup> MixerGroup;
  std::vector<AudioClipPtr> clips;
  Vec2 volume{0.9f, 1};  // the least and the most
  Vec2 pitch{0.9f, 1};
  bool _3DAudios = false;
  Rolloff RolloffMode = Rolloff::Logarithmic;
  float _MinDistance = 1;
  float _MaxDistance = 50;
  bool Replay = false;  // has no effect
  bool Spatialize = true;
  bool AttachObject =
      true;  // the source follows the played object, and falls silent when that is deactivated
  bool FadeIn = false;
  float FadeTime = 1;
  Ref<AudioSource> source;  // of the last play
  Ref<AudioSource> s;       // the result of the last search for a free one

 private:
  void Configure();
};

}  // namespace KRV_Tools::Audio

using KRV_Tools::Audio::SimpleAudioEvent;
