#include "platform/ui/draw/DrawList.h"

#include <algorithm>

#include "platform/ui/draw/Patch.h"

namespace {

bool Covers(const DrawList::Batch& batch, const Area& area) {
  return batch.bounds.Overlaps(area) &&
         std::ranges::any_of(batch.covered, [&](const Area& covered) { return covered.Overlaps(area); });
}

// Neighbours on one line, such as the glyphs of a word, are remembered as one area.
void Remember(DrawList::Batch& batch, const Area& area) {
  batch.bounds = batch.covered.empty() ? area : batch.bounds.Union(area);
  if (!batch.covered.empty() && batch.covered.back().Overlaps(area)) {
    batch.covered.back() = batch.covered.back().Union(area);
  } else {
    batch.covered.push_back(area);
  }
}

}  // namespace

void DrawList::Add(const Paint& paint, const Patch& patch, const PatchFinish& finish) {
  if (patch.IsEmpty()) return;
  const Area bounds = patch.Bounds();
  Batch& batch = BatchFor(paint, bounds);
  Remember(batch, bounds);
  for (int fan = 2; fan < patch.Count(); ++fan) {
    for (const int index : {0, fan - 1, fan}) {
      const Patch::Corner& corner = patch.begin()[index];
      batch.triangles.push_back({corner.position, corner.source, corner.color, finish});
    }
  }
}

void DrawList::Foresee(const Paint& paint) {
  if (paint.kind == PaintKind::Sprite && std::ranges::find(_foreseen, paint) == _foreseen.end())
    _foreseen.push_back(paint);
}

DrawList::Batch& DrawList::BatchFor(const Paint& paint, const Area& bounds) {
  // The earliest batch that will do leaves the most room for what is drawn on top of this patch.
  Batch* earliest = nullptr;
  for (std::size_t index = _used; index-- > 0;) {
    if (_batches[index].paint == paint) earliest = &_batches[index];
    if (Covers(_batches[index], bounds)) break;
  }
  if (earliest) return *earliest;

  if (_used == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_used++];
  batch.paint = paint;
  batch.triangles.clear();
  batch.covered.clear();
  return batch;
}
