/*
 * Lends pooled sources to sound effects and gets them back. A source taken is activated; its
 * control deactivates it when the timer ends, or is disabled together with the object it was
 * attached to, and either way OnDisable asks the manager to take it back. Changes of parent that
 * come from outside wait for the end of the frame and check the source again there, since it may
 * be gone or in use by then.
 */
#include "toolkit/audio/KRV_AudioSFXManager.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"

namespace KRV_Tools::Audio {

void KRV_AudioSFXManager::OnWake() {
  for (int i = 0; i < CreateAudioSource; ++i)
    MakeFreeSource("PooledAudioSource" + std::to_string(i), &Object());
  // The shared asset refers to the manager that woke last, so that one serves the sounds.
  AudioCenter->AudioManager = this;
}

AudioSource& KRV_AudioSFXManager::MakeFreeSource(std::string name, SceneObject* parent) {
  SceneObject& object = CreateObject(std::move(name), parent);
  // Comes before the control is added, so that this deactivation does not run its OnDisable and
  // ask for a return.
  object.SetActive(false);
  object.Add<KRV_AudioSourceControl>().SoundManager = this;
  return *AudioSource.emplace_back(object.Add<::AudioSource>());
}

AudioSource* KRV_AudioSFXManager::TakeFreeSource() {
  for (const Ref<::AudioSource>& source : AudioSource) {
    // Inactive parents count too: a source attached to a deactivated object is free, though its
    // own flag is still on.
    if (!source || source->Object().ActiveInHierarchy() || source->IsPlaying()) continue;
    // It may have fallen free in this very frame, and still lie under an inactive object.
    if (source->Object().Parent() != &Object()) source->Object().SetParent(&Object());
    source->Object().SetActive(true);
    return source.Get();
  }
  return nullptr;
}

AudioSource& KRV_AudioSFXManager::AddExtraSource() {
  ::AudioSource& source = MakeFreeSource("PooledAudioSource-ExpendNewSource", nullptr);
  source.Object().SetActive(true);
  return source;
}

void KRV_AudioSFXManager::StopSource(Ref<::AudioSource> Source, float time) {
  Source->Object().Get<KRV_AudioSourceControl>().DisableTimerStart(time);
}

void KRV_AudioSFXManager::GetBackSourceAsParent(Ref<SceneObject> Value, Ref<::AudioSource> Source) {
  StartRoutine(TakeBack(Source, Value));
}

Routine KRV_AudioSFXManager::TakeBack(Ref<::AudioSource> source, Ref<SceneObject> parent) {
  co_await EndOfFrame{};
  if (!source) {
    IfAudioSourceIsNullThenCreateNewSource();
  } else if (!source->IsPlaying()) {  // another effect may have taken it meanwhile
    // The source's own flag may still be on when only its parent was deactivated; without this it
    // would become active again under the manager.
    source->Object().SetActive(false);
    source->Object().SetParent(parent.Get());
  }
}

void KRV_AudioSFXManager::ParentObjectEnd(Ref<::AudioSource> Source, Ref<SceneObject> Value) {
  StartRoutine(Attach(Source, Value));
}

Routine KRV_AudioSFXManager::Attach(Ref<::AudioSource> source, Ref<SceneObject> parent) {
  co_await EndOfFrame{};
  if (source && parent) source->Object().SetParent(parent.Get());
}

void KRV_AudioSFXManager::IfAudioSourceIsNullThenCreateNewSource() {
  // Counted before the loop, as each round changes the vector: with 2 of 20 lost, two rounds erase
  // two empty entries and append two new sources, which leaves 20.
  for (auto lost = std::ranges::count(AudioSource, Ref<::AudioSource>{}); lost > 0; --lost) {
    RemoveSourceBeforeDestroyAndCreateNewOne(nullptr);
  }
}

void KRV_AudioSFXManager::RemoveSourceBeforeDestroyAndCreateNewOne(Ref<::AudioSource> Source) {
  const auto place = std::ranges::find(AudioSource, Source);
  // A source that is not in the list removes nothing, yet a new one is still made, so the pool
  // then grows by one.
  if (place != AudioSource.end()) AudioSource.erase(place);
  MakeFreeSource("PooledAudioSource-AfterDestroyNewOne", &Object());
}

void KRV_AudioSFXManager::SetNameOfGameobject() { Object().name = "--KRV_AudioSFXManager--"; }

void KRV_AudioSourceControl::DisableTimerStart(float Timer) {
  DisableSouce = StartRoutine(ReturnAfter(Timer));
}

Routine KRV_AudioSourceControl::ReturnAfter(float seconds) {
  co_await RealSeconds{seconds};
  Object().SetActive(false);
}

void KRV_AudioSourceControl::OnDisable() {
  // Ends a timer that is still running, or it would later cut off the next effect that uses this
  // source.
  StopRoutine(DisableSouce);
  if (SoundManager) SoundManager->GetBackSourceAsParent(SoundManager->Object(), Object().Find<AudioSource>());
}

}  // namespace KRV_Tools::Audio
