/*
 * Assembles building parts from flat panels, boxes and lathed profiles, each returned as a Shape
 * that callers can move and join. Rectangle, Courses and Stones make the surfaces; Wall chooses
 * among them, and Walls, Deck and Door are built on Wall. Bars all come from Post by way of Strut,
 * which Railing, Ladder and Trestle share. Flat faces look towards -Z, so a more negative z lies
 * nearer the viewer, and trim is layered in steps of kProud. Random tones come from fixed seeds,
 * so the same arguments give the same part.
 */
#include "content/models/Carpentry.h"

#include "content/shapes/Dice.h"
#include "platform/math/Numbers.h"

using namespace palette;
using namespace shapes;

namespace carpentry {
namespace {

Shape Rectangle(Vec2 low, Vec2 high, Color color) {
  return Panel(high.x - low.x, high.y - low.y, color).Move({(low + high) / 2.0f, 0});
}

// Level strips that darken towards their top edge, as if the next one overlapped them.
Shape Courses(Vec2 low, Vec2 high, float pitch, float overlapShade, Color color) {
  // Rows are counted from y = 0 and not from low.y, then clipped to the wall. From 1 to 2 at a
  // pitch of 0.42, the strips are 1 to 1.26, 1.26 to 1.68 and 1.68 to 2.
  Shape wall;
  for (int row = FloorToInt(low.y / pitch); static_cast<float>(row) * pitch < high.y; ++row) {
    const float base = static_cast<float>(row) * pitch;
    const float bottom = std::max(base, low.y);
    const float top = std::min(base + pitch, high.y);
    // Seeded by the row alone, so a course has the same tone on both sides of an opening.
    const Color tone = color.Shaded(1 + Dice(row + 100).Spread(0.05f));
    // The shading spans the whole course even where the strip is clipped, so a cut piece matches
    // its uncut neighbour.
    wall += Rectangle({low.x, bottom}, {high.x, top}, tone).Smudge(base + pitch, base, overlapShade);
  }
  return wall;
}

// A few stones picked out here and there are enough to suggest the rest.
Shape Stones(Vec2 low, Vec2 high, float perSquareMetre, Color color) {
  constexpr Vec2 kStone{0.7f, 0.3f};
  // The range open to a stone's lower left corner, which keeps whole stones inside the wall. A
  // wall smaller than one stone gets none.
  const Vec2 room = high - low - kStone;
  Shape stones;
  if (room.x < 0 || room.y < 0) return stones;
  Dice dice(RoundToInt(std::abs(low.x * 31 + high.y * 17)));
  const float count = room.x * room.y * perSquareMetre;
  // The count is a fraction and rounds up: a wall of 4 by 3 at 0.6 leaves room for 3.3 by 2.7,
  // giving 5.35 and so six stones. They climb at even heights, with only x left to chance.
  for (int i = 0; i < count; ++i) {
    const float y = std::max(low.y + room.y * (i + 0.5f) / (count + 1), low.y);
    const Vec2 corner{low.x + dice.Between(0, room.x), y};
    // Stones stand out by less than one kProud, so window and door frames at two still cover them.
    // The varied depth keeps overlapping stones out of one plane.
    stones += Rectangle(corner, corner + kStone, color.Shaded(dice.Between(0.82f, 1.12f)))
                  .Move(0, 0, -kProud * dice.Between(0.3f, 0.9f));
  }
  return stones;
}

// One side of a roof, from the eaves at the origin up to the ridge, running along Z.
Shape Slope(float run, float rise, float length, Color color) {
  const float slant = std::hypot(run, rise);
  // The slope is built upright, as wide as the roof is long, and then tilted and turned. A run of
  // 3 and a rise of 4 give a slant of 5, leaned about 37 degrees from upright.
  Shape slope = Courses({-length / 2, 0}, {length / 2, slant}, 0.7f, 0.84f, color);
  // Thickness behind the shingles; the face that they cover is left out.
  slope += Box({length, slant, 0.14f}, color.Shaded(0.7f)).Without({0, 0, -1}).Move(0, slant / 2, 0.07f);
  return slope.Turn(Degrees(std::atan2(run, rise)), 90, 0);
}

}  // namespace

Shape Wall(Vec2 low, Vec2 high, Siding siding, Color color) {
  switch (siding) {
    case Siding::Clapboard:
      return Courses(low, high, 0.42f, 0.86f, color);
    case Siding::Logs:
      return Courses(low, high, 0.42f, 0.62f, color);
    case Siding::Boards:
      // Boards are courses laid on their side. The turn takes (x, y) to (y, -x), so the bounds are
      // swapped and negated first to land on the same rectangle, and the seams keep to a grid in
      // x.
      return Courses({-high.y, low.x}, {-low.y, high.x}, 0.55f, 0.86f, color).Turn(0, 0, -90);
    case Siding::Masonry:
      return Courses(low, high, 0.9f, 0.94f, color) += Stones(low, high, 0.6f, color);
    case Siding::Plaster:
      return Rectangle(low, high, color) += Stones(low, high, 0.16f, color.Shaded(0.9f));
  }
  // Reached only by a value outside the enumerators, which gives an empty shape.
  return {};
}

// Makes the front and one side, then repeats both on the opposite side. There is no floor or top,
// and the faces look outwards.
Shape Walls(Vec3 size, Siding siding, Color color) {
  Shape walls = Wall({-size.x / 2, 0}, {size.x / 2, size.y}, siding, color).Move(0, 0, -size.z / 2);
  walls += Wall({-size.z / 2, 0}, {size.z / 2, size.y}, siding, color).Move(0, 0, -size.x / 2).Yaw(90);
  return walls.Ring(2).Smudge(0, 1.5f, 0.85f);
}

Shape GableRoof(float width, float depth, float rise, Color shingles, Color gables) {
  constexpr float kOverhang = 0.35f;
  constexpr float kLift = 0.12f;
  const float half = width / 2;
  // Carries the pitch on past the wall. For a width of 4 and a rise of 2, the drop is 0.35, so the
  // slope starts at y = -0.23, crosses the wall line at 0.12 and meets the ridge at 2.12.
  const float drop = kOverhang * rise / half;
  Shape roof = Slope(half + kOverhang, rise + drop, depth + 2 * kOverhang, shingles)
                   .Move(-half - kOverhang, kLift - drop, 0);
  roof.AddTriangle({-half, 0, -depth / 2}, {0, rise, -depth / 2}, {half, 0, -depth / 2}, gables);
  return roof.Ring(2);
}

Shape HipRoof(float width, float depth, float rise, Color shingles) {
  const float shortSide = std::min(width, depth);
  // Taking the short side off both dimensions gives every face the same pitch: 6 by 4 ends in a
  // ridge 2 long, and a square plan ends in a point.
  return Taper({width, depth}, {width - shortSide, depth - shortSide}, rise, shingles)
      .Mottle(0.04f)
      .Move(0, rise / 2, 0);
}

Shape Deck(float width, float depth, Color color) {
  constexpr float kThickness = 0.18f;
  Shape deck = Wall({-width / 2, -depth / 2}, {width / 2, depth / 2}, Siding::Boards, color).Turn(90, 0, 0);
  return deck += Box({width, kThickness, depth}, color.Shaded(0.8f)).Without(kUp).Move(0, -kThickness / 2, 0);
}

Shape Window(float width, float height, Color frame) {
  constexpr float kBar = 0.05f;
  // Frame, glass and bars lie two, three and four steps out, so each layer covers the one before
  // without flicker.
  Shape window = Panel(width + 0.24f, height + 0.24f, frame).Move(0, 0, -2 * kProud);
  window += Panel(width, height, kGlass).Move(0, 0, -3 * kProud);
  window += Panel(kBar, height, frame).Move(0, 0, -4 * kProud);
  window += Panel(width, kBar, frame).Move(0, 0, -4 * kProud);
  return window +=
         Box({width + 0.4f, 0.1f, 0.2f}, frame).Without(kForward).Move(0, -height / 2 - 0.12f, -0.1f);
}

Shape Signboard(std::string_view text, float width, float height, Color board, Color ink) {
  constexpr float kThickness = 0.1f;
  const float letterHeight = height * 0.52f;
  // Long text is narrowed to fit, but short text is never stretched. A board of 3 by 1 leaves 2.5
  // for letters, so text 4 wide is scaled by 0.625.
  const float squeeze = std::min(1.0f, (width - height * 0.5f) / LetteringWidth(text, letterHeight));
  Shape sign = Box({width, height, kThickness}, ink).Move(0, 0, -kThickness / 2);
  sign += Panel(width - height * 0.14f, height * 0.86f, board).Move(0, 0, -kThickness - kProud);
  return sign +=
         Lettering(text, letterHeight, ink).Scale({squeeze, 1, 1}).Move(0, 0, -kThickness - 2 * kProud);
}

Shape Door(float width, float height, Color color, Color frame) {
  Shape door =
      Rectangle({-width / 2 - 0.14f, 0}, {width / 2 + 0.14f, height + 0.14f}, frame).Move(0, 0, -2 * kProud);
  door += Wall({-width / 2, 0}, {width / 2, height}, Siding::Boards, color).Move(0, 0, -3 * kProud);
  return door += Disc(0.05f, kBrass, 4).Move(width * 0.35f, height * 0.47f, -4 * kProud);
}

Shape Post(float height, float thickness, Color color) {
  return Block({thickness, height, thickness}, color);
}

Shape Strut(Vec3 from, Vec3 to, float thickness, Color color) {
  // The post is cut to the distance and swung from upright to the direction between the points, so
  // the two ends must differ.
  return Post(glm::distance(from, to), thickness, color).Without(kUp).Point(to - from).Move(from);
}

Shape Railing(float length, Color color) {
  constexpr float kHeight = 0.8f;
  // At least two gaps, so that there is always one baluster. A length of 3 gives six gaps and five
  // balusters, with none at the ends.
  const int gaps = std::max(2, RoundToInt(length / 0.5f));
  const float pitch = length / static_cast<float>(gaps);
  Shape railing = Rectangle({-0.035f, 0}, {0.035f, kHeight}, color.Shaded(0.9f))
                      .TwoSided()
                      .Move(pitch - length / 2, 0, 0)
                      .Repeat(gaps - 1, {pitch, 0, 0});
  return railing += Strut({-length / 2, kHeight, 0}, {length / 2, kHeight, 0}, 0.09f, color);
}

Shape Ladder(float height, Color color) {
  constexpr float kRungPitch = 0.45f;
  Shape ladder = Strut({0.25f, 0, 0}, {0.25f, height, 0}, 0.07f, color).Pair();
  // A height of 3 gives six rungs, the top one at 2.7.
  return ladder += Panel(0.5f, 0.07f, color)
                       .TwoSided()
                       .Move(0, kRungPitch, 0)
                       .Repeat(FloorToInt(height / kRungPitch), {0, kRungPitch, 0});
}

Shape Trestle(float baseWidth, float topWidth, float height, int tiers, Color color) {
  // A corner of the front face at a given tier, drawn in as the legs rise; tiers must be at least
  // 1. With a base of 4, a top of 2 and two tiers, the half width at tier 1 is 1.5.
  const auto corner = [&](float side, int tier) {
    const float t = static_cast<float>(tier) / static_cast<float>(tiers);
    const float half = Lerp(baseWidth, topWidth, t) / 2;
    return Vec3{side * half, height * t, -half};
  };
  // One leg is enough for each face, since the four turned copies supply the others.
  Shape side = Strut(corner(1, 0), corner(1, tiers), 0.22f, color);
  for (int tier = 0; tier < tiers; ++tier) {
    side += Strut(corner(-1, tier), corner(1, tier + 1), 0.1f, color.Shaded(1.15f)).Pair();
    side += Strut(corner(-1, tier + 1), corner(1, tier + 1), 0.14f, color);
  }
  return side.Ring(4);
}

Shape Wheel(float radius, Color spokes, Color rim) {
  constexpr int kSides = 10;
  const float inner = radius * 0.84f;
  Shape wheel = Lathe({{inner, -0.04f}, {radius, -0.04f}, {radius, 0.04f}, {inner, 0.04f}}, rim, kSides);
  // Each bar runs right across the wheel, so five of them make ten evenly spaced spokes. An even
  // number of bars would fall on one another in pairs.
  wheel += Panel(radius * 0.1f, inner * 2, spokes).TwoSided().Turn(90, 0, 0).Ring(5);
  wheel += Cylinder(radius * 0.18f, 0.16f, rim, 4);
  return wheel.Turn(0, 0, 90);
}

Shape Lantern() {
  // The glow is applied before the hood is joined on, so the iron stays unlit.
  Shape lantern = Taper({0.14f, 0.14f}, {0.2f, 0.2f}, 0.26f, kLamplight).Without(kUp).Glow();
  return lantern += Cone(0.2f, 0.14f, kBlackIron, 4).Move(0, 0.2f, 0);
}

Shape Crate(float size, Color color) {
  const float half = size / 2;
  const float inset = size * 0.74f;
  const Color frame = color.Shaded(0.76f);
  Shape side = Panel(inset, inset, color).Move(0, 0, -0.006f);
  side += Panel(size * 0.13f, inset * 1.4f, frame).Turn(0, 0, 45).Move(0, 0, -0.012f);
  Shape crate = side.Move(0, half, -half).Ring(4);
  crate += Block({size, size, size}, frame);
  // The extra 0.001 keeps rounding from starting a fourth sliver of plank: at size 0.9 the inset
  // is 0.666, and row 3 would begin at 0.669.
  return crate += Courses({-inset / 2, 0}, {inset / 2, inset}, inset / 3 + 0.001f, 0.88f, color)
                      .Turn(90, 0, 0)
                      .Move(0, size + 0.006f, -inset / 2);
}

Shape Cask(float radius, float height, Color color) {
  const float end = radius * 0.82f;
  Shape cask =
      Lathe({{end, 0}, {radius, height * 0.3f}, {radius, height * 0.7f}, {end, height}, {0, height}}, color);
  // Painted before the hoops are added, so that they keep their plain iron colour.
  cask.Mottle(0.06f).PaintTop(color.Shaded(1.12f));
  return cask += Lathe({{radius + 0.012f, height * 0.24f}, {radius + 0.012f, height * 0.31f}}, kIron)
                     .Repeat(2, {0, height * 0.45f, 0});
}

}  // namespace carpentry
