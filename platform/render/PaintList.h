// What one pass draws. Renderers add themselves to it; it is refilled for every pass and keeps its memory.
#pragma once

#include <span>
#include <vector>

#include "platform/render/Mark.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Viewpoint.h"

struct GroundShade;
struct Lighting;

inline constexpr int kMaxBones = 64;

struct MeshDraw {
  MeshPtr mesh;
  const Material* material = nullptr;
  Mat4 placement{1};
  Bounds bounds;  // in the world
  int firstBone = 0;
  int boneCount = 0;
  Color outlineColor = kTransparent;
  float outlineWidth = 0;  // as a share of the picture's height
  std::shared_ptr<const GroundShade> groundShade;
};

// A corner of an unlit, blended quad. The colour is premultiplied, so one with no alpha only adds light.
struct QuadCorner {
  Vec3 position;
  Vec2 uv;
  Vec4 color;
};

// Quads that are sorted as one among the other see-through things.
struct QuadRun {
  std::shared_ptr<const Bitmap> texture;  // none: the sheet of marks
  float distance = 0;
  int firstCorner = 0;
  int cornerCount = 0;
};

// What a renderer may want to know about the pass it is added to.
struct Pass {
  const Viewpoint& view;
  const Lighting& lighting;
  bool hasCastShadows = false;
  bool isShadowPass = false;  // seen from the sun
  bool allParticles = true;
};

struct PaintList {
  void Clear();

  // The quads added next lie this far from the eye.
  void BeginRun(float distance, std::shared_ptr<const Bitmap> texture = nullptr);
  // Corners in order around the quad.
  void AddQuad(const std::array<QuadCorner, 4>& quad);
  // A mark that reaches `right` and `up` from its centre.
  void AddMark(Mark mark, Vec3 centre, Vec3 right, Vec3 up, Vec4 color);

  std::vector<MeshDraw> meshes;
  std::vector<Mat4> bones;  // from a mesh's own space to the world
  std::vector<QuadCorner> corners;
  std::vector<QuadRun> runs;
};

// Where a point of a mark, in 0..1 from its bottom left, lies on the sheet.
Vec2 MarkUv(Mark mark, Vec2 point);

// `additive` runs from 0, hiding what is behind, to 1, only adding to it.
inline Vec4 Premultiplied(Color color, float additive = 0) {
  return {color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1 - additive)};
}
