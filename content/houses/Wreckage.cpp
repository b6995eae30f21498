#include "content/houses/Wreckage.h"

#include <array>
#include <cmath>

#include "content/models/Carpentry.h"
#include "content/models/PropMakers.h"
#include "content/shapes/Dice.h"

namespace {

using namespace palette;

constexpr Color kSoot = Color::Hex(0x4A4038);
constexpr float kWeathering = 0.45f;  // how far each colour goes towards soot
constexpr float kLostLow = 0.1f;      // the share of faces lost at the foot of the model
constexpr float kLostHigh = 0.62f;    // and at its top
constexpr float kSag = 0.14f;         // of the height, which the top sinks by
constexpr float kLean = 0.1f;         // sideways, for each metre up

Color Weathered(Color color, float amount) { return color + (kSoot - color) * amount; }

// The top sinks and the whole leans, more the higher a corner is.
Vec3 Slumped(Vec3 corner, const Bounds& bounds, float lean) {
  const float height = bounds.Size().y;
  const float rise = std::clamp((corner.y - bounds.min.y) / height, 0.f, 1.f);
  return {corner.x + lean * (corner.y - bounds.min.y), corner.y - kSag * height * rise * rise, corner.z};
}

// Fallen boards and stones round the foot of the model.
Shape Debris(const Bounds& bounds, Dice& dice) {
  Shape debris;
  const Vec3 size = bounds.Size();
  const int pieces = std::clamp(static_cast<int>(size.x * size.z / 6), 3, 14);
  for (int i = 0; i < pieces; ++i) {
    const Vec3 at{dice.Between(bounds.min.x - 0.6f, bounds.max.x + 0.6f), 0,
                  dice.Between(bounds.min.z - 1.4f, bounds.min.z + 0.4f)};
    if (dice.Chance(0.7f)) {
      const float length = dice.Between(0.8f, 2.2f);
      debris +=
          shapes::Box({length, 0.07f, 0.22f}, Weathered(dice.Pick(std::array{kPlank, kGreyPlank}), 0.3f))
              .Turn(dice.Spread(12), dice.Spread(90), dice.Spread(8))
              .Move(at + Vec3{0, 0.05f, 0});
    } else {
      debris += shapes::Rock(Vec3{dice.Between(0.25f, 0.55f)}, Weathered(kStone, 0.2f), dice.Seed()).Move(at);
    }
  }
  return debris;
}

}  // namespace

MeshPtr WreckedMesh(std::string_view model, std::uint32_t seed) {
  const Shape& whole = PropNamed(model).shape;
  Bounds bounds;
  for (const Shape::Face& face : whole.faces) {
    for (int i = 0; i < face.cornerCount; ++i) bounds.Include(face.corners[i]);
  }
  Dice dice(seed);
  const float lean = dice.Chance(0.5f) ? kLean : -kLean;
  Shape wreck;
  for (const Shape::Face& face : whole.faces) {
    const float rise = std::clamp((face.Centre().y - bounds.min.y) / bounds.Size().y, 0.f, 1.f);
    if (dice.Chance(kLostLow + (kLostHigh - kLostLow) * rise * rise)) continue;
    Shape::Face slumped = face;
    const float amount = kWeathering + dice.Spread(0.1f);
    for (int i = 0; i < face.cornerCount; ++i) {
      slumped.corners[i] = Slumped(face.corners[i], bounds, lean);
      slumped.colors[i] = Weathered(face.colors[i], amount);
    }
    slumped.glow = 0;  // nobody lights a lamp in a ruin
    wreck.faces.push_back(slumped);
  }
  wreck.TwoSided();  // through the holes, the inside shows
  wreck += Debris(bounds, dice);
  return wreck.ToMesh();
}
