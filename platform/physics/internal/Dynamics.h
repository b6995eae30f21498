// Bullet's world, set up the way the game needs it.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/physics/Listeners.h"
#include "platform/physics/Solid.h"
#include "platform/scene/Ref.h"

class Touches;

// The colliders of one of Bullet's objects, as one shape.
class Assembly {
 public:
  enum class Meshes { Exact, AsHulls };

  // `place` is where the collider's solid lies within the object.
  void Add(Collider& collider, const btTransform& place, Meshes meshes);
  // These are its colliders, and none has changed its size or whom it ignores.
  bool Fits(const std::vector<Collider*>& colliders) const;
  const btTransform& PlaceOf(int index) const { return _whole.getChildTransform(index); }
  Collider* ColliderAt(int index) const;
  btCompoundShape& Shape() { return _whole; }

 private:
  struct Part {
    Ref<Collider> collider;
    Solid solid;
    int ignoredCount;
    std::unique_ptr<btCollisionShape> shape;
  };

  std::vector<Part> _parts;
  btCompoundShape _whole{/*enableDynamicAabbTree=*/false};
};

// The user pointer of each object in the world is its `Assembly`.
class Dynamics {
 public:
  Dynamics();

  btDiscreteDynamicsWorld& World() { return _world; }
  void Advance(float seconds) { _world.stepSimulation(seconds, /*maxSubSteps=*/0); }
  // Keeps, for each pair of colliders, the contacts of the first substep in which they touched.
  void NoteContacts();
  void HandOverContacts(Touches& touches);

 private:
  struct Meeting {
    Collider *a, *b;
    int substep;
    std::vector<ContactPoint> contacts;
  };

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
  std::map<std::pair<int, int>, Meeting> _meetings;
  int _substep = 0;
};
