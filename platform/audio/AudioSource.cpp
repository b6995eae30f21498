/*
 * Holds the play state that the audio service advances and reads: `_playing` is set while a sound
 * runs, and `_playedSeconds` tells how far it is. Pause keeps that position, but Play starts from
 * zero again.
 */
#include "platform/audio/AudioSource.h"

#include <utility>

#include "platform/audio/AudioService.h"
#include "platform/scene/Service.h"

void AudioSource::Play() {
  if (!clip || !ActiveAndEnabled()) return;
  _playing = clip;
  _playedSeconds = 0;
  _fresh = true;
  Service<AudioService>().Begin(*this);
}

void AudioSource::Stop() {
  _playing = nullptr;
  _playedSeconds = 0;
}

void AudioSource::Pause() { _playing = nullptr; }

void AudioSource::OnEnable() {
  if (playsWhenEnabled) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float seconds) {
  if (!_playing || std::exchange(_fresh, false)) return;
  // A negative pitch counts as 0, so the position never runs backwards.
  _playedSeconds += seconds * std::max(pitch, 0.0f);
  if (_playedSeconds < _playing->seconds) return;
  if (loops) {
    _playedSeconds = Repeat(_playedSeconds, _playing->seconds);
  } else {
    Stop();
  }
}
