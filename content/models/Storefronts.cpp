// The false-fronted buildings of a main street. They are one design with different trimmings.
#include "content/models/Carpentry.h"
#include "content/models/PropMakers.h"

using namespace carpentry;
using namespace palette;
using namespace shapes;

namespace {

constexpr float kGroundFloor = 3.1f;
constexpr float kUpperFloor = 2.7f;
// The front wall stands at Z 0 with the street towards -Z, and the building runs back to Z 7.
constexpr float kDepth = 7;
constexpr float kWallThickness = 0.2f;
constexpr float kParapet = 0.7f;
constexpr float kPorchDepth = 1.9f;
constexpr float kBoardwalkHeight = 0.15f;
constexpr float kRoomDepth = 1.7f;
// The upstairs windows are tall and low, to show plenty of whoever stands in them.
constexpr float kOpeningWidth = 1.3f;
// Sill and lintel heights count from the upper floor, so in the finished building the opening runs
// from 3.7 to 5.4.
constexpr float kSill = 0.6f;
constexpr float kLintel = 2.3f;

enum class Crown { Stepped, Round, Peaked };
enum class Porch { None, Roofed, Striped, Balcony, Columns };
enum class Entrance { Plain, Swinging, Barred };

// What sets one building apart from the next. The makers below fill it by position, so a field
// added or moved shifts the values after it; trailing fields may be left out and take the defaults
// here.
struct Storefront {
  std::string_view name;
  float width = 7;
  bool upstairs = false;
  Siding siding = Siding::Clapboard;
  Color walls;
  Color trim;
  Color ink = kLeather;
  Crown crown = Crown::Stepped;
  Porch porch = Porch::Roofed;
  Entrance entrance = Entrance::Plain;

