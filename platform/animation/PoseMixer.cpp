/*
 * Add finds the two keys around a moment and sums their weighted values into targets, one for each
 * object name, which all clips share. Apply divides the sums by their weights, writes them to the
 * objects and clears them for the next round. Names are resolved once for each clip and remembered
 * in a binding.
 */
#include "platform/animation/PoseMixer.h"

#include <algorithm>

#include "platform/math/Numbers.h"
#include "platform/scene/SceneObject.h"

namespace {

Vec4 Components(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

// A rotation and its negative are the same; adding the nearer of the two blends the short way round.
void AddRotation(Vec4& sum, Quat rotation, float weight) {
  const Vec4 added = Components(rotation);
  sum += added * (glm::dot(sum, added) < 0 ? -weight : weight);
}

}  // namespace

void PoseMixer::Add(SceneObject& root, const ClipPtr& clip, float seconds, float weight) {
  if (weight <= 0) return;
  const std::vector<float>& times = clip->keyTimes;
  if (clip->loops) seconds = Repeat(seconds, clip->Length());
  // Leaving the first and last keys out of the search keeps both `key` and `next` in range, even
  // for a time outside the clip. It needs at least two keys: with times 0, 1, 2, a time of 5 gives
  // keys 1 and 2.
  const std::size_t next = std::upper_bound(times.begin() + 1, times.end() - 1, seconds) - times.begin();
  const std::size_t key = next - 1;
  // With keys at 0 and 1, a time of 0.25 and a weight of 0.8, the next key gets 0.2 and this one
  // 0.6.
  const float nextWeight = weight * InverseLerp(times[key], times[next], seconds);
  const float keyWeight = weight - nextWeight;

  // Comes before any reference into _targets is taken, because binding a new clip can make that
  // vector grow.
  const Binding& binding = BindingOf(root, clip);
  for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
    const ClipTrack& track = clip->tracks[i];
    Target& target = _targets[binding.targets[i]];
    if (!track.positions.empty()) {
      target.position += track.positions[key] * keyWeight + track.positions[next] * nextWeight;
      target.positionWeight += weight;
    }
    if (!track.rotations.empty()) {
      AddRotation(target.rotation, track.rotations[key], keyWeight);
      AddRotation(target.rotation, track.rotations[next], nextWeight);
      target.rotationWeight += weight;
    }
    if (!track.scales.empty()) {
      target.scale += track.scales[key] * keyWeight + track.scales[next] * nextWeight;
      target.scaleWeight += weight;
    }
  }
}

void PoseMixer::Apply() {
  for (Target& target : _targets) {
    if (SceneObject* object = target.object.Get()) {
      // Dividing by the weight received keeps a clip without this channel from pulling the value
      // towards zero. A channel that no clip fed stays as it is.
      if (target.positionWeight > 0) object->SetLocalPosition(target.position / target.positionWeight);
      if (target.scaleWeight > 0) object->SetLocalScale(target.scale / target.scaleWeight);
      if (target.rotationWeight > 0) {
        const Vec4 sum = target.rotation;
        // Normalising replaces the division by weight. The constructor takes w first.
        object->SetLocalRotation(glm::normalize(Quat{sum.w, sum.x, sum.y, sum.z}));
      }
    }
    target = {target.object};
  }
}

const PoseMixer::Binding& PoseMixer::BindingOf(SceneObject& root, const ClipPtr& clip) {
  // The clip alone is the key, so one mixer must keep to one root.
  const auto known = std::ranges::find(_bindings, clip, &Binding::clip);
  if (known != _bindings.end()) return *known;
  Binding& binding = _bindings.emplace_back(Binding{clip});
  for (const ClipTrack& track : clip->tracks) binding.targets.push_back(TargetNamed(root, track.object));
  return binding;
}

int PoseMixer::TargetNamed(SceneObject& root, const std::string& name) {
  const auto index = static_cast<int>(std::ranges::find(_targetNames, name) - _targetNames.begin());
  // Names and targets grow together, so an index past the last target means a new name. An object
  // that is not found keeps its empty slot and is not searched for again.
  if (index == CountOf(_targets)) {
    _targetNames.push_back(name);
    _targets.push_back({name.empty() ? &root : root.FindNamed(name)});
  }
  return index;
}
