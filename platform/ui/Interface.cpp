/*
 * Holds the list of canvases and runs their shared work: routing touches, settling layouts,
 * finding hits and drawing. The constructor hooks touches and layout into their frame phases,
 * while the two draw calls come from outside. Both drawing and hit testing take their canvases
 * from Canvases, one going up its order and the other down. Overlay units and pixels are tied
 * together by PixelsPerUnit, which follows the screen size.
 */
#include "platform/ui/Interface.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ElementTree.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/draw/Brush.h"
#include "platform/ui/draw/UiRenderer.h"

namespace {

// A layout that changes its size makes its neighbours run again; nesting settles long before this.
constexpr int kMostLayoutRounds = 16;

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

// How large one unit at the middle of a canvas in the world appears; 0 behind the camera.
float PixelsPerPlaneUnit(const Mat4& planeToClip, Vec2 screenSize) {
  // Column 3 is the plane's origin in clip space and column 1 a step of one unit up. Clip space
  // spans 2 across the screen, hence the half.
  const float depth = planeToClip[3].w;
  return depth > 0 ? glm::length(Vec2{planeToClip[1]} * screenSize / 2.f) / depth : 0;
}

}  // namespace

Interface::Interface()
    : _touches(std::make_unique<TouchRouter>()), _overlayList(std::make_unique<DrawList>()) {
  Service<Input>().isOverInterface = [this](Vec2 screenPoint) { return IsOver(screenPoint); };
  RunEveryFrame(Phase::Pointers, *this, [this] { _touches->RouteFingers(); });
  RunEveryFrame(Phase::Layout, *this, [this] { LayOut(); });
}

Interface::~Interface() = default;

void Interface::SetScreenSize(int width, int height) {
  // At least one pixel each way, since a window of size 0 would make PixelsPerUnit 0 and
  // ScreenToCanvas divides by it.
  _screenSize = glm::max(Vec2{width, height}, 1.f);
  Service<Input>().screenHeight = _screenSize.y;
}

float Interface::PixelsPerUnit() const {
  const Vec2 scales = ScreenSize() / Canvas::kSize;
  // The smaller scale lets the whole canvas fit: a 1080 x 1920 window gives 1 and 0.8, so 0.8 is
  // used.
  return std::min(scales.x, scales.y);
}

Vec2 Interface::ScreenToCanvas(Vec2 screenPoint) const {
  return (screenPoint - ScreenSize() / 2.f) / PixelsPerUnit();
}

Vec2 Interface::CanvasToScreen(Vec2 canvasPoint) const {
  return canvasPoint * PixelsPerUnit() + ScreenSize() / 2.f;
}

// Can be larger than the canvas: that same window is 1350 x 2400 units.
Area Interface::WindowArea() const { return Area::Around({}, ScreenSize() / PixelsPerUnit()); }

Vec2 Interface::ScreenPointOf(const SceneObject& element) const {
  const UiRect* rect = element.Find<UiRect>();
  // An element without a rectangle is represented by its own origin.
  const Vec4 middle{rect ? rect->LocalArea().Center() : Vec2{0}, 0, 1};
  const Canvas* canvas = element.FindInParents<Canvas>();
  if (!canvas) throw std::logic_error(element.Describe() + " is on no canvas");
  return canvas->PlaneToScreen(canvas->ElementToPlane(element) * middle);
}

UiHit Interface::HitAt(Vec2 screenPoint) const {
  // Overlays come before canvases in the world, and each group is searched from its top canvas
  // down.
  for (const bool inWorld : {false, true}) {
    const std::vector<Canvas*> canvases = Canvases(inWorld);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
      const std::optional<Vec2> point = (*canvas)->ScreenToPlane(screenPoint);
      if (UiHit hit = point ? HitElements(**canvas, *point) : UiHit{}; hit.object) return hit;
    }
  }
  return {};
}

void Interface::LayOut() {
  for (int round = 0; round < kMostLayoutRounds && !_waitingLayouts.empty(); ++round) {
    // Takes the queue away first, so layouts that ask to run during this round land in the next
    // one. What is left after the last round waits for the next frame.
    std::vector<Ref<UiLayout>> layouts = std::exchange(_waitingLayouts, {});
    std::erase(layouts, nullptr);
    // The innermost first, since a group's size may follow from its children's.
    std::ranges::stable_sort(layouts, std::greater{},
                             [](const Ref<UiLayout>& layout) { return DepthOf(layout->Object()); });
    for (const Ref<UiLayout>& layout : layouts) layout->Run();
  }
}

void Interface::DrawWorld(const Mat4& viewProjection, Quat cameraRotation, LayerMask layers) {
  std::vector<Canvas*> canvases = Canvases(true);
  std::erase_if(canvases, [&](const Canvas* canvas) { return !layers.Has(canvas->Object().layer); });
  std::ranges::stable_sort(canvases, {}, [&](const Canvas* canvas) {
    const float depth = (viewProjection * Vec4{canvas->Object().Position(), 1}).z;
    // The sort order decides first; among equals the negated depth puts the farther canvas first,
    // so nearer ones cover it.
    return std::pair{canvas->sortOrder, -depth};
  });

  DrawList list;
  for (const Canvas* canvas : canvases) {
    const Mat4 planeToClip = viewProjection * canvas->PlaneToWorld(cameraRotation);
    const float pixelsPerUnit = PixelsPerPlaneUnit(planeToClip, ScreenSize());
    if (pixelsPerUnit <= 0) continue;
    // Each canvas has its own matrix and so needs its own draw call, unlike the overlays, which
    // share one list.
    list.Clear();
    DrawElements(*canvas, Brush(list, Renderer().Glyphs(), pixelsPerUnit), canvas->LocalArea());
    Renderer().Draw(list, planeToClip, !canvas->inWorld->showsThroughWalls);
  }
}

void Interface::DrawOverlay() {
  const Area window = WindowArea();
  _overlayList->Clear();
  for (const Canvas* canvas : Canvases(false)) {
    DrawElements(*canvas, Brush(*_overlayList, Renderer().Glyphs(), PixelsPerUnit()), window);
  }
  Renderer().Draw(*_overlayList, glm::ortho(window.min.x, window.max.x, window.min.y, window.max.y), false);
}

std::vector<Canvas*> Interface::Canvases(bool inWorld) const {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& canvas : _canvases) {
    // A destroyed canvas leaves a null entry here until the next canvas wakes and clears it out.
    if (canvas && canvas->ActiveAndEnabled() && canvas->inWorld.has_value() == inWorld) {
      canvases.push_back(canvas.Get());
    }
  }
  // Must be stable, so that among equal orders the canvas that woke later stays on top.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
  return canvases;
}

UiRenderer& Interface::Renderer() {
  // Made on first use, so the interface can exist before anything is drawn.
  if (!_renderer) _renderer = std::make_unique<UiRenderer>();
  return *_renderer;
}
