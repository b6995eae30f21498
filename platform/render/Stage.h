// The service that knows what there is to draw: the enabled renderers, cameras, suns and atmospheres.
#pragma once

#include <vector>

#include "platform/render/Lighting.h"
#include "platform/scene/Ref.h"

class Atmosphere;
class Camera;
class Light;
class Renderer;

class Stage : public Referent {
 public:
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  const std::vector<Renderer*>& Renderers() const { return _renderers; }

  // Null when no camera draws to the screen.
  const Camera* ScreenCamera() const;
  Lighting CurrentLighting() const;
  bool SunCastsShadows() const;

  // In the order they were enabled.
  std::vector<Camera*> cameras;
  std::vector<const Light*> suns;
  std::vector<const Atmosphere*> atmospheres;

 private:
  std::vector<Renderer*> _renderers;
};
