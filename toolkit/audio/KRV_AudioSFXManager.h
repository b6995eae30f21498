// A scene's pool of sources for sound effects. A source is free while its object is inactive, and comes back
// when its time is up or when the object it was attached to is deactivated or destroyed.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

class AudioSource;

namespace KRV_Tools::Audio {

class KRV_AudioSFXManager;

// How the sound assets reach the present scene's pool.
class KRV_AudioManagerCenter : public Asset {
 public:
  Ref<KRV_AudioSFXManager> AudioManager;
};

class KRV_AudioSFXManager : public Component {
 public:
  // Activates the first free source; null when there is none.
  ::AudioSource* TakeFreeSource();
  // Grows the pool by one source, which is active.
  ::AudioSource& AddExtraSource();

  // Starts the source's return timer, in real time.
  void StopSource(Ref<::AudioSource> Source, float time);
  // At the end of the frame, puts the source under `Value`, or replaces it when it has been destroyed.
  void GetBackSourceAsParent(Ref<SceneObject> Value, Ref<::AudioSource> Source);
  // At the end of the frame, puts the source under `Value`.
  void ParentObjectEnd(Ref<::AudioSource> Source, Ref<SceneObject> Value);
  // Replaces every destroyed source.
  void IfAudioSourceIsNullThenCreateNewSource();
  void RemoveSourceBeforeDestroyAndCreateNewOne(Ref<::AudioSource> Source);
  void SetNameOfGameobject();

  int CreateAudioSource = 20;  // made when it wakes
  bool PoolExpend = false;     // a new source is made when none is free
  std::vector<Ref<::AudioSource>> AudioSource;
  Ref<KRV_AudioManagerCenter> AudioCenter;

 private:
  void OnWake() override;
  ::AudioSource& MakeFreeSource(std::string name, SceneObject* parent);
  Routine TakeBack(Ref<::AudioSource> source, Ref<SceneObject> parent);
  Routine Attach(Ref<::AudioSource> source, Ref<SceneObject> parent);
};

// Beside each pooled source: returns it to the pool.
class KRV_AudioSourceControl : public Component {
 public:
  // `Timer` is seconds of real time.
  void DisableTimerStart(float Timer);

  Ref<KRV_AudioSFXManager> SoundManager;
  RoutineId DisableSouce{};

 private:
  void OnDisable() override;
  Routine ReturnAfter(float seconds);
};

}  // namespace KRV_Tools::Audio

using KRV_Tools::Audio::KRV_AudioManagerCenter;
using KRV_Tools::Audio::KRV_AudioSFXManager;
using KRV_Tools::Audio::KRV_AudioSourceControl;
