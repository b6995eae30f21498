// The rectangle of an interface element, in canvas units. Its pivot is the object's position; its anchors tie
// it to a point or a stretch of the nearest rectangle above it. The object's pose stays the one truth, so
// local, world and anchored positions may be set in any mix.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/Area.h"

class UiRect : public Component {
 public:
  explicit UiRect(Vec2 size = {100, 100}) : _sizeBeyondAnchors(size), _size(size) {}

  // Keeps it out of its parent's layout group.
  bool ignoresLayout = false;

  Vec2 Size() const { return _size; }
  UiRect& SetSize(Vec2 size);
  // In the object's own coordinates.
  Area LocalArea() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }
  // The bounds in the world, which for an overlay element is the canvas.
  Area WorldArea() const;

  // The pivot's offset from the anchor.
  Vec2 AnchoredPosition() const { return Vec2{Object().LocalPosition()} - _anchorPoint; }
  UiRect& SetAnchoredPosition(Vec2 position);

  // Anchors and pivots are fractions (see `Anchor`). Changing one keeps the anchored position.
  Vec2 Pivot() const { return _pivot; }
  UiRect& SetPivot(Vec2 pivot);
  UiRect& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
  // Anchors that lie apart make it grow and shrink with its parent.
  UiRect& SetAnchors(Vec2 min, Vec2 max);
  // Puts its own `point` on that point of its parent, moved by `offset`: Pin(Anchor::kTopRight, {-20, -20}).
  UiRect& Pin(Vec2 point, Vec2 offset = {});
  // Fills its parent, now and later, but for the margins.
  UiRect& Stretch(Margins margins = {});

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged(bool keptWorldPose) override;

  Area AnchorArea() const;
  void FollowAnchors();
  void Reshaped();
  static void FollowAnchorsBelow(SceneObject& parent);

  Vec2 _anchorMin = Anchor::kCenter;
  Vec2 _anchorMax = Anchor::kCenter;
  Vec2 _pivot = Anchor::kCenter;
  Vec2 _sizeBeyondAnchors;
  Vec2 _size;
  Vec2 _anchorPoint{0};  // in the parent's coordinates
};

// A new child with a rectangle, `position` away from the centre of its parent's.
UiRect& AddRect(SceneObject& parent, std::string name, Vec2 position = {}, Vec2 size = {100, 100});
