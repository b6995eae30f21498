// The pose of a scene object: its own under its parent, and from that its pose in the world, which is worked
// out when somebody asks.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

class SceneObject;

class Transform {
 public:
  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEuler() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }

  void SetLocalPosition(Vec3 position) {
    _localPosition = position;
    Invalidate();
  }
  void SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    Invalidate();
  }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) {
    _localScale = scale;
    Invalidate();
  }
  void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

  const Mat4& WorldMatrix() const { return World().matrix; }
  Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // The product of the scales above it; exact unless a turned object lies under an uneven scale.
  Vec3 WorldScale() const { return World().scale; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  // Differs from its last reading when the object or anything above it has been moved since.
  uint32_t PoseVersion() const { return World().version; }

  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  // By an offset in the world.
  void MoveBy(Vec3 offset) {
    // Without a parent the world is the local space, and the pose need not be worked out first.
    _parent ? SetPosition(Position() + offset) : SetLocalPosition(_localPosition + offset);
  }
  // About the object's own axes.
  void TurnBy(Vec3 degrees) { SetLocalRotation(glm::normalize(_localRotation * FromEuler(degrees))); }
  void LookAt(Vec3 point, Vec3 up = kUp);

  Vec3 PointToWorld(Vec3 local) const { return Vec3{WorldMatrix() * Vec4{local, 1}}; }
  // An axis that is scaled to nothing gives 0.
  Vec3 PointToLocal(Vec3 world) const;

 protected:
  void Invalidate() {
    if (!_stale) InvalidateTree();
  }

  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;

 private:
  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
    uint32_t version = 0;
  };

  const WorldPose& World() const {
    if (_stale) Refresh();
    return _world;
  }
  void Refresh() const;
  void InvalidateTree();

  // Whatever lies under a stale transform is stale too.
  mutable bool _stale = true;
  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1};
  mutable WorldPose _world;
};
