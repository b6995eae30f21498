/*
 * Walks a canvas's elements recursively, to draw them or to find what lies under a point. At each
 * element the enabled parts first adjust a context of transform, clip and tint, which is then
 * handed down by value, so it reaches the children but not the siblings. Drawing does an element
 * before its children, and hit testing asks the children first.
 */
#include "platform/ui/ElementTree.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/draw/Brush.h"

namespace {

template <class Visit>
void ForEachEnabledPart(const SceneObject& element, Visit visit) {
  element.ForEach<UiPart>([&](UiPart& part) {
    if (part.Enabled()) visit(part);
  });
}

bool BelongsToParent(const SceneObject& child) { return child.ActiveInHierarchy() && !child.Find<Canvas>(); }

UiContext HandDown(UiContext context, const SceneObject& child) {
  context.toCanvas *= ComposeMatrix(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
  // The parent's drawn scale is already in `toCanvas` when drawing, so passing it on would apply
  // it twice.
  context.drawnScale = 1;
  return context;
}

void ScaleAbout(Mat4& matrix, Vec2 point, float scale) {
  // The shift keeps `point` in place: at 50 with a scale of 0.5 it is 25, and 25 + 50 * 0.5 is 50
  // again.
  matrix *= ComposeMatrix({point * (1 - scale), 0}, kNoRotation, Vec3{scale});
}

void Draw(const SceneObject& element, UiContext context, Brush brush) {
  ForEachEnabledPart(element, [&](const UiPart& part) { part.Affect(context); });
  // Leaves out the whole subtree, not just this element.
  if (context.tint.a <= 0 || context.clip.IsEmpty()) return;
  if (context.drawnScale != 1) {
    ScaleAbout(context.toCanvas, element.Get<UiRect>().LocalArea().Center(), context.drawnScale);
  }
  brush.placement = Placement::Flattening(context.toCanvas);
  brush.clip = context.clip;
  brush.tint = context.tint;
  ForEachEnabledPart(element, [&](const UiPart& part) { part.Draw(brush, context); });
  for (const SceneObject* child : element.Children()) {
    if (BelongsToParent(*child)) Draw(*child, HandDown(context, *child), brush);
  }
}

// `control` is the one that answers for the element unless it has its own.
UiHit Hit(SceneObject& element, UiContext context, UiControl* control, Vec2 point) {
  ForEachEnabledPart(element, [&](UiPart& part) {
    part.Affect(context);
    if (auto* own = dynamic_cast<UiControl*>(&part)) control = own;
  });
  // Hit does not apply `drawnScale`, so an element drawn smaller or larger is still touched at its
  // full size.
  if (!context.catchesTouches || !context.clip.Contains(point)) return {};
  // The last child is drawn on top, so it is asked first.
  for (auto child = element.Children().rbegin(); child != element.Children().rend(); ++child) {
    if (!BelongsToParent(**child)) continue;
    if (UiHit hit = Hit(**child, HandDown(context, **child), control, point); hit.object) return hit;
  }

  const std::optional<Vec2> local = Placement::Flattening(context.toCanvas).Undo(point);
  bool caught = false;
  if (local) ForEachEnabledPart(element, [&](const UiPart& part) { caught |= part.Catches(*local); });
  if (!caught) return {};
  // A disabled control yields a hit without a control, which still keeps the touch from reaching
  // what lies behind.
  return {element, context.interactable && control && control->interactable ? control : nullptr};
}

}  // namespace

void DrawElements(const Canvas& canvas, const Brush& brush, const Area& window) {
  const Area visible = canvas.inWorld ? Area::Everything() : window;
  Draw(canvas.Object(),
       {.toCanvas = canvas.ElementToPlane(canvas.Object()), .window = window, .clip = visible}, brush);
}

UiHit HitElements(const Canvas& canvas, Vec2 point) {
  return Hit(canvas.Object(), {.toCanvas = canvas.ElementToPlane(canvas.Object())}, nullptr, point);
}
