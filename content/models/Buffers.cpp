#include "content/models/Buffers.h"

#include "content/shapes/Shapes.h"

using namespace palette;
using namespace shapes;

namespace buffers {

MeshPtr Head() {
  Shape head = Cylinder(kHeadRadius, 0.05f, kRed, 10).Point(kForward).Move(0, 0, -0.025f);
  head += Disc(kHeadRadius * 0.8f, kSilver, 10).Point(kForward).Move(0, 0, 0.001f);
  head += Cylinder(0.045f, kOut, kIron, 6).Point(kForward).Move(0, 0, -kOut / 2);
  return head.ToMesh();
}

MeshPtr Coil() {
  constexpr float kRadius = 0.09f;
  // Wound by the texture: v runs along the length, so that the tiling sets how many turns show.
  const MeshPtr plain = Cylinder(kRadius, 1, kWhite, 10).Without(kUp).Without(-kUp).Point(kForward).ToMesh();
  std::vector<Vertex> vertices = plain->vertices;
  for (Vertex& vertex : vertices) {
    vertex.position.z += 0.5f;
    vertex.uv = {std::atan2(vertex.position.x, vertex.position.y) / (2 * kPi) + 0.5f, vertex.position.z};
  }
  return MakeMesh(std::move(vertices), plain->indices);
}

BitmapPtr CoilTexture() {
  constexpr int kRows = 16;
  constexpr int kWire = 11;  // rows of steel in each turn; the rest is the dark gap between turns
  auto coil = std::make_shared<Bitmap>(4, kRows);
  for (int y = 0; y < kRows; ++y) {
    // Rounded: lit along the middle of the wire.
    const float across = std::abs(static_cast<float>(y) - (kWire - 1) / 2.0f) / (kWire / 2.0f);
    const Color color = y < kWire ? kSteel.Shaded(1.25f - 0.45f * across * across) : kBlackIron;
    for (int x = 0; x < 4; ++x) coil->Set(x, y, color);
  }
  return coil;
}

}  // namespace buffers
