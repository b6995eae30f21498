/*
 * Keeps a list of points and works out positions between them. At turns a share of the path into a
 * span and a remainder, then mixes the span's two ends, or four points for the curve. Sample calls
 * At in even steps of the share, and every setter raises Changed once its new value is in place.
 */
#include "platform/camera/Spline.h"

#include "platform/math/Numbers.h"

void Spline::SetKind(Kind kind) {
  _kind = kind;
  Changed();
}

void Spline::SetPoint(int index, Vec3 position) {
  if (index >= CountOf(_points)) _points.resize(index + 1, position);
  _points.at(index) = position;
  Changed();
}

Vec3 Spline::At(float share) const {
  const int last = CountOf(_points) - 1;
  if (last < 1) return _points.at(0);
  const float place = Clamp01(share) * static_cast<float>(last);
  // A share of 1 would otherwise begin a span past the last point; it becomes the end of the last
  // span, with `done` at 1.
  const int span = std::min(FloorToInt(place), last - 1);
  const float done = place - static_cast<float>(span);
  const Vec3 from = _points[span];
  const Vec3 to = _points[span + 1];
  if (_kind == Kind::Linear) return Lerp(from, to, done);

  // Mirroring the neighbours of the outer points pins the curve to them.
  const Vec3 before = span > 0 ? _points[span - 1] : 2.f * from - to;
  const Vec3 after = span + 1 < last ? _points[span + 2] : 2.f * to - from;
  // The four weights add up to 1. At the start of a span they are 1/6, 2/3, 1/6 and 0, so a
  // mirrored neighbour cancels out the next point and leaves exactly `from`.
  const auto outerWeight = [](float nearness) { return nearness * nearness * nearness / 6; };
  const auto innerWeight = [](float distance) { return distance * distance * (distance / 2 - 1) + 2.f / 3; };
  return before * outerWeight(1 - done) + from * innerWeight(done) + to * innerWeight(1 - done) +
         after * outerWeight(done);
}

std::vector<Vec3> Spline::Sample(int stepsPerPoint) const {
  const int steps = (CountOf(_points) - 1) * stepsPerPoint;
  // Returns before At is called, which throws when the list is empty.
  if (steps <= 0) return _points;
  std::vector<Vec3> positions;
  for (int step = 0; step <= steps; ++step) {
    positions.push_back(At(static_cast<float>(step) / static_cast<float>(steps)));
  }
  return positions;
}
