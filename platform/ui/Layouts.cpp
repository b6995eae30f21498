/*
 * Queues layouts that have become stale and, when one is run, works out the size of its rectangle
 * or the places of its children. Invalidate puts the layouts of an active object into the
 * Interface's waiting list, and Run hands the rectangle to Arrange. The stack and the grid align
 * their whole block in the padded room first, then give each child a cell in it.
 */
#include "platform/ui/Layouts.h"

#include "platform/math/Numbers.h"
#include "platform/scene/Guard.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiText.h"

namespace {

// Keeps the item's own pivot, about which its owner may scale and turn it.
void PlaceIn(UiRect& item, const Area& cell, Vec2 size) {
  item.SetSize(size);
  item.Object().SetLocalPosition({cell.At(item.Pivot()), item.Object().LocalPosition().z});
}

// Alignment 0.5 centres: 40 in a room from 0 to 100 gives 30 to 70, and 140 sticks out by 20 at
// both ends.
Area Aligned(const Area& room, Vec2 size, Vec2 alignment) {
  const Vec2 corner = room.min + (room.Size() - size) * alignment;
  return {corner, corner + size};
}

float Gaps(int count, float spacing) { return static_cast<float>(std::max(count - 1, 0)) * spacing; }

}  // namespace

void UiLayout::Invalidate(const SceneObject* object) {
  if (!object || !object->ActiveInHierarchy()) return;
  object->ForEach<UiLayout>([](UiLayout& layout) {
    // The flag keeps a layout from being queued twice before it runs.
    if (!std::exchange(layout._waiting, true)) Service<Interface>()._waitingLayouts.emplace_back(layout);
  });
}

void UiLayout::Run() {
  // What it changes itself does not make it wait again.
  if (ActiveAndEnabled()) Guarded(this, [this] { Arrange(Object().GetOrAdd<UiRect>()); });
  // Cleared even when the layout was disabled meanwhile, or it could not be queued again.
  _waiting = false;
}

std::vector<UiRect*> UiLayout::Items() const {
  std::vector<UiRect*> items;
  for (const SceneObject* child : Object().Children()) {
    UiRect* rect = child->ActiveSelf() ? child->Find<UiRect>() : nullptr;
    if (rect && !rect->ignoresLayout) items.push_back(rect);
  }
  return items;
}

void StackLayout::Arrange(UiRect& rect) {
  const int along = stacking == Stacking::Row ? 0 : 1;
  const int across = 1 - along;
  const std::vector<UiRect*> items = Items();
  float length = Gaps(CountOf(items), spacing);
  for (const UiRect* item : items) length += item->Size()[along];

  Vec2 size = rect.Size();
  size[along] = length + padding.Total()[along];
  // Resized before the room is measured, so that the children are placed in the new size.
  if (fitsContent) rect.SetSize(size);

  const Area room = padding.Inside(rect.LocalArea());
  const Area run = Aligned(room, Vec2{length}, alignment);
  float used = 0;
  for (UiRect* item : items) {
    Vec2 itemSize = item->Size();
    if (stretchesAcross) itemSize[across] = room.Size()[across];
    Area cell = Aligned(room, itemSize, alignment);
    // A column fills downwards from the run's top: at 100, with heights 30 and 20 and spacing 10,
    // the cells start at y 70 and 40.
    cell.min[along] = stacking == Stacking::Row ? run.min.x + used : run.max.y - used - itemSize.y;
    cell.max = cell.min + itemSize;
    PlaceIn(*item, cell, itemSize);
    used += itemSize[along] + spacing;
  }
}

void GridLayout::Arrange(UiRect& rect) {
  const std::vector<UiRect*> items = Items();
  const int perRow = std::max(columns, 1);
  // Rounds up: 7 items in rows of 3 need (7 + 2) / 3 = 3 rows.
  const int rows = (CountOf(items) + perRow - 1) / perRow;
  const Vec2 extent = Vec2{perRow, rows} * cellSize + Vec2{Gaps(perRow, spacing.x), Gaps(rows, spacing.y)};
  if (fitsContent) rect.SetSize({rect.Size().x, extent.y + padding.Total().y});

  const Area grid = Aligned(padding.Inside(rect.LocalArea()), extent, alignment);
  const Area firstCell = Aligned(grid, cellSize, Anchor::kTopLeft);
  for (int index = 0; index < CountOf(items); ++index) {
    // Item 4 in rows of 3 lies one cell right of the first and one down.
    const Vec2 steps{index % perRow, -(index / perRow)};
    PlaceIn(*items[index], firstCell.Moved(steps * (cellSize + spacing)), cellSize);
  }
}

void FitToText::Arrange(UiRect& rect) {
  const UiText& text = Object().Get<UiText>();
  const int axis = text.format.wraps ? 1 : 0;
  Vec2 size = rect.Size();
  // Rounded up to a whole unit first, then capped.
  size[axis] = std::min(std::ceil(text.PreferredSize()[axis]), limit);
  rect.SetSize(size);
}
