/*
 * Borrows a source from the pool that the shared asset refers to, places it, sets it up with
 * random values, starts it and books its return for when the clip's length has passed.
 */
#include "toolkit/audio/SimpleAudioEvent.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "toolkit/audio/KRV_AudioSFXManager.h"

namespace KRV_Tools::Audio {

void SimpleAudioEvent::Play(Ref<SceneObject> Position) {
  KRV_AudioSFXManager* manager = AudioManagerCenter ? AudioManagerCenter->AudioManager.Get() : nullptr;
  if (!manager) return;
  // Kept apart from `source`, so that a skipped play leaves the previous one within reach of
  // StopAudioSource.
  s = manager->TakeFreeSource();
  if (s) {
    source = s;
  } else if (manager->PoolExpend) {
    source = manager->AddExtraSource();
    if (AttachObject && Position) manager->ParentObjectEnd(source, Position);
  } else {
    return;
  }

  if (Position) {
    if (AttachObject) source->Object().SetParent(Position.Get());
    source->Object().SetPosition(Position->Position());
  }
  Configure();
  // The exchange hands the drawn volume to the tween as its goal and leaves the source at 0: with
  // 0.95 drawn, it rises from 0 to 0.95.
  if (FadeIn) tween::Field(*source, source->volume, std::exchange(source->volume, 0.0f), FadeTime);
  source->Play();
  // Needs Configure to have run, which chose the clip.
  manager->StopSource(source, source->clip->seconds);
}

void SimpleAudioEvent::Configure() {
  source->output = MixerGroup;
  source->clip = PickRandom(clips);
  source->volume = Random().Range(volume.x, volume.y);
  source->positional = _3DAudios;
  source->rolloff = RolloffMode;
  source->nearDistance = _MinDistance;
  source->farDistance = _MaxDistance;
  source->pitch = Random().Range(pitch.x, pitch.y);
  source->panned = Spatialize;
}

void SimpleAudioEvent::StopAudioSource() {
  if (source) source->Stop();
}

}  // namespace KRV_Tools::Audio
