/*
 * Builds cloud and star meshes from flat white shapes and hands them out shared. Cloud and Stars
 * make their meshes on the first call and keep them in statics, so later calls return the same
 * ones. Fixed seeds make the sky come out alike on each run.
 */
#include "content/models/Sky.h"

#include <array>

#include "content/shapes/Dice.h"
#include "content/shapes/Shapes.h"

using namespace shapes;

namespace sky {
namespace {

// A low dome on a level base, darker underneath.
Shape Puff(float width, float height) {
  constexpr Vec2 kArc[] = {{-0.5f, 0},    {-0.42f, 0.45f}, {-0.24f, 0.86f}, {0.02f, 1},
                           {0.26f, 0.8f}, {0.43f, 0.4f},   {0.5f, 0}};
  Shape puff;
  for (std::size_t i = 2; i < std::size(kArc); ++i)
    puff.AddTriangle({kArc[0], 0}, {kArc[i - 1], 0}, {kArc[i], 0}, kWhite);
  return puff.Scale({width, height, 1});
}

MeshPtr MakeCloud(std::uint32_t seed) {
  Dice dice(seed);
  Shape cloud = Puff(110, 6);
  for (const float x : {-26.0f, -2.0f, 24.0f}) {
    // Puffs shrink towards the ends: at -26 the second factor is 0.675.
    const float size = dice.Between(0.7f, 1.2f) * (1 - std::abs(x) / 80);
    cloud += Puff(48 * size, 19 * size).Move(x + dice.Spread(6), 0, 0);
  }
  return cloud.Smudge(0, 16, 0.9f).Glow().ToMesh();
}

MeshPtr MakeStars() {
  constexpr int kStars = 420;
  constexpr float kDistance = 750;
  Dice dice(7);
  Shape stars;
  for (int i = 0; i < kStars; ++i) {
    // Placed straight ahead, then swung 14 to 58 degrees above the horizon and round to a random
    // bearing.
    stars += Disc(dice.Between(0.9f, 2), kWhite, 3)
                 .Move(0, 0, kDistance)
                 .Turn(-dice.Between(14, 58), dice.Between(0, 360), 0);
  }
  return stars.Glow().ToMesh();
}

}  // namespace

MeshPtr Cloud(int look) {
  static const std::array<MeshPtr, kCloudLooks> clouds{MakeCloud(1), MakeCloud(2), MakeCloud(3),
                                                       MakeCloud(4)};
  // A look of 0 or more wraps round, so 6 gives the third cloud; a negative remainder would make
  // at() throw.
  return clouds.at(look % kCloudLooks);
}

MeshPtr Stars() {
  static const MeshPtr stars = MakeStars();
  return stars;
}

}  // namespace sky
