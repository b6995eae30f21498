// A masked window onto a larger child, which a finger drags and flings. A drag that starts on a button inside
// it scrolls, and does not click. Content smaller than the view rests where its pivot points.
#pragma once

#include <utility>

#include "platform/ui/UiControl.h"

class ScrollView : public UiControl {
 public:
  Ref<UiRect> content;  // a child; others may move and scale it too
  bool horizontal = false;
  bool vertical = true;
  // When set, the content that a finger lets go of glides to rest a whole number of steps from its first
  // limit, along each way it scrolls: a view a whole number of steps wide then shows whole pages.
  float restingStep = 0;

  // Whether nothing moves the content: no finger holds it, and it neither coasts, springs back nor glides.
  bool AtRest() const;
  // Brings an object of the content as near to the middle as the content's edges allow.
  void ScrollTo(const SceneObject& target);

 private:
  void OnLateFrame() override;
  void OnDisable() override;
  void Affect(UiContext& context) const override { MaskToRect(context); }
  void OnPress(const UiTouch& touch) override;
  void OnDrag(const UiTouch& touch) override;
  void OnRelease(const UiTouch& touch, bool completed) override;
  bool ClaimsDrag(Vec2 travel) const override;

  Vec2 Axes() const { return {horizontal, vertical}; }
  Vec2 ContentPosition() const { return content->Object().LocalPosition(); }
  void MoveContent(Vec2 position);
  // The least and the greatest positions of the content that show no more than it holds.
  std::pair<Vec2, Vec2> Limits() const;
  // How far past its limits the content would be at that position.
  Vec2 Overshoot(Vec2 position) const;
  // The resting place, within the limits, nearest to that position.
  Vec2 RestingPlace(Vec2 position) const;
  void Coast(float seconds);

  bool _held = false;
  Vec2 _grip{0};  // from the finger to the content
  Vec2 _lastPosition{0};
  Vec2 _velocity{0};
};
