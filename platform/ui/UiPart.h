// The base of the components that the interface asks while it draws an element or looks for what a finger
// hits.
#pragma once

#include "platform/math/Color.h"
#include "platform/ui/UiRect.h"

class Brush;

// What an element hands down to its own parts and to everything below it.
struct UiContext {
  Mat4 toCanvas{1};
  Area window;  // the whole window, in the canvas
  Area clip = Area::Everything();
  Color tint = kWhite;
  float drawnScale = 1;  // of this element, in drawing only
  bool interactable = true;
  bool catchesTouches = true;
};

class UiPart : public Component {
 public:
  // Its object's rectangle, which is added when there is none.
  UiRect& Rect() const;

  virtual void Affect(UiContext& /*context*/) const {}
  virtual void Draw(const Brush& /*brush*/, const UiContext& /*context*/) const {}
  // `point` is in the object's own coordinates.
  virtual bool Catches(Vec2 /*point*/) const { return false; }

 protected:
  void OnWake() override { Rect(); }
  void MaskToRect(UiContext& context) const;

 private:
  mutable Ref<UiRect> _rect;
};

// Fades and switches off an element with all below it.
class UiGroup : public UiPart {
 public:
  float alpha = 1;
  bool interactable = true;    // off: its controls stop presses but do not answer
  bool catchesTouches = true;  // off: presses pass through

 private:
  void Affect(UiContext& context) const override;
};

// Hides, from the eye and from fingers, whatever of an element and all below it lies outside its rectangle.
class UiMask : public UiPart {
 private:
  void Affect(UiContext& context) const override { MaskToRect(context); }
};
