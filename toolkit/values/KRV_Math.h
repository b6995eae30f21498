// The toolkit's helper functions: the linear map used throughout the game, arcs, and random places.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class SceneObject;

namespace KRV_Tools::Bridge {

class KRV_Math {
 public:
  // Unclamped: an input outside its range extrapolates. The input range must not be empty.
  static constexpr float Remap(float from, float fromMin, float fromMax, float toMin, float toMax) {
    return (from - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
  }

  // The way from start to end stops at t = 1; the arc above it goes on falling.
  static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
  static Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);

  static Vec3 RandomBetweenRadius3D(float minRad, float maxRad);
  // In the XY plane.
  static Vec3 RandomBetweenRadius2D(float minRad, float maxRad);
  // At the height of `center`.
  static Vec3 GetPositionAroundObject(const SceneObject& center, float radius);
  // The zero vector when no walkable point is near.
  static Vec3 RandomNavmeshLocation(float radius, Vec3 Center);
  // Angle 0 is straight ahead, 90 to the right.
  static Vec3 RandomPointInCircle(const SceneObject& trans, float radius, float MinAngle, float MaxAngle);
  // Angle 0 is straight behind.
  static Vec3 RandomBackPointInCircle(const SceneObject& trans, float radius, float MinAngle, float MaxAngle);

  static SceneObject* GetChildGameObject(SceneObject& fromGameObject, std::string_view withName);
  // An empty list gives the result of the call before.
  static SceneObject* GetClosestFromList(const std::vector<Ref<SceneObject>>& Listeler,
                                         const SceneObject& FromThisPosition);
  static std::vector<Ref<SceneObject>>& ShuffleArray(std::vector<Ref<SceneObject>>& _Array);

 private:
  static inline Ref<SceneObject> _Closest;
};

}  // namespace KRV_Tools::Bridge

using KRV_Tools::Bridge::KRV_Math;
