/*
 * Builds the ready-made tweens and carries out commands on groups of them. Each maker comes down
 * to Start, which adds a state to the shared list with a `begin` that reads the starting value and
 * returns the function that writes each step. The list runs these later, so making a tween touches
 * the object only in ScaleFrom.
 */
#include "platform/tween/Tweens.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"
#include "platform/tween/TweenState.h"

namespace tween {
namespace {

using Reader = Vec3 (Transform::*)() const;
using Writer = void (Transform::*)(Vec3);

Tween Pose(SceneObject& object, Reader read, Writer write, Vec3 to, float seconds) {
  return Property(
      object, [&object, read] { return (object.*read)(); },
      [&object, write](Vec3 value) { (object.*write)(value); }, to, seconds);
}

Tween Turn(SceneObject& object, Reader read, Writer write, Vec3 to, float seconds) {
  return Start(object, seconds, [=, &object]() -> Apply {
    const Vec3 from = (object.*read)();
    // Only the difference is turned: from 350 to 10 it is +20, so the angles written run up to 370
    // and not back through 180.
    const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
    return [=, &object](float share) { (object.*write)(from + turn * share); };
  });
}

void ForEachNamed(std::string_view name, void (Tween::*operation)() const) {
  // A copy, because a pause callback may start more.
  for (const auto& state : std::vector{Service<TweenList>().tweens}) {
    if (state->name == name) (Tween{state}.*operation)();
  }
}

}  // namespace

Tween Start(const Referent& target, float seconds, Begin begin) {
  auto state = std::make_shared<TweenState>();
  state->target = target;
  state->owner = target;
  state->duration = seconds;
  state->begin = std::move(begin);
  // The state joins the list with `playing` already true, so a new tween runs without a call to
  // Play.
  Service<TweenList>().tweens.push_back(state);
  return Tween{state};
}

Tween Move(SceneObject& object, Vec3 to, float seconds) {
  return Pose(object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween MoveLocal(SceneObject& object, Vec3 to, float seconds) {
  return Pose(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween MoveLocalY(SceneObject& object, float to, float seconds) {
  const auto write = [&object](float y) {
    // Reads x and z anew at every step, so that other code can move the object along those axes
    // meanwhile.
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({position.x, y, position.z});
  };
  return Property(
      object, [&object] { return object.LocalPosition().y; }, write, to, seconds);
}

Tween Jump(SceneObject& object, Vec3 to, float height, float seconds) {
  return Start(object, seconds, [=, &object]() -> Apply {
    return [=, &object, from = object.Position()](float share) {
      // A parabola that is 0 at both ends and peaks at `height` halfway: with a height of 2, a
      // share of 0.25 rises 1.5.
      const float rise = 4 * share * (1 - share) * height;
      object.SetPosition(LerpUnclamped(from, to, share) + kUp * rise);
    };
  });
}

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds) {
  return Turn(object, &Transform::Euler, &Transform::SetEuler, degrees, seconds);
}

Tween RotateLocal(SceneObject& object, Vec3 degrees, float seconds) {
  return Turn(object, &Transform::LocalEuler, &Transform::SetLocalEuler, degrees, seconds);
}

Tween Spin(SceneObject& object, Vec3 degrees, float seconds) {
  return Start(object, seconds, [=, &object]() -> Apply {
    return [=, &object, from = object.LocalRotation()](float share) {
      // Scales the angles before making the rotation, so 720 degrees really goes round twice,
      // where Turn would find no difference to cover.
      object.SetLocalRotation(from * FromEuler(degrees * share));
    };
  });
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
  return Pose(object, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, Vec3{to}, seconds); }

Tween ScaleFrom(SceneObject& object, float from, float to, float seconds) {
  // Without this the old scale would show until the tween's first step, which a delay puts off
  // further.
  object.SetLocalScale(from);
  return Value(object, from, to, seconds, [&object](float scale) { object.SetLocalScale(scale); });
}

void PauseAll(std::string_view name) { ForEachNamed(name, &Tween::Pause); }
void PlayAll(std::string_view name) { ForEachNamed(name, &Tween::Play); }
void RewindAll(std::string_view name) { ForEachNamed(name, &Tween::Rewind); }
void RestartAll(std::string_view name) { ForEachNamed(name, &Tween::Restart); }
void KillAll(std::string_view name) { ForEachNamed(name, &Tween::Kill); }

void KillAll(const Referent& target) {
  for (const auto& state : Service<TweenList>().tweens) {
    // Only flags the tween, because erasing it here would upset the indices of TweenList::Step
    // when a callback makes this call.
    if (state->target.Get() == &target) state->killed = true;
  }
}

}  // namespace tween
