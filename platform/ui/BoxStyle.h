// The look of a rounded rectangle, which is sharp at any size. Measures are in canvas units.
#pragma once

#include <optional>

#include "platform/math/Color.h"

struct BoxStyle {
  // A radius that makes a pill or a circle of any rectangle.
  static constexpr float kRound = 1e6f;

  Color color = kWhite;
  std::optional<Color> bottomColor;  // makes a vertical gradient
  float radius = 0;
  float border = 0;  // lies inside the rectangle
  Color borderColor = kBlack;
  float lip = 0;  // the bottom edge's extra thickness, which makes a button look raised
  Color lipColor = kBlack;

  bool operator==(const BoxStyle&) const = default;
};
