// Colliders give an object a shape for rays, triggers and bodies. A collider follows its object through every
// move, turn and scale, and works out where it is only when somebody asks. Sizes are in the object's own
// units.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Solid.h"
#include "platform/scene/Component.h"

class RigidBody;
struct Mesh;

class Collider : public Component {
 public:
  // A trigger stops nothing and tells `TriggerListener`s what enters it. One of the two needs a `RigidBody`,
  // so a figure that is to set off triggers carries a kinematic one.
  bool isTrigger = false;

  const Solid& WorldSolid() const;
  const Bounds& WorldBounds() const { return WorldSolid().bounds; }
  // The nearest enabled body on its object or above it.
  RigidBody* Body() const;
  // Rises in the order in which colliders woke; every list of colliders is sorted by it.
  int Id() const { return _id; }

  // For as long as both exist, the two pass through each other unnoticed.
  void Ignore(Collider& other);
  bool Ignores(const Collider& other) const;
  int IgnoredCount() const { return static_cast<int>(_ignored.size()); }

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual Solid Place() const = 0;

 private:
  friend class RigidBody;

  void Follow() const;

  int _id = 0;
  std::vector<Ref<const Collider>> _ignored;
  mutable bool _stale = true;
  mutable uint32_t _poseVersion = 0;
  mutable Ref<RigidBody> _body;
  mutable Solid _solid;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 centre = {}) : _size(size), _centre(centre) {}

 private:
  Solid Place() const override;

  Vec3 _size;
  Vec3 _centre;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = {}) : _radius(radius), _centre(centre) {}

 private:
  Solid Place() const override;

  float _radius;
  Vec3 _centre;
};

class CapsuleCollider : public Collider {
 public:
  // `height` runs from tip to tip along `axis`.
  CapsuleCollider(float radius, float height, Vec3 centre = {}, Vec3 axis = kUp);

 private:
  Solid Place() const override;

  float _radius;
  float _height;
  Vec3 _centre;
  Quat _tilt;
};

// Rays strike the fronts of its triangles. On a free body it collides as its convex hull.
class MeshCollider : public Collider {
 public:
  // Throws for a mesh without triangles.
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh);

 private:
  Solid Place() const override;

  std::shared_ptr<const Mesh> _mesh;
  mutable std::shared_ptr<TriangleTree> _triangles;
};
