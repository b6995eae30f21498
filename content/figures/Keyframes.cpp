/*
 * Samples a motion into evenly spaced clip keys, and works out limb turns and foot paths to fill
 * them. `BakeClip` walks the phase from 0 to 1 and leaves the tracks to its callback. The limb and
 * stride functions keep no state, so a phase can be sampled in any order.
 */
#include "content/figures/Keyframes.h"

#include "platform/animation/Solvers.h"
#include "platform/math/Numbers.h"

namespace {

constexpr float kKeysPerSecond = 40;

Quat Hanging(Vec3 direction, Vec3 hingeAxis) {
  return LookRotation(glm::cross(direction, hingeAxis), -direction);
}

}  // namespace

std::vector<ClipTrack> EmptyTracks(std::span<const RestJoint> joints) {
  std::vector<ClipTrack> tracks;
  for (const RestJoint& joint : joints) tracks.push_back({std::string(joint.name)});
  return tracks;
}

ClipPtr BakeClip(AnimationClip clip, float seconds, const KeyWriter& writeKey) {
  // Rounding up keeps the last key on the clip's end: 0.51 s gives 20.4, so 21 steps and 22 keys.
  // `seconds` must be above 0, as the phase is divided by `steps`.
  const int steps = CeilToInt(seconds * kKeysPerSecond);
  for (int step = 0; step <= steps; ++step) {
    const float phase = static_cast<float>(step) / static_cast<float>(steps);
    clip.keyTimes.push_back(phase * seconds);
    writeKey(phase, clip.tracks);
  }
  return MakeClip(std::move(clip));
}

LimbTurns SolveLimb(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bendDirection,
                    Hinge hinge) {
  const Vec3 middle = MiddleJoint(root, goal, upperLength, lowerLength, bendDirection);
  // The sign offsets the opposite bend of an elbow, so that for a limb hanging down both kinds of
  // hinge get the axis +X and neither bone twists about its length.
  const Vec3 axis =
      Normalized(glm::cross(bendDirection, goal - root)) * (hinge == Hinge::Knee ? 1.0f : -1.0f);
  return {Hanging(middle - root, axis), Hanging(goal - middle, axis)};
}

Vec2 Stride::At(float phase) const {
  phase = Repeat(phase, 1);
  if (phase <= ground) return {0, Lerp(reach, -reach, phase / ground)};
  // The foot trails on behind as it leaves the ground, and reaches past its landing place before it drops.
  const float swing = Swing(phase);
  const float trail = 0.5f * (1 - ground) * Wave(swing);
  return {lift * std::sin(kPi * std::pow(swing, 0.75f)), reach * (-std::cos(kPi * swing) - trail)};
}
