// Makes an object, with the colliders on it and below it, one body. A free body falls, collides and answers
// to forces; a kinematic one goes where its object is put, and costs nothing.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

enum class BodyKind { Free, Kinematic };

// The world axes along which a body does not move, and about which it does not turn.
struct FrozenAxes {
  glm::bvec3 position{false};
  glm::bvec3 rotation{false};

  friend bool operator==(const FrozenAxes&, const FrozenAxes&) = default;
};

// A free body is carried along, though not turned, when its parent moves. Moving its own object puts it
// there, unless it hangs on a joint.
class RigidBody : public Component {
 public:
  float mass = 1;             // kilograms
  float drag = 0;             // the share of its speed that it loses in a second
  float angularDrag = 0.05f;  // and of its spin
  float friction = 0.6f;
  float maxSpin = 7;  // radians a second
  bool useGravity = true;
  FrozenAxes frozen;
  // Bodies of one family, such as the limbs of a ragdoll, pass through each other, and that object carries
  // them in place of their parents.
  Ref<SceneObject> family;
  // When it stops being kinematic.
  Event<> Released;

  explicit RigidBody(BodyKind kind = BodyKind::Free) : _kinematic(kind == BodyKind::Kinematic) {}

  bool IsKinematic() const { return _kinematic; }
  void SetKinematic(bool kinematic);
  // It has lain still for a while, and costs next to nothing until something disturbs it.
  bool IsResting() const { return _resting; }

  // A kinematic body ignores all of the following.

  Vec3 Velocity() const { return _velocity; }
  void SetVelocity(Vec3 velocity);
  // Radians a second, about the world's axes.
  Vec3 AngularVelocity() const { return _spin; }
  void SetAngularVelocity(Vec3 spin);

  // Each acts for the next fixed step: 50 newtons give one kilogram 1 m/s.
  void AddForce(Vec3 force) { Push({.force = force}); }
  void AddForceAt(Vec3 force, Vec3 point) { Push({.force = force, .point = point}); }
  void AddTorque(Vec3 torque) { Push({.torque = torque}); }
  // `power` falls off to nothing at `radius`. The push comes from `lift` metres below `centre`.
  void AddExplosionForce(float power, Vec3 centre, float radius, float lift);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class MovingBody;

  struct Shove {
    Vec3 force{0};
    std::optional<Vec3> point;
    Vec3 torque{0};
  };

  void Push(const Shove& shove);
  void BeginFlight();
  void EndFlight();
  void ReclaimColliders();

  bool _kinematic;
  bool _resting = false;
  int _flight = 0;  // a new number for each spell of being free and enabled; 0 between them
  Vec3 _velocity{0};
  Vec3 _spin{0};
  std::vector<Shove> _shoves;
};
