/*
 * Begin files a source in a list ordered by priority, and once a frame RunFrame advances every
 * source, drops those that have finished and lets Sound share out the voices. The sources keep
 * their own time, so one can lose its voice and later take up another at the right place. All
 * voices belong to the current speaker and are stopped before it is replaced.
 */
#include "platform/audio/AudioService.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Find.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

AudioService::AudioService() {
  RunEveryFrame(Phase::Audio, *this, [this] { RunFrame(); });
}

AudioService::~AudioService() { Connect(nullptr); }

void AudioService::Connect(std::unique_ptr<Speaker> speaker) {
  for (Playback& playback : _playbacks) Silence(playback);
  _speaker = std::move(speaker);
}

void AudioService::Begin(AudioSource& source) {
  // The source may have been playing something else.
  for (Playback& playback : _playbacks) {
    // The old entry keeps its voice until the next RunFrame, which silences and erases entries
    // without a source.
    if (playback.source.Get() == &source) playback.source = nullptr;
  }
  // Passing over equal priorities puts a newcomer behind its elders: among 10, 128 and 200, a new
  // 128 goes just before the 200.
  const auto lessUrgent = std::ranges::find_if(_playbacks, [&](const Playback& other) {
    return other.source && other.source->priority > source.priority;
  });
  _playbacks.insert(lessUrgent, {source});
}

void AudioService::RunFrame() {
  for (Playback& playback : _playbacks) {
    if (playback.source) playback.source->Advance(Time::RealDelta());
    // Checked after Advance, which may just have ended the clip.
    if (playback.source && playback.source->IsPlaying()) continue;
    playback.source = nullptr;
    Silence(playback);
  }
  // Sound dereferences every source, so the empty entries must be gone by then.
  std::erase_if(_playbacks, [](const Playback& playback) { return !playback.source; });
  if (_speaker) Sound();
}

void AudioService::Sound() {
  int voicesLeft = Speaker::kVoiceLimit;
  for (Playback& playback : _playbacks) {
    const AudioSource& source = *playback.source;
    const VoiceSettings settings = SettingsOf(source);
    // An inaudible source uses up no voice, which leaves one for a source further down the list.
    if (settings.gain <= 0 || settings.pitch <= 0 || voicesLeft == 0) {
      Silence(playback);
      continue;
    }
    --voicesLeft;
    if (playback.voice == Speaker::kNoVoice) {
      playback.voice = _speaker->Start(source._playing, source.PlayedSeconds(), settings);
    } else {
      _speaker->Adjust(playback.voice, settings);
    }
  }
}

void AudioService::Silence(Playback& playback) {
  if (playback.voice != Speaker::kNoVoice) _speaker->Stop(std::exchange(playback.voice, Speaker::kNoVoice));
}

VoiceSettings AudioService::SettingsOf(const AudioSource& source) {
  return {.gain = Clamp01(source.volume) * (source.output ? source.output->Gain() : 1),
          .pitch = source.pitch,
          .loops = source.loops,
          .positional = source.positional,
          .panned = source.panned,
          .position = source.positional ? FromEars(source.Object().Position()) : Vec3{0},
          .rolloff = source.rolloff,
          .nearDistance = source.nearDistance,
          .farDistance = source.farDistance};
}

Vec3 AudioService::FromEars(Vec3 point) {
  // The ears are remembered and looked up again when they are gone or inactive. Without any,
  // points stay in world space.
  if (!_ears || !_ears->ActiveInHierarchy()) _ears = FindTagged("MainCamera");
  return _ears ? glm::inverse(_ears->Rotation()) * (point - _ears->Position()) : point;
}
