/*
 * Holds the lists of colliders, free bodies and joints, and drives them through the physics phase.
 * A step first moves the bodies, which reports their contacts to the touch record, then adds the
 * trigger overlaps to that record, and last lets it tell the listeners what changed. A separate
 * phase shows the bodies at the current fraction of a step.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BodyJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/internal/Simulation.h"
#include "platform/scene/Guard.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"

namespace {

// The joint is disabled and given up for destruction before its listeners hear of it, so they find
// it already out of action.
void Break(BodyJoint& joint, float force) {
  joint.SetEnabled(false);
  Destroy(joint);
  joint.Object().ForEach<JointListener>([&](JointListener& listener) {
    const auto& component = dynamic_cast<const Component&>(listener);
    if (component.ActiveAndEnabled()) Guarded(component, [&] { listener.OnJointBreak(force); });
  });
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  RunEveryFrame(Phase::Physics, *this, [this] { Step(); });
  RunEveryFrame(Phase::Bodies, *this, [this] {
    if (_simulation) _simulation->Show(Time::StepFraction());
  });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  // Inserting at the upper bound keeps the list sorted by id, which the queries and the touch
  // events take their order from.
  _colliders.insert(std::ranges::upper_bound(_colliders, collider.Id(), {}, &Collider::Id), &collider);
}

void PhysicsWorld::Remove(Collider& collider) { std::erase(_colliders, &collider); }

void PhysicsWorld::Step() {
  MoveBodies();
  _touches.FindOverlaps(_colliders);
  _touches.Announce();
}

void PhysicsWorld::MoveBodies() {
  // Without free bodies the simulation is dropped whole; the next free body gets a new one.
  if (_bodies.empty()) return _simulation.reset();
  if (!_simulation) _simulation = std::make_unique<Simulation>();
  _simulation->Gather(_colliders, _bodies, _joints);
  _simulation->Advance(_touches);
  for (const auto& [joint, force] : _simulation->BrokenJoints()) Break(*joint, force);
}
