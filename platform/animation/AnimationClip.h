#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"

// What a clip does to one object. Each list is empty (that property is left alone) or holds one local
// value per key time of the clip.
struct ClipTrack {
  std::string object;  // the name of an object below the player; empty for the player's own object
  std::vector<Vec3> positions{};
  std::vector<Quat> rotations{};
  std::vector<Vec3> scales{};
};

// A named moment of a clip, such as the instant a gun goes off.
struct ClipEvent {
  std::string name;
  float time = 0;  // seconds
};

// A keyframed motion. It never changes once made, so any number of players share it.
struct AnimationClip {
  std::string name;
  std::vector<float> keyTimes{};  // seconds, rising from 0; the last one is the clip's length
  std::vector<ClipTrack> tracks{};
  std::vector<ClipEvent> events{};
  bool loops = false;

  float Length() const { return keyTimes.empty() ? 0 : keyTimes.back(); }
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Seals a clip for sharing. Throws when its key times do not rise or a track does not match them.
ClipPtr MakeClip(AnimationClip clip);

// The same motion under another name, for players that pick clips by name.
ClipPtr Renamed(const ClipPtr& clip, std::string name);
