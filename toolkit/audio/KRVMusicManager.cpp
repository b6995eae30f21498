/*
 * Gives each track a child source of its own on waking, and makes it heard or unheard by tweening
 * its volume. The fades go through FadeVolume, which keeps one volume tween for each track, so the
 * newest request replaces the one before. Whatever has to wait for DelayTimeFadeOut runs in a
 * routine that looks its track up again by index after the wait.
 */
#include "toolkit/audio/KRVMusicManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace KRV_Tools::Audio {

// A longer fade under way would outlast this one and undo it. The source's other tweens, such as the fall of
// its pitch, go on.
void KRVMusicManager::FadeVolume(int index, float to, float seconds) {
  Tween& fade = _volumeFades.at(index);
  fade.Kill();
  AudioSource& source = *MusicGroup.at(index).Source;
  // Starts from the present volume, so a fade that interrupts another makes no jump: a track
  // stopped at 0.4 on its way up falls from 0.4.
  fade = tween::Field(source, source.volume, to, seconds);
}

void KRVMusicManager::OnWake() {
  for (KRVMusicManagerGroup& track : MusicGroup) {
    auto& source = Object().AddChild(track.Clip->name).Add<AudioSource>();
    source.clip = track.Clip;
    source.volume = 0;
    source.pitch = track.Pitch;
    source.priority = 0;
    source.loops = track.Loop;
    source.output = track.Output;
    track.Source = source;
  }
  // One slot for each track. A track added to MusicGroup after this has none, and FadeVolume's
  // at() throws for it.
  _volumeFades.resize(MusicGroup.size());
}

void KRVMusicManager::PlayMusic(int index) {
  const KRVMusicManagerGroup& track = MusicGroup.at(index);
  // Without the flag the clip is only faded up, so it must already be playing, for instance
  // through StartMusic.
  if (track.StartBeggining) track.Source->Play();
  FadeVolume(index, track.Volume, track.FadeIn);
  track.PlayMusicImmeditlyEvent();
  StartRoutine(RaisePlayedLater(index));
}

Routine KRVMusicManager::RaisePlayedLater(int index) {
  co_await Seconds{MusicGroup.at(index).DelayTimeFadeOut};
  MusicGroup.at(index).PlayMusicDelayEvent();
}

void KRVMusicManager::StopMusicWithPitch(int index) {
  const KRVMusicManagerGroup& track = MusicGroup.at(index);
  FadeVolume(index, 0, track.FadeOut);
  tween::Field(*track.Source, track.Source->pitch, 0, track.FadeOut);
}

void KRVMusicManager::StopMusic(int index) {
  MusicGroup.at(index).StopMusicEvent();
  StartRoutine(FadeOutLater(index));
}

Routine KRVMusicManager::FadeOutLater(int index) {
  co_await Seconds{MusicGroup.at(index).DelayTimeFadeOut};
  // Looked up after the wait, so a FadeOut assigned during the delay still counts.
  const KRVMusicManagerGroup& track = MusicGroup.at(index);
  FadeVolume(index, 0, track.FadeOut);
  // Raised as the fade begins, not when the track has become silent.
  track.StopDelayStartMusicEvent();
}

void KRVMusicManager::StartMusic(int index) { MusicGroup.at(index).Source->Play(); }

void KRVMusicManager::StopOnlyMusic(int index) { MusicGroup.at(index).Source->Stop(); }

void KRVMusicManager::PauseOnlyMusic(int index) { MusicGroup.at(index).Source->Pause(); }

void KRVMusicManager::PlayAllMusic() {
  for (const KRVMusicManagerGroup& track : MusicGroup) track.Source->Play();
}

void KRVMusicManager::StopAllMusic() {
  for (const KRVMusicManagerGroup& track : MusicGroup) track.Source->Stop();
}

void KRVMusicManager::PauseAllMusic() {
  for (const KRVMusicManagerGroup& track : MusicGroup) track.Source->Pause();
}

void KRVMusicManager::MuteAllMusic() {
  for (const KRVMusicManagerGroup& track : MusicGroup) track.Source->volume = 0;
}

void KRVMusicManager::SetNameOfGameobject() { Object().name = "--KRV_MusicManager--"; }

}  // namespace KRV_Tools::Audio
