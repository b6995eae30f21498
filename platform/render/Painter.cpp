/*
 * Paints a frame from the stage's renderers: shadow map, solids, sky, see-through things, then the
 * foreground and the interface. The passes share one paint list, which Gather refills, so a pass
 * must be drawn before the next is gathered. The world goes into a target of its own, at the
 * quality's resolution, and is then presented on the surface that was bound at the start.
 */
#include "platform/render/Painter.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/Stage.h"
#include "platform/render/gl/Brush.h"
#include "platform/scene/Guard.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Interface.h"

namespace {

using gl::Target;

// Cast shadows cover a ball this large, most of it ahead of the camera.
constexpr float kShadowRadius = 20;
constexpr float kShadowLead = 15;
constexpr float kShadowDepth = 60;  // towards the sun and away from it

constexpr Color kWithoutCamera = Color::Hex(0x2A1A12);

// It moves in whole texels, or the shadows' edges would crawl as the camera turns.
Viewpoint SunView(const Viewpoint& view, Vec3 toSun, float texelMetres) {
  const Quat rotation = LookRotation(-toSun);
  const Vec3 centre = view.eye + view.rotation * kForward * kShadowLead;
  // Rounded along the sun's own axes, then turned back. At 1000 texels across 40 metres a texel is
  // 0.04 m, so a coordinate of 1.05 becomes 26 texels, or 1.04.
  const Vec3 snapped = rotation * (glm::round(glm::conjugate(rotation) * centre / texelMetres) * texelMetres);
  return {
      snapped, rotation,
      glm::ortho(-kShadowRadius, kShadowRadius, -kShadowRadius, kShadowRadius, -kShadowDepth, kShadowDepth)};
}

}  // namespace

class Painter::Passes {
 public:
  void PaintWorld(const Camera& camera, bool mayMultisample) {
    const Display& display = Service<Display>();
    const Quality& quality = display.ActiveQuality();
    // A side never falls below one pixel, even when the scaled display size rounds down to zero.
    const gl::Size size = glm::max(gl::Size{display.size * quality.resolution}, 1);
    const bool multisampled = quality.smoothEdges && mayMultisample;
    // Painting binds other targets, so the caller's surface is noted first. In a screenshot that
    // is the paper, not the window.
    const gl::BoundSurface screen;

    const Target& world =
        gl::Fit(_world, multisampled ? Target::Kind::Multisampled : Target::Kind::Deep, size);
    PaintCamera(camera, world);
    if (multisampled) world.CopyTo(gl::Fit(_resolved, Target::Kind::Flat, size));
    screen.Restore();
    // The coarser smoothing steps in when edges should be smooth but multisampling did not already
    // do it.
    brush.Present(multisampled ? *_resolved : world, quality.smoothEdges && !multisampled);
  }

  void PaintShowcase(std::span<Renderer* const> renderers, const Viewpoint& view, LayerMask layers,
                     Color background) {
    const Lighting lighting = Lighting::Showcase(view.rotation);
    brush.Clear(background);
    Gather(renderers, layers, {view, lighting});
    brush.DrawSolids(_list, {view, lighting});
    brush.DrawSeeThrough(_list, {view, lighting});
  }

  gl::Brush brush;

 private:
  void PaintCamera(const Camera& camera, const Target& target) {
    const Stage& stage = Service<Stage>();
    const Lighting lighting = stage.CurrentLighting();
    // Comes before the shadow, world and foreground passes, which all use this same lighting.
    for (Renderer* renderer : stage.Renderers()) renderer->Prepare(lighting);

    const Viewpoint view = camera.WorldView();
    // Layers 0111 with foreground 0100 leave 0011 for the world; PaintForeground takes the
    // remaining 0100.
    const LayerMask layers{camera.cullingMask.bits & ~camera.foregroundMask.bits};
    gl::Brush::Setting setting{view, lighting};
    // Must come before the target is bound and the list gathered, because the shadow pass binds
    // its own map and refills the same list.
    if (stage.SunCastsShadows()) setting.shadows = PaintShadows(view, lighting, layers);

    target.Bind();
    brush.Clear(camera.background.value_or(kBlack));
    Gather(stage.Renderers(), layers, {view, lighting, setting.shadows.has_value()});
    brush.DrawSolids(_list, setting);
    if (!camera.background) brush.DrawSky(setting);
    // Blends over what is already there, so both the solids and the sky have to be down.
    brush.DrawSeeThrough(_list, setting);
    Service<Interface>().DrawWorld(view.viewProjection, view.rotation, layers);

    PaintForeground(camera, lighting);
  }

