// How the figures' clips are made. A motion is keyed as poses of a few controls (where the hips, hands and
// feet are), and baked into joint turns, so that feet stay planted and guns point true between the keys.
#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "content/figures/Skeleton.h"
#include "platform/animation/AnimationClip.h"
#include "platform/tween/Ease.h"

template <class Pose>
struct Keyframe {
  float time = 0;  // seconds
  Pose pose;
  Ease ease = Ease::InOutSine;  // of the way here from the key before
};

// A pose lists its controls with `Controls()`; each is a number, a vector or such a record in turn.
template <class Pose>
Pose Blend(Pose from, Pose to, float t) {
  if constexpr (requires { from.Controls(); }) {
    const auto blendWith = [&](const auto&... goals) {
      std::apply([&](auto&... controls) { ((controls = Blend(controls, goals, t)), ...); }, from.Controls());
    };
    std::apply(blendWith, to.Controls());
    return from;
  } else {
    return LerpUnclamped(from, to, t);
  }
}

template <class Pose>
struct Choreography {
  float seconds = 1;
  bool loops = false;
  std::function<Pose(float phase)> poseAt;  // the phase runs from 0 to 1
  std::vector<ClipEvent> events{};
};

template <class Pose>
Choreography<Pose> Cycle(float seconds, std::function<Pose(float phase)> poseAt) {
  return {seconds, true, std::move(poseAt)};
}

// Played once. The first key is at time 0.
template <class Pose>
Choreography<Pose> Keyed(std::vector<Keyframe<Pose>> keys, std::vector<ClipEvent> events = {}) {
  const float seconds = keys.back().time;
  const auto poseAt = [seconds, keys = std::move(keys)](float phase) {
    const float time = phase * seconds;
    std::size_t next = 1;
    while (next + 1 < keys.size() && keys[next].time < time) ++next;
    const Keyframe<Pose>& from = keys[next - 1];
    const Keyframe<Pose>& to = keys[next];
    return Blend(from.pose, to.pose, Eased(to.ease, InverseLerp(from.time, to.time, time)));
  };
  return {seconds, false, poseAt, std::move(events)};
}

// The last key must look like the first.
template <class Pose>
Choreography<Pose> KeyedCycle(std::vector<Keyframe<Pose>> keys) {
  Choreography<Pose> motion = Keyed(std::move(keys));
  motion.loops = true;
  return motion;
}

// A sine wave that starts rising from 0 and repeats with each whole `phase`.
inline float Wave(float phase) { return std::sin(2 * kPi * phase); }

inline Vec3 MirroredPlace(Vec3 place) { return {-place.x, place.y, place.z}; }
inline Vec3 MirroredTurn(Vec3 turn) { return {turn.x, -turn.y, -turn.z}; }

// Adds one key to each track of a clip.
using KeyWriter = std::function<void(float phase, std::vector<ClipTrack>& tracks)>;

std::vector<ClipTrack> EmptyTracks(std::span<const RestJoint> joints);
ClipPtr BakeClip(AnimationClip clip, float seconds, const KeyWriter& writeKey);

// `tracks` are named and empty; `write(pose, tracks)` adds one key to each.
template <class Pose, class Write>
ClipPtr Bake(std::string_view name, const Choreography<Pose>& motion, std::vector<ClipTrack> tracks,
             Write write) {
  return BakeClip({std::string(name), {}, std::move(tracks), motion.events, motion.loops}, motion.seconds,
                  [&](float phase, std::vector<ClipTrack>& keys) { write(motion.poseAt(phase), keys); });
}

// The turns, in the figure's space, of the two bones of a limb that runs down -Y at rest.
struct LimbTurns {
  Quat upper;
  Quat lower;
};

enum class Hinge { Knee, Elbow };  // a knee juts out towards its bones' +Z, an elbow towards -Z

LimbTurns SolveLimb(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bendDirection,
                    Hinge hinge);

// How one foot moves in a stride.
struct Stride {
  float reach;   // ahead of and behind the leg's root
  float ground;  // the share of the cycle that the foot is down
  float lift;

  // (up, forward) from the foot's place at rest. At phase 0 it has just come down.
  Vec2 At(float phase) const;
  // How far the foot is through its swing, or 0 while it is down.
  float Swing(float phase) const { return InverseLerp(ground, 1, Repeat(phase, 1)); }
};
