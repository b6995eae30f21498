/*
 * Computes the progress of a tween from its share of time, either by a fixed formula in Eased or
 * by a Curve through given points. Both hold their end values outside their range of time.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // swings a tenth past the end

// Dips below zero before it rises: time 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float InBack(float time) { return time * time * ((kOvershoot + 1) * time - kOvershoot); }

float OutElastic(float time) {
  constexpr float kPeriod = 0.3f;
  // A cosine that swings around 1 and dies away. Half a period in, at 0.15, it stands at about
  // 1.35.
  return 1 - std::exp2(-10 * time) * std::cos(time * 2 * kHalfTurn / kPeriod);
}

// A fall followed by three hops, each half as long as the one before.
float OutBounce(float time) {
  // The fall takes 1 and the hops 1, 0.5 and 0.25, which add up to 2.75.
  constexpr float kFalls = 2.75f;  // the whole time, measured in first falls
  const float falls = time * kFalls;
  if (falls < 1) return falls * falls;
  const auto hop = [falls](float middle, float halfLength) {
    // A parabola that is 1 at both ends of the hop and lowest in the middle: the first hop dips to
    // 0.75.
    return 1 + (falls - middle) * (falls - middle) - halfLength * halfLength;
  };
  if (falls < 2) return hop(1.5f, 0.5f);
  if (falls < 2.5f) return hop(2.25f, 0.25f);
  return hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float time) {
  // Pins both ends exactly; OutElastic by itself would end slightly off 1.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  const float left = 1 - time;
  switch (ease) {
    case Ease::Linear:
      return time;
    case Ease::InSine:
      return 1 - std::cos(time * kHalfTurn / 2);
    case Ease::OutSine:
      return std::sin(time * kHalfTurn / 2);
    case Ease::InOutSine:
      return (1 - std::cos(time * kHalfTurn)) / 2;
    case Ease::InQuad:
      return time * time;
    case Ease::InOutQuad:
      // The halves meet at 0.5; time 0.75 gives 1 - 2 * 0.0625 = 0.875.
      return time < 0.5f ? 2 * time * time : 1 - 2 * left * left;
    case Ease::InCubic:
      return time * time * time;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InBack:
      return InBack(time);
    case Ease::OutBack:
      // An out shape is its in shape turned round: run from the end and taken from 1.
      return 1 - InBack(left);
    case Ease::OutElastic:
      return OutElastic(time);
    case Ease::OutBounce:
      return OutBounce(time);
    case Ease::Default:
    case Ease::OutQuad:
      break;
  }
  return 1 - left * left;
}

Curve::Curve(std::vector<Point> points) : _points(std::move(points)) {}

float Curve::At(float time) const {
  if (_points.empty()) return 0;
  // Finds the first point later than the time. The one before it is at or before the time, so span
  // is above zero even when two points share a time; the later of those two then counts.
  const auto next = std::ranges::upper_bound(_points, time, {}, &Point::time);
  if (next == _points.begin()) return next->value;
  if (next == _points.end()) return _points.back().value;

  // The cubic that meets both points with their slopes.
  const Point& from = *(next - 1);
  const float span = next->time - from.time;
  const float done = (time - from.time) / span;
  const float left = 1 - done;
  const float level = done * done * (3 - 2 * done);
  // Slopes are per unit of time, hence the factor span. On Linear at 0.25, level is 0.15625 and
  // bend 0.09375, which together give 0.25.
  const float bend = span * done * left * (left * from.slope - done * next->slope);
  return from.value + (next->value - from.value) * level + bend;
}
