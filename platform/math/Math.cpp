/*
 * Implements the angle, vector and rotation helpers so that degenerate input still gets a defined
 * answer. Normalized turns vectors of almost no length into exactly zero, and the rotation
 * builders rely on that to recognise a missing direction or axis. Angles pass through Repeat to be
 * brought into one turn.
 */
#include "platform/math/Math.h"

namespace {

constexpr float kTiny = 1e-6f;

Vec3 AnyPerpendicular(Vec3 direction) {
  // A nearly vertical direction would make the cross product with up vanish, so forward takes its
  // place.
  return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

// Rounding must not turn an angle of zero into 359.99997.
float WrapAngle(float degrees) { return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360); }

}  // namespace

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
  // Repeat(-30, 360) takes away -1 lengths and gives 330. The clamp catches rounding just outside
  // the range; `length` itself can come back.
  return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3{0};
}

float AngleBetween(Vec3 a, Vec3 b) {
  // The arctangent stays precise near 0 and 180 degrees, where an arccosine would not, and gives 0
  // for a zero vector.
  return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

// A quaternion and its negative are the same rotation, hence the absolute value. The minimum keeps
// rounding above 1 from making the arccosine NaN.
float AngleBetween(Quat a, Quat b) { return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f))); }

Quat FromEuler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, yaw and roll turn about the same axis: all of it goes to the yaw.
  const bool vertical = level < 1e-4f;
  const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
  const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
  return {WrapAngle(Degrees(pitch)), WrapAngle(Degrees(yaw)), WrapAngle(Degrees(roll))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3{0} ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3{0}) return kNoRotation;
  const Vec3 right = Normalized(glm::cross(up, forward));
  // With `forward` along `up` there is no sideways axis to build from.
  if (right == Vec3{0}) return FromToRotation(kForward, forward);
  return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  // For opposite directions both the cross product and 1 + cosine vanish, so any perpendicular
  // axis serves for the half turn.
  if (cosine < kTiny - 1) return AngleAxis(180, AnyPerpendicular(from));
  // Normalizing halves the angle: at 90 degrees, 1 and a cross product of length 1 both become
  // 0.707, the cosine and sine of 45.
  return glm::normalize(Quat{1 + cosine, glm::cross(from, to)});
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
          Vec4{position, 1}};
}
