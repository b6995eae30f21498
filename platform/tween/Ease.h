// The shapes that a tween's progress can take over its time.
#pragma once

#include <vector>

enum class Ease {
  Default,  // out-quad
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

// Maps a share of the time, 0 to 1, to a share of the way. The back and elastic shapes overshoot.
float Eased(Ease ease, float time);

// A hand-drawn shape: a smooth line through keys, level before the first and after the last.
class Curve {
 public:
  struct Point {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  // Eases in and out from (0, 0) to (1, 1).
  Curve() : Curve({{0, 0, 0}, {1, 1, 0}}) {}
  // The points are given in order of time.
  explicit Curve(std::vector<Point> points);

  static Curve Linear() { return Curve({{0, 0, 1}, {1, 1, 1}}); }

  float At(float time) const;

 private:
  std::vector<Point> _points;
};
