/*
 * Checks a clip before sharing it as a constant, so that players can count on a length above zero
 * and on a value for every key time in each filled list.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

ClipPtr MakeClip(AnimationClip clip) {
  const auto refuse = [&](const std::string& why) {
    throw std::invalid_argument("Clip " + clip.name + ": " + why);
  };
  const std::vector<float>& times = clip.keyTimes;
  // Equal neighbours are refused too: 0, 0.5, 0.5 does not rise.
  if (times.size() < 2 || times.front() != 0 ||
      std::ranges::adjacent_find(times, std::greater_equal{}) != times.end()) {
    refuse("it needs two or more key times that rise from 0");
  }
  for (const ClipTrack& track : clip.tracks) {
    for (const std::size_t count : {track.positions.size(), track.rotations.size(), track.scales.size()}) {
      if (count != 0 && count != times.size())
        refuse("track " + track.object + " does not match the key times");
    }
  }
  return std::make_shared<const AnimationClip>(std::move(clip));
}

// Works on a copy, since other players may share the original. The clip must not be null.
ClipPtr Renamed(const ClipPtr& clip, std::string name) {
  AnimationClip copy = *clip;
  copy.name = std::move(name);
  return MakeClip(std::move(copy));
}
