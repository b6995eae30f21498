/*
 * Collects a pass's blended quads as triangle corners, grouped in runs that are sorted as one.
 * BeginRun must come before the quads it is to hold, since AddQuad counts its corners into the
 * last run.
 */
#include "platform/render/PaintList.h"

namespace {

constexpr int kMarksAcross = 4;
constexpr float kMarkMargin = 1.f / 16;  // of a cell, so that neighbours never bleed in

}  // namespace

Vec2 MarkUv(Mark mark, Vec2 point) {
  const int index = static_cast<int>(mark);
  // Marks are numbered from the top left while v grows upwards: mark 5 is in column 1 of the
  // second row, so its cell is {1, 2}.
  const Vec2 cell{index % kMarksAcross, kMarksAcross - 1 - index / kMarksAcross};
  return (cell + kMarkMargin + point * (1 - 2 * kMarkMargin)) / static_cast<float>(kMarksAcross);
}

void PaintList::Clear() {
  meshes.clear();
  bones.clear();
  corners.clear();
  runs.clear();
}

void PaintList::BeginRun(float distance, std::shared_ptr<const Bitmap> texture) {
  runs.push_back({std::move(texture), distance, static_cast<int>(corners.size())});
}

void PaintList::AddQuad(const std::array<QuadCorner, 4>& quad) {
  // Two triangles that share the diagonal from corner 0 to corner 2.
  for (const int corner : {0, 1, 2, 0, 2, 3}) corners.push_back(quad[corner]);
  runs.back().cornerCount += 6;
}

void PaintList::AddMark(Mark mark, Vec3 centre, Vec3 right, Vec3 up, Vec4 color) {
  AddQuad({{{centre - right - up, MarkUv(mark, {0, 0}), color},
            {centre - right + up, MarkUv(mark, {0, 1}), color},
            {centre + right + up, MarkUv(mark, {1, 1}), color},
            {centre + right - up, MarkUv(mark, {1, 0}), color}}});
}
