/*
 * Lays a flat mark just above its object's height, in passes without cast shadows. WorldBounds
 * settles where the spot lies, and Draw reads the centre back from the bounds it is handed. A
 * followed object moves the spot only in x and z; height, heading and scale come from the spot's
 * own object.
 */
#include "platform/render/BlobShadow.h"

#include "platform/render/PaintList.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr Color kShade = Color::Hex(0x2A1C3A, 0.45f);
constexpr float kLift = 0.04f;  // clear of the ground it lies on
constexpr float kBeneathEverything = 1e9f;

}  // namespace

Bounds BlobShadow::WorldBounds() {
  Vec3 centre = follow ? follow->Position() : Object().Position();
  if (centre.y < Object().Position().y - kLift) return {};  // it has fallen off what it stood on
  centre.y = Object().Position().y + kLift;
  const float reach = std::max(size.x, size.y) * std::abs(Object().WorldScale().x);
  return Bounds::Around(centre, {reach, 0, reach});
}

void BlobShadow::Draw(PaintList& list, const Pass& pass, const Bounds& bounds) {
  // The search starts at the parent, so that the spot does not find itself.
  const SceneObject* carrier = Object().Parent();
  if (pass.hasCastShadows || (carrier && carrier->FindInParents<BlobShadow>())) return;
  const Quat heading = LookRotation(Flattened(Object().Forward()));
  const Vec2 reach = size * Object().WorldScale().x / 2.f;
  list.BeginRun(kBeneathEverything);
  list.AddMark(Mark::Shade, bounds.Centre(), heading * kRight * reach.x, heading * kForward * reach.y,
               Premultiplied(kShade * material.color));
}
