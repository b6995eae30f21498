/*
 * Converts world poses to local ones and caches the world pose. Setters only mark a transform and
 * those below it stale; the next reading calls Refresh, which refreshes stale parents first
 * through World().
 */
#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Vec3 Transform::PointToLocal(Vec3 world) const {
  const Vec3 inParent = _parent ? _parent->PointToLocal(world) : world;
  // The conjugate undoes a rotation only if it has unit length. Unturned at x = 10 with scale 2, a
  // world x of 14 gives (14 - 10) / 2 = 2.
  Vec3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
  for (int axis = 0; axis < 3; ++axis)
    local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
  return local;
}

void Transform::Refresh() const {
  _world.matrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
  _world.rotation = _localRotation;
  _world.scale = _localScale;
  if (_parent) {
    const WorldPose& above = _parent->World();
    _world.matrix = above.matrix * _world.matrix;
    _world.rotation = above.rotation * _localRotation;
    _world.scale *= above.scale;
  }
  ++_world.version;
  _stale = false;
}

void Transform::InvalidateTree() {
  _stale = true;
  // Invalidate stops at a child that is already stale, since its whole subtree is stale too.
  for (SceneObject* child : _children) child->Invalidate();
}
