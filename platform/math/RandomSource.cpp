/*
 * Derives every range, circle and sphere from Value, so scripted numbers steer them all. Scripted
 * draws leave the seeded state untouched, and its sequence resumes after them.
 */
#include "platform/math/RandomSource.h"

float RandomSource::Value() {
  if (!_scripted.empty()) {
    const float value = _scripted.back();
    _scripted.pop_back();
    return value;
  }
  // SplitMix64; its top 24 bits fill a float exactly.
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return static_cast<float>((bits ^ (bits >> 31)) >> 40) * 0x1p-24f;
}

int RandomSource::Range(int min, int end) {
  const int64_t span = int64_t{end} - min;
  // An empty range consumes no draw.
  if (span <= 0) return min;
  const auto offset = static_cast<int64_t>(double{Value()} * static_cast<double>(span));
  // The minimum keeps a scripted 1 below `end`.
  return static_cast<int>(min + std::min(offset, span - 1));
}

Vec2 RandomSource::InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  // The square root spreads points evenly over the area; without it they would crowd the centre.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

void RandomSource::Script(std::initializer_list<float> values) {
  // Stored backwards because draws pop from the end; values scripted earlier are still drawn
  // first.
  _scripted.insert(_scripted.begin(), std::rbegin(values), std::rend(values));
}
