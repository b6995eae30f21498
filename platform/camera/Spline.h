// A path through, or smoothly past, a list of points in the world.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class Spline : public Component {
 public:
  enum class Kind {
    Linear,
    BSpline,  // begins and ends on its outer points and rounds off the others
  };

  // Raised after every change, for whatever draws the path.
  Event<> Changed;

  void SetKind(Kind kind);
  // An index past the end lengthens the list; points skipped on the way take the same position.
  void SetPoint(int index, Vec3 position);
  const std::vector<Vec3>& Points() const { return _points; }

  // `share` runs from 0 at the first point to 1 at the last. There must be a point.
  Vec3 At(float share) const;
  // Positions along the whole path, ends included; none without points.
  std::vector<Vec3> Sample(int stepsPerPoint) const;

 private:
  Kind _kind = Kind::Linear;
  std::vector<Vec3> _points;
};
