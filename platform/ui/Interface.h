// The service behind all canvases: it fits them to the window, runs the layouts, hands fingers to controls
// and draws. Only the two drawing calls need a GL context, which must then outlive the runtime.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Service.h"
#include "platform/ui/Area.h"

class Canvas;
class DrawList;
class SceneObject;
class TouchRouter;
class UiControl;
class UiLayout;
class UiRenderer;

// What a press at some point would reach.
struct UiHit {
  Ref<SceneObject> object;  // the topmost element that catches it; empty when the press goes to the world
  Ref<UiControl> control;   // empty also when the control there is not interactable
};

class Interface : public Referent {
 public:
  Interface();
  ~Interface() override;

  // Screen points are pixels from the window's bottom left.
  Vec2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(int width, int height);
  float PixelsPerUnit() const;
  Vec2 ScreenToCanvas(Vec2 screenPoint) const;
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;
  // The whole window in canvas units.
  Area WindowArea() const;
  // The middle of an element on the screen, whether its canvas is an overlay or stands in the world.
  Vec2 ScreenPointOf(const SceneObject& element) const;

  UiHit HitAt(Vec2 screenPoint) const;
  bool IsOver(Vec2 screenPoint) const { return static_cast<bool>(HitAt(screenPoint).object); }

  // Runs the waiting layouts at once, for a caller that cannot wait for the end of the frame.
  void LayOut();

  // The canvases that stand in the world, after a camera's scene and against its depth buffer.
  void DrawWorld(const Mat4& viewProjection, Quat cameraRotation, LayerMask layers);
  // The overlays, into the bound framebuffer, whose viewport is the screen.
  void DrawOverlay();

 private:
  friend class Canvas;
  friend class UiLayout;

  // The enabled ones of one kind, the lowest first.
  std::vector<Canvas*> Canvases(bool inWorld) const;
  UiRenderer& Renderer();

  Vec2 _screenSize{432, 960};
  std::vector<Ref<Canvas>> _canvases;  // in the order they woke
  std::vector<Ref<UiLayout>> _waitingLayouts;
  std::unique_ptr<TouchRouter> _touches;
  std::unique_ptr<UiRenderer> _renderer;
  std::unique_ptr<DrawList> _overlayList;
};
