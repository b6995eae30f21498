/*
 * Keeps the clips under way in one list whose last entry is the current clip, the others being on
 * their way out. Play moves or appends an entry to the end, and Advance then moves the times on,
 * reports the end, shifts the weights and poses. NamedClipDeck looks a clip up by name and goes
 * through the same Play.
 */
#include "platform/animation/ClipDeck.h"

#include <algorithm>
#include <stdexcept>

#include "platform/animation/CrossFade.h"

ClipDeck::Playback& ClipDeck::Play(const ClipPtr& clip, float fadeSeconds) {
  if (!clip) throw std::invalid_argument("There is no clip to play");
  // A one-shot that has ended does not match, so it gets a second entry from time 0 and can fade
  // in over its own last moment.
  const auto underWay = std::ranges::find_if(
      _playing, [&](const auto& each) { return each->clip == clip && (each->loops || !each->ended); });
  if (underWay != _playing.end()) {
    std::rotate(underWay, underWay + 1, _playing.end());
  } else {
    _playing.push_back(std::make_shared<Playback>(Playback{clip}));
  }
  _fadeSeconds = fadeSeconds;
  Playback& playback = *_playing.back();
  playback.loops = clip->loops;
  playback.Ended = {};
  return playback;
}

ClipDeck::Playback& ClipDeck::Play(const ClipCue& cue) {
  Playback& playback = Play(cue.clip, cue.fadeSeconds);
  playback.speed = cue.speed;
  playback.Ended = cue.Ended;
  return playback;
}

void ClipDeck::Rewind() {
  if (_playing.empty()) return;
  _playing.back()->time = 0;
  _playing.back()->ended = false;
}

ClipPtr ClipDeck::CurrentClip() const { return _playing.empty() ? nullptr : _playing.back()->clip; }

void ClipDeck::Advance(float seconds) {
  if (_playing.empty()) return;
  seconds *= speed;
  for (const auto& playback : _playing) playback->time += seconds * playback->speed;

  // A listener may call Play, which can reallocate _playing, so the playback is held by its own
  // pointer and not by a reference into the vector.
  const std::shared_ptr<Playback> current = _playing.back();
  if (!current->ended && current->time >= current->clip->Length()) {
    current->ended = true;
    current->Ended();
  }

  // The fade runs on scaled time, forwards even at a negative speed. At speed 2, a frame of 0.05 s
  // in a fade of 0.25 s moves the weight by 0.4.
  StepCrossFade(_playing, std::abs(seconds), _fadeSeconds, [](auto& each) -> float& { return each->weight; });
  for (const auto& playback : _playing) {
    const float length = playback->clip->Length();
    // Just short of the end, where a looping clip that is played once would start over.
    const float lastMoment = std::nextafter(length, 0.0f);
    AddToPose(playback->clip,
              playback->loops ? Repeat(playback->time, length) : std::min(playback->time, lastMoment),
              playback->weight);
  }
  ApplyPose();
}

bool NamedClipDeck::CrossFade(std::string_view name, float fadeSeconds) {
  const auto found =
      std::ranges::find_if(clips, [&](const ClipPtr& clip) { return clip && clip->name == name; });
  if (found == clips.end()) return false;
  Playback& playback = Play(*found, fadeSeconds);
  // Must follow Play, which resets `loops` from the clip.
  if (wrap != ClipWrap::AsAuthored) playback.loops = wrap == ClipWrap::Loop;
  return true;
}
