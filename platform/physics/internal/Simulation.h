// Moves the free bodies. It holds only them, their joints and the colliders within their reach, so the rest
// of the scene costs it nothing.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

class BodyJoint;
class Collider;
class Dynamics;
class Link;
class MovingBody;
class Obstacle;
class RigidBody;
class Touches;
struct Bounds;

class Simulation {
 public:
  struct BrokenJoint {
    BodyJoint* joint;
    float force;
  };

  Simulation();
  ~Simulation();

  // Catches up with what the game did since the last step.
  void Gather(std::span<Collider* const> colliders, std::span<RigidBody* const> freeBodies,
              std::span<BodyJoint* const> joints);
  // One fixed step.
  void Advance(Touches& touches);
  std::vector<BrokenJoint> BrokenJoints() const;
  // Puts the objects that far between their last two steps, so that they move evenly at any frame rate.
  void Show(float fraction);

 private:
  void GatherBodies(std::span<Collider* const> colliders, std::span<RigidBody* const> freeBodies);
  void GatherLinks(std::span<BodyJoint* const> joints);
  void GatherObstacles(std::span<Collider* const> colliders);
  MovingBody* Find(const RigidBody* body) const;
  void Retire(const MovingBody& body);
  void WakeNear(const Bounds& bounds);
  int SubstepsNeeded() const;

  // Each of these leans on the ones before it.
  std::unique_ptr<Dynamics> _dynamics;
  std::map<int, std::unique_ptr<Obstacle>> _obstacles;  // by collider id
  std::vector<std::unique_ptr<MovingBody>> _bodies;     // parents before their children
  std::vector<std::unique_ptr<Link>> _links;
};
