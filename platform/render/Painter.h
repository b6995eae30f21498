// The service that turns the stage into pixels. It exists only where there is a graphics context: the host
// installs it, and without it nothing is ever drawn.
#pragma once

#include <memory>
#include <span>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawCounts.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Ref.h"

class Renderer;
class Viewpoint;

class Painter : public Referent {
 public:
  Painter();
  ~Painter() override;

  // Fills the bound surface, which has the display's size: the world, its foreground, then the interface.
  void PaintScreen();
  // The same, into memory.
  Bitmap Screenshot();
  // Fills the bound surface with these renderers alone, evenly lit.
  void PaintShowcase(std::span<Renderer* const> renderers, const Viewpoint& view, LayerMask layers,
                     Color background);

  // Since the last PaintScreen began.
  DrawCounts Counts() const;

  // Without it, edges are smoothed in a coarser way that takes a software rasteriser half the time.
  bool mayMultisample = true;

 private:
  class Passes;
  std::unique_ptr<Passes> _passes;
};
