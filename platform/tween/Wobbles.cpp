// The punches and shakes.
#include <cmath>

#include "platform/math/Numbers.h"
#include "platform/math/RandomSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"
#include "platform/tween/TweenState.h"

namespace tween {
namespace {

// Pairs a part of the local pose with the name its wobbles carry. Punches and shakes of one
// channel share that name and so replace each other, while those of different channels run side by
// side.
struct Channel {
  const char* name;
  Vec3 (Transform::*read)() const;
  void (Transform::*write)(Vec3);
};

constexpr Channel kPosition{"position wobble", &Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kRotation{"rotation wobble", &Transform::LocalEuler, &Transform::SetLocalEuler};
constexpr Channel kScale{"scale wobble", &Transform::LocalScale, &Transform::SetLocalScale};

// The way that a swing points, each axis in -1..1.
using Direction = Vec3 (*)(int swing);

Vec3 ToAndFro(int swing) { return Vec3{swing % 2 == 0 ? 1.f : -1.f}; }

// A stream of its own, so that a shake leaves the game's luck alone.
Vec3 Scattered(int swing) {
  // Seeded by the swing's number, so every step within a swing gets the same direction; a fresh
  // draw each step would make it jitter.
  RandomSource source{static_cast<uint64_t>(swing) + 1};
  const Vec3 aside = source.InsideUnitSphere();
  return glm::clamp(ToAndFro(swing) * 0.6f + aside, -1.f, 1.f);
}

void SettleEarlierWobbles(const SceneObject& object, const Channel& channel) {
  for (const auto& state : Service<TweenList>().tweens) {
    if (state->target.Get() != &object || state->name != channel.name) continue;
    if (state->HasEnded() || !state->playing) continue;
    // Rewinding applies share 0, where the reach is 0, and so writes the resting pose back before
    // the new wobble reads its own.
    state->Rewind();
    state->killed = !state->kept;
  }
}

Tween Wobble(SceneObject& object, const Channel& channel, Direction direction, Vec3 strength, float seconds,
             int vibrato) {
  SettleEarlierWobbles(object, channel);
  // A whole number of swings lets the last one end at rest: 10 a second for 0.5 seconds gives 5.
  // Very short wobbles still get two, one each way.
  const float swings = std::max(2.f, std::round(static_cast<float>(vibrato) * seconds));
  const Begin begin = [=, &object]() -> Apply {
    return [=, &object, rest = (object.*channel.read)()](float share) {
      const int swing = FloorToInt(share * swings);
      // Falls by steps, one per swing: five swings reach 1, 0.8, 0.6, 0.4 and 0.2. At share 1 it
      // is 0, which leaves exactly `rest`.
      const float fade = 1 - static_cast<float>(swing) / swings;
      const float reach = fade * std::sin((share * swings - static_cast<float>(swing)) * kPi);
      (object.*channel.write)(rest + strength * direction(swing) * reach);
    };
  };
  // Linear keeps the swings equally long; the name is what SettleEarlierWobbles looks for.
  return Start(object, seconds, begin).Eased(Ease::Linear).Named(channel.name);
}

}  // namespace

Tween PunchPosition(SceneObject& object, Vec3 strength, float seconds, int vibrato) {
  return Wobble(object, kPosition, ToAndFro, strength, seconds, vibrato);
}

Tween PunchRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato) {
  return Wobble(object, kRotation, ToAndFro, strength, seconds, vibrato);
}

Tween PunchScale(SceneObject& object, Vec3 strength, float seconds, int vibrato) {
  return Wobble(object, kScale, ToAndFro, strength, seconds, vibrato);
}

Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato) {
  return Wobble(object, kPosition, Scattered, strength, seconds, vibrato);
}

Tween ShakeRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato) {
  return Wobble(object, kRotation, Scattered, strength, seconds, vibrato);
}

Tween ShakeScale(SceneObject& object, Vec3 strength, float seconds, int vibrato) {
  return Wobble(object, kScale, Scattered, strength, seconds, vibrato);
}

}  // namespace tween