  float Half() const { return width / 2; }
  // 5.8 with an upper floor, 3.6 without. The parapet rises above this.
  float RoofHeight() const { return kGroundFloor + (upstairs ? kUpperFloor : 0.5f); }
  // Distance from the middle to a side window. Downstairs windows, upstairs openings and balcony
  // spots all use it, which keeps them in line.
  float WindowPitch() const { return width * 0.31f; }
};

void AddShell(Prop& prop, const Storefront& store) {
  const float top = store.RoofHeight();
  // The street side is left off because the ground floor, upstairs and false front steps each wall
  // in their part of it.
  prop.shape +=
      Walls({store.width, top, kDepth}, store.siding, store.walls).Without(-kForward).Move(0, 0, kDepth / 2);
  prop.shape += Box({store.width + 0.2f, 0.16f, kDepth - kWallThickness}, kDarkTimber)
                    .Move(0, top - 0.07f, kDepth / 2 + kWallThickness);
  prop.shape += Post(top + kParapet, 0.26f, store.trim).Move(store.Half() - 0.08f, 0, 0.08f).Pair();
  prop.shape += Window(1, 1.2f, store.trim).Yaw(-90).Move(store.Half(), top - 1.6f, kDepth * 0.45f).Pair();
  prop.shape += Cylinder(0.14f, 1.5f, kIron, 5).Move(store.Half() - 1, top + 0.75f, kDepth - 2);
  // With an upper floor the block stops at 3.1, since a full-height one would fill the room that
  // AddUpstairs leaves hollow.
  prop.AddSolid({0, 0, kDepth / 2}, {store.width, store.upstairs ? kGroundFloor : top, kDepth});
}

// Draws a rectangle of front wall and gives it a matching solid, so what is seen and what blocks
// agree. Needs the lower left corner first, or the solid's size turns negative.
void AddWallPiece(Prop& prop, const Storefront& store, Vec2 low, Vec2 high) {
  prop.shape += Wall(low, high, store.siding, store.walls);
  prop.AddSolid({(low.x + high.x) / 2, low.y, kWallThickness / 2}, {high - low, kWallThickness});
}

Shape EntranceShape(const Storefront& store) {
  if (store.entrance != Entrance::Swinging) {
    return Door(1.2f, 2.2f, store.entrance == Entrance::Barred ? kIron : kTimber, store.trim);
  }
  Shape doors = Door(1.6f, 2.3f, kGloom, store.trim);
  // One leaf of the doors: it starts 0.03 from the middle and hangs 0.14 before the dark doorway,
  // and Pair mirrors it, leaving a 0.06 gap.
  return doors += Extrusion({{0.03f, 0.65f}, {0.78f, 0.5f}, {0.78f, 1.8f}, {0.4f, 1.7f}, {0.03f, 1.45f}},
                            0.06f, kPalePlank)
                      .Move(0, 0, -0.14f)
                      .Pair();
}

void AddGroundFloor(Prop& prop, const Storefront& store) {
  // No solid is needed here, as the shell's block already begins at Z 0.
  prop.shape += Wall({-store.Half(), 0}, {store.Half(), kGroundFloor}, store.siding, store.walls);
  prop.shape += EntranceShape(store).Move(0, kBoardwalkHeight, 0);
  Shape window = Window(1.3f, 1.3f, store.trim);
  if (store.entrance == Entrance::Barred) {
    // Bars go on before the window is mirrored, so both windows get them: five, from -0.48 to
    // 0.48.
    window += Panel(0.07f, 1.4f, kSteel).Move(-0.48f, 0, -0.12f).Repeat(5, {0.24f, 0, 0});
  }
  prop.shape += window.Move(store.WindowPitch(), 1.7f, 0).Pair();
  prop.shape += Lantern().Move(1.15f, 2.25f, -0.2f).Pair();
}

Shape OpenWindow(const Storefront& store) {
  constexpr float kHalf = kOpeningWidth / 2;
  Shape frame = Strut({kHalf, kSill, 0}, {kHalf, kLintel, 0}, 0.14f, store.trim).Pair();
  // One box serves as sill and lintel: centres at 0.55 and 2.35, each 0.05 outside the opening.
  frame += Box({kOpeningWidth + 0.4f, 0.13f, 0.26f}, store.trim)
               .Move(0, kSill - 0.05f, 0)
               .Repeat(2, {0, kLintel - kSill + 0.1f, 0});
  Shape curtain;
  curtain.AddTriangle({-kHalf, kLintel, 0.1f}, {-0.3f, kLintel, 0.1f}, {-kHalf, kSill + 0.6f, 0.1f},
                      kBarnRed);
  return frame += curtain.Pair();
}

// A room that runs the width of the front, behind three open windows.
void AddUpstairs(Prop& prop, const Storefront& store) {
  const float half = store.Half();
  const float sill = kGroundFloor + kSill;
  const float lintel = kGroundFloor + kLintel;
  AddWallPiece(prop, store, {-half, kGroundFloor}, {half, sill});
  AddWallPiece(prop, store, {-half, lintel}, {half, store.RoofHeight()});
  // Walks from left to right, filling the wall between openings. At width 7.6 the first pier spans
  // -3.8 to about -3.01, the window follows, and edge moves on to about -1.71. The pitch must
  // exceed the opening width of 1.3, so a front with an upper floor needs to be wider than about
  // 4.2.
  float edge = -half;
  float x = -store.WindowPitch();
  for (const char* name : {"windowLeft", "window", "windowRight"}) {
    AddWallPiece(prop, store, {edge, sill}, {x - kOpeningWidth / 2, lintel});
    prop.shape += OpenWindow(store).Move(x, kGroundFloor, 0);
    prop.spots.push_back({name, {x, kGroundFloor, 0.45f}});
    edge = x + kOpeningWidth / 2;
    x += store.WindowPitch();
  }
  // The loop walls only to the left of each window, so the last stretch is closed here.
  AddWallPiece(prop, store, {edge, sill}, {half, lintel});

  // Seen from inside through the windows, hence two-sided, with the street face removed.
  prop.shape += Box({store.width - 0.1f, kUpperFloor - 0.2f, kRoomDepth}, kRoom)
                    .Without(-kForward)
                    .TwoSided()
                    .Glow()
                    .Move(0, kGroundFloor + kUpperFloor / 2 - 0.1f, kRoomDepth / 2 + 0.01f);
  // Together with the front wall, the solids from here on enclose the room instead of filling it:
  // a block behind it from Z 1.7 to 7, a slab overhead and two thin sides. Its floor is the top of
  // the shell's block.
  prop.AddSolid({0, kGroundFloor, (kDepth + kRoomDepth) / 2},
                {store.width, kUpperFloor, kDepth - kRoomDepth});
  prop.AddSolid({0, store.RoofHeight() - 0.2f, kRoomDepth / 2}, {store.width, 0.2f, kRoomDepth});
  for (const float side : {-1.0f, 1.0f}) {
    prop.AddSolid({side * (half - 0.05f), kGroundFloor, kRoomDepth / 2}, {0.1f, kUpperFloor, kRoomDepth});
  }
}

// From left to right, above the parapet.
std::vector<Vec2> CrownOutline(Crown crown, float half) {
  // Outlines begin and end at height 0 and leave the bottom edge implied, which AddFalseFront
  // relies on when it trims the rest.
  switch (crown) {
    case Crown::Round:
      return {{-half, 0},           {-half, 0.5f},    {-half * 0.7f, 1}, {-half * 0.3f, 1.25f},
              {half * 0.3f, 1.25f}, {half * 0.7f, 1}, {half, 0.5f},      {half, 0}};
    case Crown::Peaked:
      return {{-half, 0}, {-half, 0.6f}, {0, 1.4f}, {half, 0.6f}, {half, 0}};
    default:
      return {{-half, 0},        {-half, 0.7f},    {-half / 2, 0.7f}, {-half / 2, 1.15f},
              {half / 2, 1.15f}, {half / 2, 0.7f}, {half, 0.7f},      {half, 0}};
  }
}

void AddFalseFront(Prop& prop, const Storefront& store) {
  const float half = store.Half();
  const float roof = store.RoofHeight();
  const float top = roof + kParapet;
  const float crownHalf = half - 1.8f;
  // Upstairs walls already reach the roof; without them, the strip from 3.1 to 3.6 is filled here
  // too.
  AddWallPiece(prop, store, {-half, store.upstairs ? roof : kGroundFloor}, {half, top});
  prop.shape += Panel(store.width, kParapet, kTimber).Yaw(180).Move(0, roof + kParapet / 2, kWallThickness);
  prop.shape += Box({store.width + 0.4f, 0.14f, 0.4f}, store.trim).Move(0, top - 0.07f, 0.1f);

  const std::vector<Vec2> outline = CrownOutline(store.crown, crownHalf);
  Shape crown = Extrusion(outline, kWallThickness, store.walls);
  // Joins each point to the one before it, so the bottom edge gets no trim. The stretch in Z makes
  // beams of 0.13 about 0.34 deep, enough to stand out from the 0.2 wall on both sides.
  for (std::size_t i = 1; i < outline.size(); ++i) {
    crown += Beam({outline[i - 1], 0}, {outline[i], 0}, 0.13f, store.trim).Scale({1, 1, 2.6f});
  }
  prop.shape += crown.Move(0, top, kWallThickness / 2);
  prop.AddSolid({0, top, kWallThickness / 2}, {crownHalf * 2, 0.9f, kWallThickness});
  prop.shape +=
      Signboard(store.name, crownHalf * 2 + 0.3f, 1.05f, kParchment, store.ink).Move(0, top - 0.02f, -0.12f);

  // Both roof spots lie 0.95 beyond the end of the crown, so whoever stands there has only the 0.7
  // parapet in front.
  prop.spots.push_back({"roofLeft", {0.85f - half, roof, 0.6f}});
  prop.spots.push_back({"roofRight", {half - 0.85f, roof, 0.6f}});
}

void AddBalcony(Prop& prop, const Storefront& store) {
  const float half = store.Half() - 0.1f;
  const float front = 0.1f - kPorchDepth;
  prop.shape += Deck(store.width, kPorchDepth, kPlank).Move(0, kGroundFloor, -kPorchDepth / 2);
  prop.shape += Railing(half * 2, store.trim).Move(0, kGroundFloor, front);
  prop.shape += Railing(-front, store.trim).Yaw(90).Move(half, kGroundFloor, front / 2).Pair();
  prop.shape += Post(0.95f, 0.16f, store.trim).Move(half, kGroundFloor, front).Pair();
  prop.AddSolid({0, kGroundFloor - 0.18f, -kPorchDepth / 2}, {store.width, 0.18f, kPorchDepth});
  const float z = -1.2f;
  prop.spots.push_back({"balconyLeft", {-store.WindowPitch(), kGroundFloor, z}});
  prop.spots.push_back({"balcony", {0, kGroundFloor, z}});
  prop.spots.push_back({"balconyRight", {store.WindowPitch(), kGroundFloor, z}});
}

Shape StripedAwning(float width, Color stripe) {
  // Odd, so the first and last stripe share the main colour.
  constexpr int kStripes = 11;
  const float pitch = width / kStripes;
  Shape awning;
  for (int i = 0; i < kStripes; ++i) {
    const Color color = i % 2 == 0 ? stripe : kCanvas;
    const float left = pitch * static_cast<float>(i) - width / 2;
    const float right = left + pitch;
    const float z = -kPorchDepth;
    awning.AddQuad({left, 0, z}, {left, 0.7f, 0}, {right, 0.7f, 0}, {right, 0, z}, color);
    awning.AddQuad({left + 0.1f, -0.26f, z}, {left, 0, z}, {right, 0, z}, {right - 0.1f, -0.26f, z}, color);
  }
  return awning.TwoSided();
}

Shape PorchPosts(const Storefront& store, float height) {
  const bool grand = store.porch == Porch::Columns;
  Shape post =
      grand ? Lathe({{0.32f, 0}, {0.21f, 0.4f}, {0.18f, height - 0.35f}, {0.3f, height}}, store.trim, 6)
            : Post(height, 0.16f, store.trim);
  if (!grand) post += Strut({0, height - 0.55f, 0}, {-0.45f, height - 0.05f, 0}, 0.08f, store.trim);
  // Posts stand at 1.2 and at 0.15 short of the end, mirrored to make four; the 2.4 between the
  // inner two keeps the door clear.
  return post.Move(1.2f, 0, 0.2f - kPorchDepth).Repeat(2, {store.Half() - 1.35f, 0, 0}).Pair();
}

void AddPorch(Prop& prop, const Storefront& store) {
  constexpr float kEaves = 2.7f;
  prop.shape += Deck(store.width, kPorchDepth, kPlank).Move(0, kBoardwalkHeight, -kPorchDepth / 2);
  prop.AddSolid({0, 0, -kPorchDepth / 2}, {store.width, kBoardwalkHeight, kPorchDepth});
  prop.spots.push_back({"door", {0, kBoardwalkHeight, -1.1f}});
  if (store.porch == Porch::None) return;

  const bool hasBalcony = store.porch == Porch::Balcony || store.porch == Porch::Columns;
  prop.shape += PorchPosts(store, hasBalcony ? kGroundFloor - 0.1f : kEaves);
  if (hasBalcony) {
    AddBalcony(prop, store);
  } else if (store.porch == Porch::Striped) {
    prop.shape += StripedAwning(store.width, store.ink).Move(0, kEaves, 0);
  } else {
    // Tilts down to the street: 16 degrees over a depth of 2.1 drops about 0.58, which brings the
    // outer edge to about 2.77, just over the 2.7 posts.
    prop.shape += Deck(store.width + 0.3f, kPorchDepth + 0.2f, kTimber)
                      .Turn(-16, 0, 0)
                      .Move(0, kEaves + 0.36f, -kPorchDepth / 2);
  }
}

// Steps only append, but they share out the building between them: leave one out and a hole shows
// or a solid goes missing.
Prop Build(const Storefront& store) {
  Prop prop;
  AddShell(prop, store);
  AddGroundFloor(prop, store);
  if (store.upstairs) AddUpstairs(prop, store);
  AddFalseFront(prop, store);
  AddPorch(prop, store);
  return prop;
}

}  // namespace

