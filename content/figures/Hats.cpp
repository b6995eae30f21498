// A hat is modelled with its band at y = 0.
#include "content/figures/Hats.h"

#include <array>

#include "content/figures/BodyShapes.h"
#include "content/shapes/Shapes.h"

namespace {

using namespace palette;

// Brim, band and crown share this count, so that their flat sides line up.
constexpr int kSides = 12;
constexpr float kHead = 0.166f;  // the radius of a crown at its band
// The default band ends at y = 0.05, as its top is 0.012 above this height.
constexpr float kBandHeight = 0.038f;
constexpr Color kFelt = Color::Hex(0x2B2932);
constexpr Color kCream = Color::Hex(0xF7F0DE);

// Lengths are in the hat's own units, before HatMesh scales it. A negative lip turns the edge
// down, as on the straw hat.
struct BrimCut {
  float radius = 0.3f;
  float curl = 0;  // how far the sides are rolled up
  float dip = 0;   // how far the front and the back droop
  float lip = 0;   // how far the edge is turned up all round
  // Unset, the edge is a darker shade of the brim's own colour.
  std::optional<Color> edge{};
};

// Four lathed strips: out along the underside, up the edge, then back in over the top in two
// parts. The top stops at kHead - 0.02, inside the crown, where its end is hidden.
Shape Brim(Color color, const BrimCut& cut) {
  const float middle = Lerp(kHead, cut.radius, 0.68f);
  const Vec2 rim{cut.radius, cut.lip};
  const Vec2 upperRim = rim + Vec2{0, 0.014f};
  Shape brim = shapes::Lathe({{0, 0}, {kHead - 0.02f, 0}, {middle, 0}, rim}, color.Shaded(0.9f), kSides);
  brim += shapes::Lathe({rim, upperRim}, cut.edge.value_or(color.Shaded(0.8f)), kSides);
  // A turned-up lip shows the edge colour on this whole outer strip; with a flat or lowered edge
  // only the thin rim has it.
  brim += shapes::Lathe({upperRim, {middle, 0.012f}}, cut.lip > 0 ? cut.edge.value_or(color) : color, kSides);
  brim += shapes::Lathe({{middle, 0.012f}, {kHead - 0.02f, 0.012f}}, color, kSides);
  // The squares keep the brim nearly level by the crown and bend it more towards the rim. With
  // radius 0.32, curl 0.085 and dip 0.02, a corner at x = 0.32 moves in to 0.293 and rises 0.085,
  // while one at z = 0.32 sinks 0.02. The last factor makes the brim slightly longer than wide.
  return Warped(brim, [&](Vec3 corner) {
    const float side = InverseLerp(kHead * 0.85f, cut.radius, std::abs(corner.x));
    const float end = InverseLerp(kHead, cut.radius, std::abs(corner.z));
    return Vec3{corner.x * (1 - cut.curl * side), corner.y + cut.curl * side * side - cut.dip * end * end,
                corner.z * 1.04f};
  });
}

// Stands up to 0.004 proud of the crown's foot and starts at 0.008, below the brim's top at 0.012,
// so no gap shows. The last point turns inwards to close the upper edge against the crown.
Shape Band(Color color, float height = kBandHeight) {
  return shapes::Lathe(
      {{kHead + 0.004f, 0.008f}, {kHead + 0.002f, 0.012f + height}, {kHead - 0.02f, 0.012f + height}}, color,
      kSides);
}

// `profile` runs on from the band.
Shape Crown(Color color, std::vector<Vec2> profile) {
  // The foot of the crown is sunk below the brim's top as well. The profile is the function's own
  // copy, so the caller's list is untouched.
  profile.insert(profile.begin(), {kHead, 0.008f});
  return shapes::Lathe(profile, color, kSides);
}

// A stockman's crown: dented along the top and pinched at the front.
Shape CreasedCrown(Color color, float height) {
  // The profile climbs to the full height at radius 0.112 and falls back towards the axis: a
  // height of 0.17 leaves the middle at about 0.139.
  const Shape crown =
      Crown(color, {{0.148f, height * 0.8f}, {0.112f, height}, {0.05f, height * 0.84f}, {0, height * 0.82f}});
  return Warped(crown, [&](Vec3 corner) {
    // Grows from 0 at three tenths of the height to 1 at the top, so the foot keeps its round
    // shape and still fits the band.
    const float high = InverseLerp(height * 0.3f, height, corner.y);
    // The second pair of bounds is reversed on purpose: the factor is 1 near the centre line and
    // fades as x grows. It lowers the front and back of the rim by up to 0.02, so the dent runs
    // out at both ends.
    const float ends =
        InverseLerp(0.06f, 0.11f, std::abs(corner.z)) * InverseLerp(0.06f, 0.02f, std::abs(corner.x));
    // At the top, the back is narrowed to 0.88 of its width, but at z = 0.1 the factor is 1 -
    // (0.12 + 0.16) = 0.72, which makes the pinch.
    return Vec3{corner.x * (1 - high * (0.12f + std::max(corner.z, 0.0f) * 1.6f)),
                corner.y - high * ends * 0.02f, corner.z};
  });
}

Shape FlatCrown(Color color, float height, float topRadius) {
  return Crown(color, {{topRadius, height}, {0, height}});
}

// The last two points share one height, so the dome ends in a small flat top of radius 0.06.
Shape DomedCrown(Color color, float height) {
  return Crown(color, {{0.16f, height * 0.55f}, {0.125f, height * 0.86f}, {0.06f, height}, {0, height}});
}

Shape Stockman(Color color, Color band, float height, const BrimCut& cut) {
  Shape hat = Brim(color, cut);
  hat += CreasedCrown(color, height);
  return hat += Band(band);
}

// Badges are modelled facing -Z and the yaw turns them to look ahead. They end up 0.002 in front
// of the band's foot, which is the widest part.
Shape OnFront(Shape badge, float y) { return badge.Yaw(180).Move(0, y, kHead + 0.006f); }

// Four-sided discs make diamonds. A count of kSides gives one for each side of the band, and 6 one
// for every other side.
Shape Studs(Color color, int count) { return OnFront(shapes::Disc(0.016f, color, 4), 0.032f).Ring(count); }

Shape Feather(Color color, Color tip, float length) {
  const float width = length * 0.15f;
  Shape feather = Patch({{0, 0},
                         {width, length * 0.45f},
                         {width * 0.8f, length * 0.75f},
                         {-width * 0.8f, length * 0.75f},
                         {-width, length * 0.45f}},
                        color);
  feather += Patch({{width * 0.8f, length * 0.75f}, {0, length}, {-width * 0.8f, length * 0.75f}}, tip);
  // The bend grows with the square of the height and reaches 0.3 of the length at the tip: 0.072
  // for a feather of 0.24. The patch is flat, so it has to be drawn from both sides.
  return Warped(feather,
                [&](Vec3 corner) { return corner + kForward * (corner.y * corner.y * 0.3f / length); })
      .TwoSided();
}

// The root is at the hat's +X side, level with the band; the feather leans back by 25 degrees and
// out by 8.
Shape SideFeather(Color color, Color tip, float length) {
  return Feather(color, tip, length).Yaw(50).Turn(-25, 0, -8).Move(kHead, 0.02f, 0);
}

Shape SombreroOf(Color color, Color band, Color edge) {
  Shape hat = Brim(color, {.radius = 0.41f, .lip = 0.062f, .edge = edge});
  hat += Crown(color, {{0.125f, 0.15f}, {0.075f, 0.25f}, {0, 0.275f}});
  hat += Band(band);
  // Triangles laid flat from radius 0.2 to 0.28, 0.003 above the brim's top so the two don't
  // flicker. They must stay inside 0.332, where this brim starts to rise.
  return hat += Patch({{-0.035f, 0.2f}, {0.035f, 0.2f}, {0, 0.28f}}, band)
                    .Turn(-90, 0, 0)
                    .Move(0, 0.015f, 0)
                    .Ring(kSides);
}

Shape Cattleman() {
  return Stockman(Color::Hex(0x9A6234), kLeather, 0.17f, {.radius = 0.32f, .curl = 0.085f, .dip = 0.02f});
}

Shape Straw() {
  Shape hat = Brim(kHay, {.radius = 0.33f, .dip = 0.025f, .lip = -0.012f}) += DomedCrown(kHay, 0.15f);
  // Done before the fringe and the band are added, so those keep an even colour.
  hat.Mottle(0.08f);
  // Loose straws that reach from just inside the brim's edge at 0.33 out to 0.375. As 17 shares no
  // factor with the 12 sides, they don't repeat with the facets.
  hat += Patch({{-0.02f, 0.32f}, {0.02f, 0.32f}, {0.012f, 0.375f}}, kHay.Shaded(1.1f))
             .TwoSided()
             .Turn(-90, 0, 0)
             .Move(0, -0.015f, 0)
             .Ring(17);
  return hat += Band(kPine);
}

Shape Bowler() {
  Shape hat = Brim(kFelt.Shaded(1.15f), {.radius = 0.225f, .curl = 0.03f, .lip = 0.008f});
  hat += DomedCrown(kFelt.Shaded(1.15f), 0.175f);
  return hat += Band(Color::Hex(0x8A8794), 0.028f);
}

Shape Gambler() {
  Shape hat = Brim(kCream, {.radius = 0.29f, .lip = 0.018f});
  // The top rises to 0.125, drops into a groove at 0.108 and lifts again to 0.118 in the middle.
  hat += Crown(kCream, {{0.155f, 0.115f}, {0.13f, 0.125f}, {0.12f, 0.108f}, {0, 0.118f}});
  hat += Band(Color::Hex(0x7B2A62));
  Shape card = Patch(0.062f, 0.092f, kWhite).TwoSided();
  // Lifted 0.002 off the card, as two faces in one plane would flicker.
  card += Patch(0.026f, 0.026f, kRed).Turn(0, 0, 45).Move(0, 0.008f, 0.002f);
  // The yaw must follow the move: it then swings the card round the crown instead of turning it on
  // the spot.
  return hat += card.Turn(0, 0, -14).Move(0, 0.085f, kHead + 0.008f).Yaw(42);
}

Shape Outlaw() {
  return Stockman(kFelt, Color::Hex(0xA31F26), 0.16f, {.radius = 0.32f, .curl = 0.05f, .dip = 0.035f}) +=
         Studs(kSilver, kSides);
}

Shape Kepi() {
  constexpr Color kBlue = Color::Hex(0x24408F);
  // Tips the top forwards. Of its rim, the front at z = 0.125 goes down to 0.1125 and out to 0.16,
  // while the back at z = -0.125 goes up to 0.1675 and in to -0.09.
  Shape hat = Warped(FlatCrown(kBlue, 0.14f, 0.125f), [](Vec3 corner) {
    const float high = InverseLerp(0.01f, 0.14f, corner.y);
    return Vec3{corner.x, corner.y - high * corner.z * 0.22f, corner.z + high * 0.035f};
  });
  hat += Band(kFelt, 0.028f);
  // The peak is a whole tilted disc set forward; its back part is hidden in the cap and only the
  // front, out to about 0.265, shows.
  hat += shapes::Cylinder(0.14f, 0.014f, kFelt, kSides).Turn(8, 0, 0).Move(0, 0.004f, 0.125f);
  hat += OnFront(shapes::Panel(0.085f, 0.012f, kGold).Turn(0, 0, 28).Pair(), 0.075f);
  return hat.Move(0, -0.012f, 0);
}

Shape Prospector() {
  constexpr Color kDrab = Color::Hex(0x857556);
  // Folds up the front of the brim: at z = 0.3 a corner rises 0.15 and comes back to 0.215. Only
  // the brim is warped, before the crown joins it, so the crown keeps its shape.
  Shape hat = Warped(Brim(kDrab, {.radius = 0.3f, .lip = -0.025f}), [](Vec3 corner) {
    const float front = InverseLerp(0.17f, 0.3f, corner.z);
    return Vec3{corner.x, corner.y + front * 0.15f, corner.z - front * 0.085f};
  });
  hat += DomedCrown(kDrab, 0.16f).Mottle(0.06f);
  hat += Band(kCanvas, 0.016f);
  // Moved to the front, then swung by the yaw to the +X side. The crown has narrowed to about
  // 0.161 at this height, so kHead - 0.002 still clears it.
  hat += Patch(0.06f, 0.05f, kBarnRed).Move(0, 0.07f, kHead - 0.002f).Yaw(90);
  return hat += shapes::Rock({0.06f, 0.055f, 0.04f}, kGold, 3).Move(0, 0.075f, 0.225f);
}

Shape Sombrero() { return SombreroOf(Color::Hex(0xEBC66C), kRed, Color::Hex(0x2C8A5B)); }

Shape Coonskin() {
  constexpr Color kFur = Color::Hex(0x9A7B58);
  constexpr int kRings = 5;
  Shape hat =
      shapes::Lathe(
          {{0, -0.015f}, {0.17f, -0.015f}, {0.19f, 0.045f}, {0.165f, 0.115f}, {0.08f, 0.14f}, {0, 0.142f}},
          kFur, kSides)
          .Mottle(0.14f);
  // The square root takes the tail backwards quickly at first, then lets it hang: it starts at (0,
  // 0.06, -0.165) and ends at (0.17, -0.24, -0.255).
  const auto tail = [](int ring) {
    const float t = static_cast<float>(ring) / kRings;
    return Vec3{0.17f * t, 0.06f - 0.3f * t, -0.165f - 0.09f * std::sqrt(t)};
  };
  // One more entry than kRings, because ring i uses entries i and i + 1; sharing them makes
  // neighbouring rings meet at the same width.
  constexpr std::array kThickness{0.03f, 0.048f, 0.056f, 0.054f, 0.04f, 0.008f};
  for (int i = 0; i < kRings; ++i)
    hat += shapes::Rod(tail(i), tail(i + 1), kThickness[i], kThickness[i + 1], i % 2 ? kCanvas : kGloom, 5);
  return hat;
}

Shape Cavalry() {
  Shape hat = Stockman(Color::Hex(0x27406E), kGold, 0.16f,
                       {.radius = 0.31f, .curl = 0.035f, .dip = 0.015f, .edge = kGold});
  // Drawn back by 0.012, since the crown is already narrower at this height than at the band.
  hat += OnFront(shapes::Panel(0.1f, 0.012f, kGold).Turn(0, 0, 26).Pair(), 0.085f).Move(0, 0, -0.012f);
  return hat += SideFeather(kWhite, kWhite, 0.24f);
}

Shape Rodeo() {
  return Stockman(Color::Hex(0xD23B34), kCream, 0.165f,
                  {.radius = 0.33f, .curl = 0.125f, .dip = 0.025f, .edge = kCream}) +=
         Studs(Color::Hex(0x1FB5AE), 6);
}

Shape TopHat() {
  Shape hat = Brim(kFelt, {.radius = 0.245f, .curl = 0.035f, .dip = 0.008f});
  // Widens from 0.156 to 0.182 on the way up, which gives the flared outline.
  hat += Crown(kFelt, {{0.156f, 0.14f}, {0.182f, 0.3f}, {0, 0.3f}});
  return hat += Band(Color::Hex(0xB81E2E), 0.058f);
}

Shape Ranger() {
  constexpr Color kOlive = Color::Hex(0x687446);
  Shape hat = Brim(kOlive, {.radius = 0.31f});
  hat += Warped(Crown(kOlive, {{0.15f, 0.09f}, {0.085f, 0.145f}, {0, 0.195f}}), [](Vec3 corner) {
    // Picks corners on the diagonals, above 0.1. One at x = z = 0.06 on the ring at 0.145 goes in
    // to 0.042 and down to 0.125. The test on x spares the peak, where x and z are both 0 and
    // would pass as a diagonal.
    const bool dent =
        corner.y > 0.1f && std::abs(std::abs(corner.x) - std::abs(corner.z)) < 0.01f && corner.x != 0;
    return dent ? Vec3{corner.x * 0.7f, corner.y - 0.02f, corner.z * 0.7f} : corner;
  });
  hat += Band(kLeather, 0.028f);
  return hat += SideFeather(kCream, kRed, 0.26f);
}

Shape Preacher() {
  Shape hat = Brim(kFelt, {.radius = 0.35f});
  hat += FlatCrown(kFelt, 0.125f, 0.155f);
  hat += Band(kCream, 0.03f);
  // The buckle is taller than the band, whose sides measure 0.034.
  return hat += OnFront(shapes::Panel(0.05f, 0.045f, kBrass), 0.03f);
}

Shape Sheriff() {
  return Stockman(Color::Hex(0xE8DCC0), kFelt, 0.18f, {.radius = 0.325f, .curl = 0.07f, .dip = 0.018f}) +=
         OnFront(shapes::Star(0.054f, kGold), 0.07f);
}

Shape TenGallon() {
  Shape hat = Brim(kWhitewash, {.radius = 0.38f, .curl = 0.13f, .dip = 0.03f});
  hat += Crown(kWhitewash, {{0.178f, 0.17f}, {0.15f, 0.28f}, {0.085f, 0.335f}, {0, 0.31f}});
  // This crown bulges above its foot and is about 0.169 wide at the band's top, where an unscaled
  // band has only 0.168 and would sink in.
  return hat += Band(kDenim).Scale({1.03f, 1, 1.03f});
}

Shape Showgirl() {
  constexpr Color kSatin = Color::Hex(0xC2267A);
  Shape hat = Brim(kSatin, {.radius = 0.27f, .curl = 0.06f, .dip = 0.02f, .edge = kFelt});
  hat += FlatCrown(kSatin, 0.12f, 0.14f);
  hat += Band(kFelt);
  // Each feather leans about its root before the move, so the three fan out from one point. The
  // yaw makes them curl back over the crown.
  for (const float lean : {-32.0f, 0.0f, 32.0f}) {
    hat += Feather(lean == 0 ? kWhite : Color::Hex(0xFF9CCB), kWhite, lean == 0 ? 0.36f : 0.3f)
               .Yaw(180)
               .Turn(0, 0, lean)
               .Move(0, 0.04f, kHead + 0.004f);
  }
  // The gem sits a little in front of the feathers' roots and covers them.
  return hat += shapes::Sphere(0.028f, Color::Hex(0x35D6D0), 5).Move(0, 0.045f, kHead + 0.012f);
}

Shape Mariachi() { return SombreroOf(kFelt, kSilver, Color::Hex(0xC4202C)); }

Shape Longhorn() {
  Shape hat = Stockman(Color::Hex(0x50301F), kRed, 0.17f, {.radius = 0.31f, .curl = 0.03f, .dip = 0.025f});
  // Begins inside the crown. Each further piece starts slightly before the end of the last, so the
  // bends show no gaps, and Pair adds the horn on the other side.
  Shape horn = shapes::Rod({0.12f, 0.08f, 0.03f}, {0.3f, 0.1f, 0.04f}, 0.046f, 0.038f, kIvory);
  horn += shapes::Rod({0.285f, 0.094f, 0.04f}, {0.39f, 0.17f, 0.07f}, 0.038f, 0.024f, kIvory);
  horn += shapes::Rod({0.385f, 0.16f, 0.07f}, {0.41f, 0.28f, 0.11f}, 0.025f, 0, kGloom);
  return hat += horn.Pair();
}

Shape Reaper() {
  constexpr Color kGhostlight = Color::Hex(0x35D6A0);
  Shape hat = Brim(kFelt.Shaded(0.75f), {.radius = 0.37f, .curl = 0.02f, .dip = 0.03f, .edge = kGhostlight});
  hat += FlatCrown(kFelt.Shaded(0.75f), 0.21f, 0.14f);
  hat += Band(kGhostlight).Glow(0.7f);
  Shape skull = shapes::Disc(0.05f, kIvory);
  skull += shapes::Panel(0.052f, 0.04f, kIvory).Move(0, -0.046f, 0);
  // The eyes lie at -0.002 because the skull faces -Z until OnFront turns it; Pair mirrors just
  // the eye, not the whole skull.
  skull += shapes::Disc(0.016f, kGloom, 5).Move(0.02f, -0.004f, -0.002f).Pair();
  return hat += OnFront(skull, 0.105f);
}

Shape Golden() {
  Shape hat = Stockman(kGold, Color::Hex(0x7B1E3A), 0.19f,
                       {.radius = 0.34f, .curl = 0.1f, .dip = 0.022f, .edge = kCream})
                  .Glow(0.25f);
  // A ring of points, one for each side. They rise from the band's top at 0.05 to 0.135, and the
  // 10 degree turn leans them outwards.
  hat += Patch({{-0.04f, 0.05f}, {0.04f, 0.05f}, {0, 0.135f}}, Color::Hex(0xFFE58A))
             .TwoSided()
             .Turn(10, 0, 0)
             .Move(0, 0, kHead - 0.008f)
             .Ring(kSides)
             .Glow(0.4f);
  return hat += Studs(Color::Hex(0x6FE8FF), kSides).Glow(0.8f);
}

// Holds the function rather than a shape, so no hat is modelled until its mesh is asked for.
struct Design {
  std::string_view title;
  Shape (*make)();
};

// In the order of Hat.
constexpr std::array<Design, kHatCount> kDesigns{{
    {"Cattleman", Cattleman}, {"Straw Hat", Straw},   {"Bowler", Bowler},         {"Gambler", Gambler},
    {"Outlaw", Outlaw},       {"Kepi", Kepi},         {"Prospector", Prospector}, {"Sombrero", Sombrero},
    {"Coonskin", Coonskin},   {"Cavalry", Cavalry},   {"Rodeo", Rodeo},           {"Top Hat", TopHat},
    {"Ranger", Ranger},       {"Preacher", Preacher}, {"Sheriff", Sheriff},       {"Ten Gallon", TenGallon},
    {"Showgirl", Showgirl},   {"Mariachi", Mariachi}, {"Longhorn", Longhorn},     {"Reaper", Reaper},
    {"Golden", Golden},
}};

}  // namespace

// A value outside the table makes at() throw.
std::string_view HatTitle(Hat hat) { return kDesigns.at(static_cast<std::size_t>(hat)).title; }

MeshPtr HatMesh(Hat hat) {
  static std::array<MeshPtr, kHatCount> meshes;
  const auto index = static_cast<std::size_t>(hat);
  // The checked at() comes first and guards the plain indexing after it. Scaling happens here,
  // once, so the measures above are those of the unscaled hat; later calls share the same mesh.
  if (!meshes.at(index)) meshes[index] = kDesigns[index].make().Scale(kHeadScale).ToMesh();
  return meshes[index];
}