  void PaintForeground(const Camera& camera, const Lighting& lighting) {
    const Viewpoint view = camera.ForegroundView();
    Gather(Service<Stage>().Renderers(), {camera.cullingMask.bits & camera.foregroundMask.bits},
           {view, lighting});
    if (_list.meshes.empty() && _list.corners.empty()) return;
    // The foreground forgets the world's depth, so a near thing is not cut off by a wall it
    // reaches into. Whatever needs the world's depth must be drawn by now.
    brush.ClearDepth();
    brush.DrawSolids(_list, {view, lighting});
    brush.DrawSeeThrough(_list, {view, lighting});
  }

  gl::CastShadows PaintShadows(const Viewpoint& view, const Lighting& lighting, LayerMask layers) {
    const int resolution = Service<Display>().ActiveQuality().shadowResolution;
    const float texelMetres = 2 * kShadowRadius / resolution;
    const Viewpoint sunView = SunView(view, lighting.sun.toSun, texelMetres);
    const Target& map = gl::Fit(_shadowMap, Target::Kind::ShadowMap, gl::Size{resolution});
    map.Bind();
    brush.ClearDepth();
    // Gathered by what the sun sees, so an object outside the camera's view can still throw its
    // shadow into it.
    Gather(Service<Stage>().Renderers(), layers, {sunView, lighting, true, true});
    brush.DrawShadowCasters(_list, sunView);
    return {map.Texture(), sunView.viewProjection, texelMetres, resolution};
  }

  // The pass is taken by value, so the particle quality is filled in here for every caller.
  void Gather(std::span<Renderer* const> renderers, LayerMask layers, Pass pass) {
    pass.allParticles = Service<Display>().ActiveQuality().allParticles;
    _list.Clear();
    for (Renderer* renderer : renderers) {
      if (!layers.Has(renderer->Object().layer) || (pass.isShadowPass && !renderer->castsShadow)) continue;
      Guarded(renderer, [&] {
        // Bounds come before Draw for more than culling: skinned meshes work out their pose and
        // emitters their particles in this call.
        const Bounds bounds = renderer->WorldBounds();
        if (pass.view.Sees(bounds)) renderer->Draw(_list, pass, bounds);
      });
    }
  }

  PaintList _list;
  std::optional<Target> _world;
  std::optional<Target> _resolved;
  std::optional<Target> _shadowMap;
};

Painter::Painter() : _passes(std::make_unique<Passes>()) {}
// Defined here because the unique_ptr needs the complete Passes to delete it.
Painter::~Painter() = default;

void Painter::PaintScreen() {
  _passes->brush.counts = {};
  const gl::Size size{Service<Display>().size};
  glViewport(0, 0, size.x, size.y);
  if (const Camera* camera = Service<Stage>().ScreenCamera()) {
    _passes->PaintWorld(*camera, mayMultisample);
  } else {
    _passes->brush.Clear(kWithoutCamera);
  }
  Service<Interface>().DrawOverlay();
  _passes->brush.DropOrphans();
}

Bitmap Painter::Screenshot() {
  const gl::BoundSurface before;
  const Target paper{Target::Kind::Flat, gl::Size{Service<Display>().size}};
  paper.Bind();
  PaintScreen();

  Bitmap shot{paper.size.x, paper.size.y};
  // Reads from the framebuffer bound now, so PaintScreen has to leave the paper bound when it
  // returns.
  glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.bytes.data());
  const auto rowAt = [&](int row) { return shot.bytes.begin() + std::ptrdiff_t{4} * row * shot.width; };
  // OpenGL gives the bottom row first. Of five rows, 0 and 4 change places, then 1 and 3, and the
  // middle one stays.
  for (int row = 0; row < shot.height / 2; ++row)
    std::swap_ranges(rowAt(row), rowAt(row + 1), rowAt(shot.height - 1 - row));
  // Every fourth byte is alpha; blending may have left it below full, and the shot is to be
  // opaque.
  for (size_t alpha = 3; alpha < shot.bytes.size(); alpha += 4) shot.bytes[alpha] = 255;
  return shot;
}

void Painter::PaintShowcase(std::span<Renderer* const> renderers, const Viewpoint& view, LayerMask layers,
                            Color background) {
  _passes->PaintShowcase(renderers, view, layers, background);
}

DrawCounts Painter::Counts() const { return _passes->brush.counts; }
