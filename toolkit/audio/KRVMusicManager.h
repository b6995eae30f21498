// Plays music: one source for each track, with fades and delayed events. Every track starts at volume 0, so
// it is heard only after PlayMusic has faded it in.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/tween/Tween.h"

class AudioMixerGroup;
class AudioSource;

namespace KRV_Tools::Audio {

// One track. Times are seconds of game time.
struct KRVMusicManagerGroup {
  int indexReadOnly = 0;
  AudioClipPtr Clip;
  Ref<AudioSource> Source;  // made when the manager wakes
  Ref<AudioMixerGroup> Output;
  float Volume = 1;
  float Pitch = 1;
  float FadeIn = 2;
  float FadeOut = 2;
  float DelayTimeFadeOut = 0;  // before the delayed events and StopMusic's fade
  bool StartBeggining = true;  // PlayMusic restarts the clip
  bool Loop = true;
  Event<> PlayMusicImmeditlyEvent;
  Event<> PlayMusicDelayEvent;
  Event<> StopMusicEvent;
  Event<> StopDelayStartMusicEvent;
};

class KRVMusicManager : public Component {
 public:
  // These fade; the two that stop leave the source playing, unheard.
  void PlayMusic(int index);
  void StopMusicWithPitch(int index);
  void StopMusic(int index);

  // These act at once and raise no event.
  void StartMusic(int index);
  void StopOnlyMusic(int index);
  void PauseOnlyMusic(int index);
  void PlayAllMusic();
  void StopAllMusic();
  void PauseAllMusic();
  void MuteAllMusic();

  // These set the manager's own values...
  void SetFadeIn(int Value) { FadeIn = static_cast<float>(Value); }
  void SetFadeOut(int Value) { FadeOut = static_cast<float>(Value); }
  void SetVolume(int Value) { Volume = static_cast<float>(Value); }
  void SetDelayTimeFadeOut(int Value) { DelayTimeFadeOut = static_cast<float>(Value); }
  void SetStartBeggining(int Value) { StartBeggining = Value != 0; }
  // ...and these copy them into the track whose index is `Value`.
  void AssignFadeIn(int Value) { MusicGroup.at(Value).FadeIn = FadeIn; }
  void AssignFadeOut(int Value) { MusicGroup.at(Value).FadeOut = FadeOut; }
  void AssignVolume(int Value) { MusicGroup.at(Value).Volume = Volume; }
  void AssignDelayTimeFadeOut(int Value) { MusicGroup.at(Value).DelayTimeFadeOut = DelayTimeFadeOut; }
  void AssignStartBeggining(int Value) { MusicGroup.at(Value).StartBeggining = StartBeggining; }

  void SetNameOfGameobject();

  std::vector<KRVMusicManagerGroup> MusicGroup;
  float Volume = 1;
  float FadeIn = 2;
  float FadeOut = 2;
  float DelayTimeFadeOut = 0;
  bool StartBeggining = true;

 private:
  void OnWake() override;
  void FadeVolume(int index, float to, float seconds);
  Routine RaisePlayedLater(int index);
  Routine FadeOutLater(int index);

  std::vector<Tween> _volumeFades;  // the latest of each track
};

}  // namespace KRV_Tools::Audio

using KRV_Tools::Audio::KRVMusicManager;
using KRV_Tools::Audio::KRVMusicManagerGroup;
