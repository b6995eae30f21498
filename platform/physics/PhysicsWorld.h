// The service behind the physics components: it lists them and runs the fixed step. The game itself talks to
// `Physics` and to the components.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/Touches.h"
#include "platform/scene/Ref.h"

class BodyJoint;
class RigidBody;
class Simulation;

class PhysicsWorld : public Referent {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  int NextId() { return ++_lastId; }
  // The enabled ones, by id.
  std::span<Collider* const> Colliders() const { return _colliders; }

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Only free bodies are listed.
  void Add(RigidBody& body) { _bodies.push_back(&body); }
  void Remove(RigidBody& body) { std::erase(_bodies, &body); }
  void Add(BodyJoint& joint) { _joints.push_back(&joint); }
  void Remove(BodyJoint& joint) { std::erase(_joints, &joint); }

 private:
  void Step();
  void MoveBodies();

  int _lastId = 0;
  std::vector<Collider*> _colliders;
  std::vector<RigidBody*> _bodies;
  std::vector<BodyJoint*> _joints;
  Touches _touches;
  std::unique_ptr<Simulation> _simulation;  // only while there is a free body
};
