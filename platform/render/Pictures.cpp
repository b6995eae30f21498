/*
 * Makes textures of models for the interface, painted when Texture is asked for. A still builds
 * its model, frames it and paints it once; a live picture repaints a camera's view at most once a
 * frame. Both go through the painter's showcase into a target of their own, and Texture gives 0
 * while there is no picture to show.
 */
#include "platform/render/Pictures.h"

#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/Stage.h"
#include "platform/render/Viewpoint.h"
#include "platform/render/gl/Target.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Picture.h"

namespace {

using gl::Target;

// A long lens, as for a portrait.
constexpr float kStillDistanceInSizes = 3.5f;

// The points that a still must hold: a rigid mesh's own, which frame a turned model tightly, or a box's
// corners.
void AddCorners(const Bounds& box, std::vector<Vec3>& points) {
  if (box.IsEmpty()) return;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number choose min or max on x, y and z: corner 5 is 101, so x and z
    // are at max and y at min.
    points.push_back(box.min + box.Size() * Vec3{corner & 1, (corner >> 1) & 1, corner >> 2});
  }
}

std::vector<Vec3> PointsToFrame(std::span<Renderer* const> renderers, const Bounds& focus) {
  std::vector<Vec3> points;
  AddCorners(focus, points);
  // A focus that is not empty decides the framing alone.
  if (!points.empty()) return points;
  for (Renderer* renderer : renderers) {
    // The exact type is compared because a SkinnedRenderer is a MeshRenderer too, but its vertices
    // follow bones and this object's matrix would misplace them. It is framed by its box.
    const auto* rigid =
        typeid(*renderer) == typeid(MeshRenderer) ? static_cast<MeshRenderer*>(renderer) : nullptr;
    if (rigid && rigid->mesh) {
      for (const Vertex& vertex : rigid->mesh->vertices)
        points.push_back(rigid->Object().PointToWorld(vertex.position));
    } else {
      AddCorners(renderer->WorldBounds(), points);
    }
  }
  return points;
}

Viewpoint Framing(const std::vector<Vec3>& points, const StillShot& shot) {
  Bounds all;
  for (const Vec3& point : points) all.Include(point);
  const Quat rotation = FromEuler(shot.angles);
  // The floor keeps a single point from giving a distance of zero, which would leave no depth to
  // divide by.
  const float distance = std::max(glm::length(all.Size()), 0.01f) * kStillDistanceInSizes;
  const Vec3 eye = all.Centre() - rotation * kForward * distance;

  Bounds slopes;
  for (const Vec3& point : points) {
    const Vec3 seen = glm::conjugate(rotation) * (point - eye);
    // Sideways and upward offset at depth 1. Depth is positive here: the eye stands 3.5 diagonals
    // from the centre and no point is more than half a diagonal from it.
    slopes.Include(seen / seen.z);
  }
  const Vec2 picture{shot.width, shot.height};
  const Vec2 fit = Vec2{slopes.Size()} / picture;
  const float near = distance / 3;
  // The tighter side sets the scale for both. Slopes of 0.2 by 0.2 in a 200 by 100 picture with
  // margin 0.1 give 0.002 / 1.6 a pixel, so the height spans 0.25 and the model fills 80% of it.
  // The margin must stay below one half.
  const Vec2 reach = picture * (std::max(fit.x, fit.y) / (2 - 4 * shot.margin) * near);
  const Vec2 centre = Vec2{slopes.Centre()} * near;
  // The lens is shifted, rather than the camera turned, to centre the model's outline.
  Mat4 projection = glm::frustum(-reach.x, reach.x, -reach.y, reach.y, near, distance * 3);
  // This column is multiplied by depth, which the perspective divide takes out again, so every
  // point shifts equally whatever its distance.
  projection[2][0] = -centre.x / reach.x;
  projection[2][1] = -centre.y / reach.y;
  return {eye, rotation, projection};
}

class Still : public Picture {
 public:
  Still(std::function<void(SceneObject&)> build, const StillShot& shot)
      : _build(std::move(build)), _shot(shot) {}

