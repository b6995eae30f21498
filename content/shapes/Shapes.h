#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/shapes/Palette.h"
#include "content/shapes/Shape.h"

// The solids that every model is composed from. Lengths are metres. Unless it says otherwise, a solid is
// centred on the origin and a round one has the Y axis for its axis.
namespace shapes {

inline constexpr int kRoundSides = 8;

Shape Box(Vec3 size, Color color);
// A box that stands on y = 0, without an underside.
Shape Block(Vec3 size, Color color);
// A box whose bottom and top, each given as (x, z) size, differ. `topShift` slides the top along x and z.
Shape Taper(Vec2 bottom, Vec2 top, float height, Color color, Vec2 topShift = {0, 0});
// A box with its four upright edges and its rims cut off by `bevel`.
Shape BevelBox(Vec3 size, float bevel, Color color);

Shape Cylinder(float radius, float height, Color color, int sides = kRoundSides);
Shape CutCone(float bottomRadius, float topRadius, float height, Color color, int sides = kRoundSides);
Shape Cone(float radius, float height, Color color, int sides = kRoundSides);
Shape Sphere(float radius, Color color, int sides = kRoundSides);
// A ring with a square cross-section, lying flat.
Shape Hoop(float radius, float thickness, float height, Color color, int sides = kRoundSides);
// Spins a profile of (radius, y) points about the Y axis. The profile runs up the outside; it is closed
// only where it reaches radius 0.
Shape Lathe(const std::vector<Vec2>& profile, Color color, int sides = kRoundSides);

// A flat outline of (x, y) points, in either order and not necessarily convex, given `depth` along Z.
Shape Extrusion(const std::vector<Vec2>& outline, float depth, Color color);
// The same for a side view: an outline of (z, y) points, given `width` along X.
Shape Profile(const std::vector<Vec2>& outline, float width, Color color);

// A square bar and a round, possibly narrowing one between two points.
Shape Beam(Vec3 from, Vec3 to, float thickness, Color color);
Shape Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 6);

// A lumpy boulder that fills about `size`; each seed gives another.
Shape Rock(Vec3 size, Color color, std::uint32_t seed);

// One-sided, in the XY plane, to be seen from -Z (that is, by someone looking along +Z).
Shape Panel(float width, float height, Color color);
Shape Disc(float radius, Color color, int sides = kRoundSides);
Shape Star(float radius, Color color, int points = 5);
// Painted capitals (and 0, 1, 7 and $), centred, `height` tall.
Shape Lettering(std::string_view text, float height, Color color);
float LetteringWidth(std::string_view text, float height);

}  // namespace shapes
