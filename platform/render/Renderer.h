// The base of everything that shows in the 3D world. An enabled renderer on an active object is drawn by each
// camera whose culling mask holds its object's layer. With no window it does nothing at all.
#pragma once

#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

struct PaintList;
struct Lighting;
struct Pass;

class Renderer : public Component {
 public:
  Material material;
  bool castsShadow = true;

  // A renderer has the one slot 0; any other throws.
  Material& MaterialAt(int slot);
  // Whether it is in the view of any enabled camera.
  bool IsVisible();

  // Before any renderer is asked to draw a picture.
  virtual void Prepare(const Lighting&) {}
  // Empty when there is nothing to draw.
  virtual Bounds WorldBounds() = 0;
  // Called right after WorldBounds, when those are in view.
  virtual void Draw(PaintList& list, const Pass& pass, const Bounds& bounds) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Stage;

  int _place = -1;  // in the stage's list
};