  unsigned Texture() override {
    // The builder is emptied before it runs, so it is tried once even if it yields nothing to
    // show. Without a painter it is kept for a later call.
    if (Painter* painter = FindService<Painter>(); painter && _build)
      Take(*painter, std::exchange(_build, {}));
    return _picture ? _picture->Texture() : 0;
  }

 private:
  void Take(Painter& painter, const std::function<void(SceneObject&)>& build) {
    SceneObject& studio = CreateObject("Studio");
    studio.SetActive(false);
    // Asked for at once, so that an early return leaves no studio behind. The objects are still
    // used below, which relies on destruction being put off.
    Destroy(studio);
    SceneObject& model = studio.AddChild("Model");
    build(model);
    std::vector<Renderer*> renderers = model.FindAllInChildren<Renderer>();
    std::erase_if(renderers, [](Renderer* renderer) {
      return !renderer->Enabled() || !dynamic_cast<MeshRenderer*>(renderer);
    });
    const std::vector<Vec3> points = PointsToFrame(renderers, _shot.focus);
    // No picture is made then, and since the builder is spent Texture goes on returning 0.
    if (points.empty()) return;

    const gl::BoundSurface before;
    const gl::Size size{_shot.width, _shot.height};
    const Target samples{Target::Kind::Multisampled, size};
    samples.Bind();
    painter.PaintShowcase(renderers, Framing(points, _shot), LayerMask::All(), kTransparent);
    samples.CopyTo(_picture.emplace(Target::Kind::Flat, size));
    // For showing the still at less than the size it was taken at.
    _picture->MakeSmallerCopies();
  }

  std::function<void(SceneObject&)> _build;  // empty once the picture is taken
  StillShot _shot;
  std::optional<Target> _picture;
};

class Live : public Picture {
 public:
  explicit Live(Camera& camera) : _camera(camera) {}

  unsigned Texture() override {
    Painter* painter = FindService<Painter>();
    if (!painter || !_camera || !_camera->ActiveAndEnabled()) return 0;
    // The exchange hands back the frame last painted and notes this one, so a second request in
    // the same frame reuses the picture. At first it is empty, which equals no frame.
    if (std::exchange(_paintedFrame, Time::Frame()) != Time::Frame()) Paint(*painter);
    return _picture->Texture();
  }

 private:
  void Paint(Painter& painter) {
    // Drawn at twice the size it is shown at, which smooths its edges.
    const Display& display = Service<Display>();
    // Canvas units to pixels: a display twice as high as the canvas gives 2 a unit, or 4 with
    // smooth edges.
    const float pixelsPerUnit =
        display.size.y / Display::kCanvasHeight * (display.ActiveQuality().smoothEdges ? 2 : 1);
    const gl::Size size = glm::max(gl::Size{_camera->PixelSize() * pixelsPerUnit}, 1);
    const gl::BoundSurface before;
    gl::Fit(_picture, Target::Kind::Deep, size).Bind();
    painter.PaintShowcase(Service<Stage>().Renderers(), _camera->WorldView(), _camera->cullingMask,
                          _camera->background.value_or(kTransparent));
  }

  Ref<Camera> _camera;
  std::optional<Target> _picture;
  std::optional<std::uint64_t> _paintedFrame;
};

}  // namespace

std::shared_ptr<Picture> StillPicture(std::function<void(SceneObject&)> build, const StillShot& shot) {
  return std::make_shared<Still>(std::move(build), shot);
}

std::shared_ptr<Picture> StillPicture(std::function<MeshPtr()> mesh, const StillShot& shot) {
  // The mesh function is called when the still is taken, so a picture never asked for costs no
  // mesh.
  return StillPicture([mesh = std::move(mesh)](SceneObject& model) { model.Add<MeshRenderer>(mesh()); },
                      shot);
}

std::shared_ptr<Picture> LivePicture(Camera& camera) { return std::make_shared<Live>(camera); }
