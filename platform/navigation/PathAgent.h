// Walks its object to a destination around whatever stands in the way, with its feet on the ground. In a
// scene without a `NavigationMesh` it walks straight. Disabled, it leaves the object alone and keeps its
// destination.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class WalkableGround;

class PathAgent : public Component {
 public:
  float maxSpeed = 3.5f;          // m/s; lowering it takes hold at once
  float acceleration = 14;        // m/s², also of braking
  float turnSpeed = 540;          // degrees a second
  float slowDownDistance = 0.6f;  // before the end of its path
  float arriveDistance = 0.1f;    // this near the end it counts as there, and still walks the rest
  bool stopped = false;           // it brakes and waits, keeping its path
  bool turnsObject = true;        // to face the way it walks

  // Setting the same one in every frame costs nothing.
  void SetDestination(Vec3 destination);
  // Its destination is wherever `target` is, until another is set.
  void Follow(SceneObject& target);
  // What it follows, if anything.
  SceneObject* Target() const { return _target.Get(); }
  std::optional<Vec3> Destination() const { return _destination; }
  // Puts the object there, standing still. Its path is dropped and its destination kept.
  void Teleport(Vec3 position);

  // A path is due in this frame's navigation step: after a new destination, after being enabled, and for one
  // frame in every half second, when it reviews its way, even with nowhere to go.
  bool PathPending() const { return _pending; }
  // It is at the end of the path to its present destination: there, or as near as one can get.
  bool ReachedDestination() const { return !_outdated && ReachedEndOfPath(); }
  bool ReachedEndOfPath() const { return RemainingDistance() <= arriveDistance; }
  // Along its path, on the level. Infinite without a path.
  float RemainingDistance() const;
  Vec3 Velocity() const { return _velocity; }
  // The level part of its velocity.
  float GroundSpeed() const { return glm::length(Flattened(_velocity)); }
  // The velocity that it is working up to.
  Vec3 DesiredVelocity() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;

  void Advance(const WalkableGround* ground, float seconds);
  void AimAt(Vec3 destination);
  void DropPath();
  void Plan(const WalkableGround* ground);
  float DesiredSpeed() const;
  void Walk(const WalkableGround* ground, float seconds);
  void Face(float seconds);

  std::optional<Vec3> _destination;
  Ref<SceneObject> _target;
  bool _hasPath = false;
  std::vector<Vec3> _corners;  // still to pass, the next one last
  bool _outdated = false;      // the path does not lead to the destination
  bool _pending = false;
  float _sinceReview = 0;
  Vec3 _leftAt{0};  // where it last put the object
  float _speed = 0;
  Vec3 _velocity{0};
};
