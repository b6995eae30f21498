/*
 * Computes arcs, random places and the nearest object of a list. Both parabolas share one height
 * formula, and both circle functions share one placement that differs only in its front direction.
 * The functions keep no state except the nearest-object search, which stores its result in a
 * static shared by all callers.
 */
#include "toolkit/values/KRV_Math.h"

#include <limits>

#include "platform/navigation/NavigationMesh.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"

namespace {

// Zero at t = 0 and t = 1, and the full height halfway: for height 2, t = 0.5 gives 4 - 2 = 2. At
// t = 1.5 it is 12 - 18 = -6.
float ArcHeight(float height, float t) { return 4 * height * t - 4 * height * t * t; }

// The angle turns from the front towards the centre's right. With the front reversed, 90 degrees
// therefore still lies to the right.
Vec3 PointOnCircle(const SceneObject& centre, Vec3 front, float radius, float degrees) {
  const float angle = Radians(degrees);
  return centre.Position() + (std::sin(angle) * centre.Right() + std::cos(angle) * front) * radius;
}

}  // namespace

Vec3 KRV_Math::Parabola(Vec3 start, Vec3 end, float height, float t) {
  return Lerp(start, end, t) + kUp * ArcHeight(height, t);
}

Vec2 KRV_Math::Parabola(Vec2 start, Vec2 end, float height, float t) {
  return Lerp(start, end, t) + Vec2{0, ArcHeight(height, t)};
}

Vec3 KRV_Math::RandomBetweenRadius3D(float minRad, float maxRad) {
  const Vec3 direction = Random().OnUnitSphere();
  return direction * Random().Range(minRad, maxRad);
}

Vec3 KRV_Math::RandomBetweenRadius2D(float minRad, float maxRad) {
  const float length = Random().Range(minRad, maxRad);
  const float angle = Radians(Random().Range(0, 360));
  return {length * std::sin(angle), length * std::cos(angle), 0};
}

// The random point lies inside the sphere, so the result may be anywhere from the centre out to
// the radius.
Vec3 KRV_Math::GetPositionAroundObject(const SceneObject& center, float radius) {
  return center.Position() + Flattened(Random().InsideUnitSphere()) * radius;
}

Vec3 KRV_Math::RandomNavmeshLocation(float radius, Vec3 Center) {
  // The fallback is itself a possible place, so the caller cannot tell a failed search from a hit
  // at the origin.
  return NavigationMesh::NearestPoint(Center + Random().InsideUnitSphere() * radius, radius)
      .value_or(Vec3{0});
}

Vec3 KRV_Math::RandomPointInCircle(const SceneObject& trans, float radius, float MinAngle, float MaxAngle) {
  return PointOnCircle(trans, trans.Forward(), radius, Random().Range(MinAngle, MaxAngle));
}

Vec3 KRV_Math::RandomBackPointInCircle(const SceneObject& trans, float radius, float MinAngle,
                                       float MaxAngle) {
  return PointOnCircle(trans, -trans.Forward(), radius, Random().Range(MinAngle, MaxAngle));
}

SceneObject* KRV_Math::GetChildGameObject(SceneObject& fromGameObject, std::string_view withName) {
  return fromGameObject.FindNamed(withName);
}

SceneObject* KRV_Math::GetClosestFromList(const std::vector<Ref<SceneObject>>& Listeler,
                                          const SceneObject& FromThisPosition) {
  float shortest = std::numeric_limits<float>::infinity();
  for (const Ref<SceneObject>& candidate : Listeler) {
    const float distance = glm::distance(candidate->Position(), FromThisPosition.Position());
    // Of equally distant candidates the first one stays. The entries are used untested and must be
    // set.
    if (distance >= shortest) continue;
    shortest = distance;
    _Closest = candidate;
  }
  return _Closest.Get();
}

std::vector<Ref<SceneObject>>& KRV_Math::ShuffleArray(std::vector<Ref<SceneObject>>& _Array) {
  // Swaps within the caller's own list, and the returned reference is that same list.
  for (Ref<SceneObject>& element : _Array) std::swap(element, PickRandom(_Array));
  return _Array;
}
