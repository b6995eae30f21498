/*
 * Keeps a rectangle tied to its parent's by two stored values: the anchor point last applied, and
 * the size beyond that of the anchors. `FollowAnchors` compares them with the parent's present
 * rectangle and shifts or resizes the object; a changed size goes through `Reshaped` to the
 * rectangles below and to the layouts.
 */
#include "platform/ui/UiRect.h"

#include "platform/ui/Layouts.h"
#include "platform/ui/draw/Brush.h"

UiRect& UiRect::SetSize(Vec2 size) {
  _sizeBeyondAnchors = size - AnchorArea().Size();
  FollowAnchors();
  return *this;
}

Area UiRect::WorldArea() const { return Placement::Flattening(Object().WorldMatrix())(LocalArea()); }

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
  // Brings `_anchorPoint` up to date first, or the position would be measured from where the
  // parent's anchor used to be.
  FollowAnchors();
  Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
  return *this;
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  FollowAnchors();
  // A new pivot moves the local area even at the same size, which `FollowAnchors` would not pass
  // on.
  Reshaped();
  return *this;
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  return SetSize(_size);
}

UiRect& UiRect::Pin(Vec2 point, Vec2 offset) {
  return SetAnchor(point).SetPivot(point).SetAnchoredPosition(offset);
}

UiRect& UiRect::Stretch(Margins margins) {
  _anchorMin = Anchor::kBottomLeft;
  _anchorMax = Anchor::kTopRight;
  _sizeBeyondAnchors = -margins.Total();
  // With margins of 10 left and 30 right and a central pivot this gives 10 - 40 * 0.5 = -10, so
  // the pivot sits 10 left of the middle.
  return SetAnchoredPosition(Vec2{margins.left, margins.bottom} - margins.Total() * _pivot);
}

void UiRect::OnEnable() {
  FollowAnchors();
  UiLayout::Invalidate(Object().Parent());
}

void UiRect::OnDisable() { UiLayout::Invalidate(Object().Parent()); }

void UiRect::OnParentChanged(bool keptWorldPose) {
  if (keptWorldPose) {
    // The object stays put here, so the anchor values are worked out anew around it.
    _anchorPoint = AnchorArea().At(_pivot);
    _sizeBeyondAnchors = _size - AnchorArea().Size();
  } else {
    FollowAnchors();
  }
}

// An object without a rectangle only groups: it passes on the rectangle above it.
Area UiRect::AnchorArea() const {
  const UiRect* frame = Object().Parent() ? Object().Parent()->FindInParents<UiRect>() : nullptr;
  const Area area = frame ? frame->LocalArea() : Area{};
  return {area.At(_anchorMin), area.At(_anchorMax)};
}

void UiRect::FollowAnchors() {
  const Area anchors = AnchorArea();
  const Vec2 shift = anchors.At(_pivot) - _anchorPoint;
  _anchorPoint = anchors.At(_pivot);
  if (shift != Vec2{0}) Object().SetLocalPosition(Object().LocalPosition() + Vec3{shift, 0});

  const Vec2 size = anchors.Size() + _sizeBeyondAnchors;
  if (std::exchange(_size, size) != size) Reshaped();
}

void UiRect::Reshaped() {
  FollowAnchorsBelow(Object());
  UiLayout::Invalidate(&Object());
  if (!ignoresLayout) UiLayout::Invalidate(Object().Parent());
}

void UiRect::FollowAnchorsBelow(SceneObject& parent) {
  for (SceneObject* child : parent.Children()) {
    if (UiRect* rect = child->Find<UiRect>()) {
      rect->FollowAnchors();
    } else {
      FollowAnchorsBelow(*child);
    }
  }
}

UiRect& AddRect(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
  return parent.AddChild(std::move(name)).Add<UiRect>(size).SetAnchoredPosition(position);
}
