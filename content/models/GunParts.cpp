/*
 * Makes small gun parts in a shared frame, with Z along the barrel and Y up, so that builders can
 * add them straight to a gun. Side profiles are given as (z, y) points.
 */
#include "content/models/GunDesign.h"
#include "content/shapes/Shapes.h"

namespace gun_parts {

using namespace shapes;

namespace {
constexpr float kProud = 0.0006f;  // how far paint stands off the metal, so that it does not flicker
}

Shape Tube(float fromZ, float toZ, float y, float radius, Color color, int sides) {
  return Rod({0, y, fromZ}, {0, y, toZ}, radius, radius, color, sides);
}

Shape Barrel(float fromZ, float toZ, float y, float radius, Color color, int sides) {
  Shape barrel = Tube(fromZ, toZ, y, radius, color, sides);
  // The bore is a dark disc, not a hole. It is turned to face +Z and set just past the end.
  return barrel += Disc(radius * 0.6f, palette::kGloom, 6).Yaw(180).Move(0, y, toZ + kProud);
}

Shape Strap(const std::vector<Vec2>& path, float thickness, Color color) {
  Shape strap;
  for (std::size_t i = 1; i < path.size(); ++i) {
    // Lengthens each piece at both ends to fill the notch at a bend. Neighbouring points must
    // differ, or there is no direction to normalize.
    const Vec2 overlap = glm::normalize(path[i] - path[i - 1]) * (thickness * 0.3f);
    const Vec2 from = path[i - 1] - overlap;
    const Vec2 to = path[i] + overlap;
    strap += Beam({0, from.y, from.x}, {0, to.y, to.x}, thickness, color);
  }
  // Widens the strip sideways: a thickness of 0.01 becomes 0.018 across.
  return strap.Scale({1.8f, 1, 1});
}

Shape OnBothSides(Shape ornament, float width, float z, float y) {
  return ornament.Yaw(-90).Move(width / 2 + kProud, y, z).Pair();
}

Shape Hammer(float z, float y, Color color) {
  return Profile({{0.012f, -0.02f},
                  {0.014f, 0.008f},
                  {-0.002f, 0.011f},
                  {-0.022f, 0.021f},
                  {-0.026f, 0.015f},
                  {-0.01f, 0.001f},
                  {-0.01f, -0.02f}},
                 0.009f, color)
      .Move(0, y, z);
}

}  // namespace gun_parts
