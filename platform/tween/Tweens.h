// Starts tweens. Each runs in game time, eases out-quad and ends with its target; see Tween for the rest.
#pragma once

#include <functional>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

class SceneObject;

namespace tween {

// Shows a share of the way: 0 is the start, 1 the end.
using Apply = std::function<void(float share)>;
// Reads the starting value, on the first step.
using Begin = std::function<Apply()>;

// The general form, from which all the others are made.
Tween Start(const Referent& target, float seconds, Begin begin);

// From what `read` gives on the first step, through `write`.
template <class T, class Read, class Write>
Tween Property(const Referent& target, Read read, Write write, T to, float seconds) {
  return Start(target, seconds, [=]() -> Apply {
    return [write, to, from = static_cast<T>(read())](float share) {
      write(share == 1 ? to : LerpUnclamped(from, to, share));
    };
  });
}

// Hands `write` the values from `from` to `to`.
inline Tween Value(const Referent& owner, float from, float to, float seconds,
                   std::function<void(float)> write) {
  return Property(
      owner, [from] { return from; }, std::move(write), to, seconds);
}

// A float, vector or colour that is a field of `owner`.
template <class T>
Tween Field(const Referent& owner, T& field, std::type_identity_t<T> to, float seconds) {
  return Property(
      owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// These two are for any component with a `color`. A fade changes the alpha alone.
template <class Colored>
Tween Tint(Colored& target, Color to, float seconds) {
  return Field(target, target.color, to, seconds);
}
template <class Colored>
Tween Fade(Colored& target, float alpha, float seconds) {
  return Field(target, target.color.a, alpha, seconds);
}

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
Tween MoveLocalY(SceneObject& object, float to, float seconds);
// To a point in the world, in one arc that rises `height` above the straight line.
Tween Jump(SceneObject& object, Vec3 to, float height, float seconds);

// To Euler angles, each by its shorter way.
Tween Rotate(SceneObject& object, Vec3 degrees, float seconds);
Tween RotateLocal(SceneObject& object, Vec3 degrees, float seconds);
// By Euler angles of any size, about its own axes.
Tween Spin(SceneObject& object, Vec3 degrees, float seconds);

Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
// Takes the scale `from` at once.
Tween ScaleFrom(SceneObject& object, float from, float to, float seconds);

// A punch swings to and fro along `strength`, a shake in changing directions, `vibrato` times a second. Both
// fade out and end on the local pose they began with. One that cuts into another of its kind on the same
// object takes over that one's resting pose, so that hasty taps never leave anything askew.
inline constexpr int kVibrato = 10;
Tween PunchPosition(SceneObject& object, Vec3 strength, float seconds, int vibrato = kVibrato);
Tween PunchRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato = kVibrato);
Tween PunchScale(SceneObject& object, Vec3 strength, float seconds, int vibrato = kVibrato);
Tween ShakePosition(SceneObject& object, Vec3 strength, float seconds, int vibrato = kVibrato);
Tween ShakeRotation(SceneObject& object, Vec3 strength, float seconds, int vibrato = kVibrato);
Tween ShakeScale(SceneObject& object, Vec3 strength, float seconds, int vibrato = kVibrato);

// Every tween of that name.
void PauseAll(std::string_view name);
void PlayAll(std::string_view name);
void RewindAll(std::string_view name);
void RestartAll(std::string_view name);
void KillAll(std::string_view name);
// Every tween of that target.
void KillAll(const Referent& target);

}  // namespace tween
