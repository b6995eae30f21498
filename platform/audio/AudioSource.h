// Plays one clip at a time from its object's place. Its play state runs on the runtime's real time, and is
// the same with or without a sound device. Disabling it stops it.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Speaker.h"
#include "platform/scene/Component.h"

class AudioMixerGroup;

class AudioSource : public Component {
 public:
  // From the clip's beginning. Does nothing without a clip, or unless it is active and enabled.
  void Play();
  void Stop();
  // Falls silent where it is.
  void Pause();
  bool IsPlaying() const { return _playing != nullptr; }
  // How far into the clip it has come.
  float PlayedSeconds() const { return _playedSeconds; }

  AudioClipPtr clip;  // read by Play
  Ref<AudioMixerGroup> output;
  float volume = 1;
  float pitch = 1;
  bool loops = false;
  bool playsWhenEnabled = false;
  int priority = 128;  // when voices run short, the lowest numbers are heard
  bool positional = false;
  bool panned = true;
  Rolloff rolloff = Rolloff::Logarithmic;
  float nearDistance = 1;
  float farDistance = 500;

 private:
  friend class AudioService;

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds);

  AudioClipPtr _playing;
  float _playedSeconds = 0;
  bool _fresh = false;  // started in this frame, so none of the frame's time has been played
};