std::vector<PropMaker> StorefrontProps() {
  using enum Crown;
  using enum Siding;
  // Balcony and Columns go only with an upper floor here, since AddBalcony puts its deck and spots
  // at that height.
  return {
      {"saloon",
       [] {
         return Build({"SALOON", 7.6f, true, Clapboard, kBarnRed, kParchment, kLeather, Round, Porch::Balcony,
                       Entrance::Swinging});
       }},
      {"hotel",
       [] {
         return Build({"HOTEL", 7.6f, true, Clapboard, kTeal, kWhitewash, kBarnRed, Stepped, Porch::Balcony});
       }},
      {"bank",
       [] {
         return Build(
             {"BANK", 7.2f, true, Masonry, kBrick, kCanvas, kPine, Peaked, Porch::Columns, Entrance::Barred});
       }},
      {"jail",
       [] {
         return Build({"JAIL", 6.4f, false, Masonry, kStone, kDarkTimber, kLeather, Stepped, Porch::Roofed,
                       Entrance::Barred});
       }},
      {"store",
       [] {
         return Build({"STORE", 7, false, Clapboard, kMustard, kTimber, kRed, Peaked, Porch::Striped});
       }},
      {"gunsmith",
       [] {
         return Build({"GUNS", 6.4f, true, Boards, kPlank, kDarkTimber, kRed, Peaked, Porch::Roofed});
       }},
      {"barber",
       [] {
         return Build({"BARBER", 6.6f, false, Clapboard, kWhitewash, kDenim, kDenim, Round, Porch::Striped});
       }},
      {"postOffice",
       [] {
         return Build({"POST", 6.4f, false, Clapboard, kDenim, kWhitewash, kLeather, Stepped, Porch::None});
       }},
      {"sheriff",
       [] {
         return Build({"SHERIFF", 7.4f, false, Boards, kPalePlank, kPine, kPine, Round, Porch::Roofed});
       }},
      {"assayOffice",
       [] {
         return Build({"ASSAY", 7, true, Boards, kGreyPlank, kDarkTimber, kBarnRed, Stepped, Porch::Roofed});
       }},
      {"cantina",
       [] {
         return Build({"CANTINA", 7.6f, true, Plaster, kAdobe, kTimber, kTeal, Round, Porch::Balcony,
                       Entrance::Swinging});
       }},
      {"headquarters",
       [] {
         return Build({"7TH CO", 7.6f, true, Logs, kPalePlank, kCanvas, kDenim, Peaked, Porch::Balcony});
       }},
      {"station",
       [] {
         return Build({"DEPOT", 8, true, Clapboard, kMustard, kPine, kPine, Peaked, Porch::Roofed});
       }},
  };
}
