// Put on the root of scenery that never changes. When it is first drawn, the plain mesh renderers beneath it
// are merged into a few patches that are culled one by one, and soft shade is painted onto them. From then on
// only the root may move or be switched off; whatever else moves, breaks or hides belongs outside it.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

struct GroundShade;

class MergedScenery : public Renderer {
 public:
  // Shade is painted from 40 m left to 40 m right of the root, and from 28 m behind it to 100 m ahead.
  bool paintsShade = true;

  void Prepare(const Lighting& lighting) override;
  Bounds WorldBounds() override;
  void Draw(PaintList& list, const Pass& pass, const Bounds& bounds) override;

 private:
  struct Patch {
    MeshPtr mesh;
    bool castsShadow;
  };

  bool _isMerged = false;
  std::vector<Patch> _patches;
  Bounds _bounds;
  std::shared_ptr<const GroundShade> _shade;
};
