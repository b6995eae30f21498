/*
 * Turns a list of points into a strip of quads facing the eye. A line uses the points it is given,
 * while a trail records its object's position each frame, with an age beside each point. Both
 * share the same bounds and drawing code.
 */
#include "platform/render/Ribbons.h"

#include "platform/render/PaintList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

Bounds Ribbon::BoundsAround(const std::vector<Vec3>& points) const {
  if (points.size() < 2) return {};
  Bounds bounds;
  for (const Vec3& point : points)
    bounds.Include(Bounds::Around(point, Vec3{std::max(startWidth, endWidth)}));
  return bounds;
}

void Ribbon::DrawThrough(const std::vector<Vec3>& points, PaintList& list, const Pass& pass) const {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  // Fewer than two points, or points that all coincide, end here, before anything reads points[0]
  // or divides by the length.
  if (length == 0) return;

  const auto uvAt = [&](Vec2 point) {
    return material.texture ? point * material.textureScale + material.textureOffset : MarkUv(mark, point);
  };
  // The strip's two corners at a point, which lies this share of the way along it.
  const auto rungAt = [&](size_t i, float share) -> std::array<QuadCorner, 2> {
    // An inner point takes its direction from both neighbours, so adjoining quads share a rung: of
    // four points, point 2 uses 1 and 3, and point 0 uses 0 and 1.
    const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    const Vec3 side =
        Normalized(glm::cross(along, points[i] - pass.view.eye)) * (Lerp(startWidth, endWidth, share) / 2);
    const Vec4 color = Premultiplied(Lerp(startColor, endColor, share) * material.color, material.additive);
    return {{{points[i] - side, uvAt({0, share}), color}, {points[i] + side, uvAt({1, share}), color}}};
  };

  list.BeginRun(glm::distance(pass.view.eye, points[points.size() / 2]), material.texture);
  float travelled = 0;
  auto last = rungAt(0, 0);
  for (size_t i = 1; i < points.size(); ++i) {
    travelled += glm::distance(points[i - 1], points[i]);
    const auto next = rungAt(i, travelled / length);
    list.AddQuad({last[0], last[1], next[1], next[0]});
    last = next;
  }
}

Bounds LineRenderer::WorldBounds() { return BoundsAround(points); }
void LineRenderer::Draw(PaintList& list, const Pass& pass, const Bounds&) { DrawThrough(points, list, pass); }

void TrailRenderer::Clear() {
  _points.clear();
  _ages.clear();
}

Bounds TrailRenderer::WorldBounds() { return BoundsAround(_points); }
void TrailRenderer::Draw(PaintList& list, const Pass& pass, const Bounds&) {
  DrawThrough(_points, list, pass);
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  Clear();
}

void TrailRenderer::OnLateFrame() {
  // While game time stands still, points would only pile up in one place.
  if (Time::Delta() == 0) return;
  for (float& age : _ages) age += Time::Delta();
  _points.insert(_points.begin(), Object().Position());
  _ages.insert(_ages.begin(), 0);
  // The tail lies between two recorded points, so the trail is as long at any frame rate.
  while (_ages.size() > 1 && _ages[_ages.size() - 2] >= duration) {
    _points.pop_back();
    _ages.pop_back();
  }
  // With a duration of 0.2 and last ages of 0.18 and 0.22, the tail moves halfway towards the
  // point before it and its age becomes 0.2.
  if (const size_t tail = _ages.size() - 1; tail > 0 && _ages[tail] > duration) {
    _points[tail] =
        Lerp(_points[tail - 1], _points[tail], InverseLerp(_ages[tail - 1], _ages[tail], duration));
    _ages[tail] = duration;
  }
}
